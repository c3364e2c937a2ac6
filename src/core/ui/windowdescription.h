#pragma once

#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <stdexcept>

class QJsonObject;
class QLabel;
namespace kontura {
class cmdGrafButton;
}

// A window's controls kept as data: a JSON file in a Qt resource of the
// window's library, loaded when the window is made. The description sets up
// the window itself (borderless, fixed size, centred, background picture,
// pointer) and creates its controls by class:
//
//   {
//     "window": {"size": [250, 100], "background": "@frmexit_background",
//                "cursor": "arrow", "title": "Tolvamo"},
//     "controls": [
//       {"name": "lblExit", "class": "Label", "geometry": [22, 16, 207, 29],
//        "properties": {"Font": {"name": "Times New Roman", "size": 14.25, "bold": true},
//                       "ForeColor": "#FFFFFF", "Alignment": "center"}},
//       {"name": "cmdYes", "class": "Kontura.cmdGrafButton", "geometry": [22, 58, 91, 35],
//        "properties": {"PictureUp": "@caption_small_up", "Caption": "Yes",
//                       "ForeColor": "#0000FF", ...}}
//     ]
//   }
//
// Classes: "Kontura.cmdGrafButton" (properties are the button's persisted
// keys, read through its property bag), "Label" (Caption, Font, ForeColor,
// Alignment left/center/right, VAlignment top/center/bottom, WordWrap, Margin
// in pixels inside the geometry), "Image" (Picture, Stretch), and the plain
// controls "TextBox" (a line edit: Font, ForeColor, BackColor, MaxLength,
// Alignment), "ProgressBar" (Minimum, Maximum, Value), "List" (a list view:
// Font), "Picker" (a combo box: Font) and "PushButton" (Caption, Picture, Font).
// A window library may register more kinds. The window is borderless unless
// it asks for the system's "titleBar" (with "minimize": true for a minimize
// button), and "BackColor" is the window's own colour beneath its background
// picture. Every control may say "Visible": false. A
// font may carry "charset", which the control keeps as its "charset" property.
// Geometry is left, top, width, height in pixels.
class WindowDescription
{
public:
    // Reads the description and builds it on window. A missing or broken
    // description, an unknown class or a missing picture leaves that part
    // out (with a warning), never more.
    static WindowDescription load(const QString &resource, QWidget *window);

    bool isValid() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

    // Makes a control of a kind on host from its "properties"; the geometry,
    // name, visibility and charset are set by the description afterwards.
    using ControlMaker = std::function<QWidget *(QWidget *host, const QJsonObject &properties)>;
    // Adds (or replaces) a kind that descriptions may name as their "class".
    static void registerControlKind(const QString &className, ControlMaker make);

    // The named control as the class the window expects. A name the
    // description does not hold, or a control of another class, is a fault
    // of the program, not of the user: it throws std::logic_error naming both.
    template <typename T> T *require(const QString &name) const
    {
        if (T *typed = qobject_cast<T *>(control(name)))
            return typed;
        throw std::logic_error(missingControl(name, T::staticMetaObject.className()));
    }

    // Controls by name; nullptr for a name the description does not hold.
    QWidget *control(const QString &name) const;
    kontura::cmdGrafButton *button(const QString &name) const;
    QLabel *label(const QString &name) const;
    // Names of the controls in the order of the description.
    QStringList names() const { return m_order; }

    // Moves a top-level window to the middle of its screen.
    static void centreOnScreen(QWidget *window);

private:
    void setUpWindow(const QJsonObject &window, QWidget *host);
    QWidget *create(const QJsonObject &control, QWidget *host);
    std::string missingControl(const QString &name, const char *expected) const;

    QHash<QString, QPointer<QWidget>> m_controls;
    QStringList m_order;
    QString m_resource;
    QString m_error;
};
