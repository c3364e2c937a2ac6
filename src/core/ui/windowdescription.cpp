/*
 * Builds a window and its controls from a JSON description. load reads and parses the file, hands
 * the "window" object to setUpWindow, then passes each entry of "controls" to create. create looks
 * the class up first in a static table of kinds, which registerControlKind extends, and then in
 * Kontura's factory, and gives the control its geometry and charset. load then names the control,
 * hides it if asked, and records it by name and in order. Lookups go through guarded pointers, so
 * a control destroyed since loading reads as nullptr.
 */
#include "core/ui/windowdescription.h"

#include "core/programfolder.h"
#include "core/ui/controlcharset.h"
#include "core/ui/jsonpropertybag.h"
#include "core/ui/programcursor.h"

#include "kontura/cmdgrafbutton.h"
#include "kontura/controlfactory.h"
#include "kontura/systemcolors.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

namespace {

QRect geometryOf(const QJsonObject &control)
{
    // Anything but exactly four entries gives an empty QRect, which create still applies, so such
    // a control ends up with no size.
    const QJsonArray g = control.value(QStringLiteral("geometry")).toArray();
    if (g.size() != 4)
        return {};
    return QRect(g.at(0).toInt(), g.at(1).toInt(), g.at(2).toInt(), g.at(3).toInt());
}

QPixmap pictureOf(const QJsonValue &value)
{
    const QString text = value.toString();
    // A value without the mark at its start gives a null pixmap and no warning; only a marked name
    // that finds no picture is warned about.
    if (!text.startsWith(PictureMark))
        return {};
    // Only one leading character is dropped before the rest is looked up as the picture's name.
    const QPixmap picture = programPicture(text.mid(1));
    if (picture.isNull())
        qWarning("window description: no picture %s", qPrintable(text));
    return picture;
}

Qt::Alignment alignmentOf(const QJsonObject &properties)
{
    // Missing keys default to left and top, and so does any other word, including a different case
    // such as "Center": {"Alignment": "right"} gives AlignRight | AlignTop.
    const QString h = properties.value(QStringLiteral("Alignment")).toString(QStringLiteral("left"));
    const QString v = properties.value(QStringLiteral("VAlignment")).toString(QStringLiteral("top"));
    Qt::Alignment alignment = h == QLatin1String("center")  ? Qt::AlignHCenter
                              : h == QLatin1String("right") ? Qt::AlignRight
                                                            : Qt::AlignLeft;
    alignment |= v == QLatin1String("center")   ? Qt::AlignVCenter
                 : v == QLatin1String("bottom") ? Qt::AlignBottom
                                                : Qt::AlignTop;
    return alignment;
}

void setUpLabel(QLabel *label, const QJsonObject &properties, const QFont &hostFont)
{
    // Plain text, so a caption holding markup shows as written.
    label->setTextFormat(Qt::PlainText);
    label->setText(properties.value(QStringLiteral("Caption")).toString());
    const QJsonObject font = properties.value(QStringLiteral("Font")).toObject();
    label->setFont(JsonPropertyBag::fontFromJson(font, hostFont));
    bool ok = false;
    const kontura::Color colour =
        JsonPropertyBag::colorFromJson(properties.value(QStringLiteral("ForeColor")), &ok);
    // The colour is applied only when the value parsed; otherwise the label keeps the palette it
    // inherited.
    if (ok) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, kontura::resolveColor(colour, palette));
        label->setPalette(palette);
    }
    label->setAlignment(alignmentOf(properties));
    label->setWordWrap(properties.value(QStringLiteral("WordWrap")).toBool(false));
    // Margin defaults to 0 pixels.
    label->setMargin(properties.value(QStringLiteral("Margin")).toInt(0));
}

void setUpImage(QLabel *image, const QJsonObject &properties)
{
    image->setPixmap(pictureOf(properties.value(QStringLiteral("Picture"))));
    image->setScaledContents(properties.value(QStringLiteral("Stretch")).toBool(false));
}

void setUpFontAndColours(QWidget *widget, const QJsonObject &properties, const QFont &hostFont)
{
    // Unlike a label, which always takes a font from its properties, these controls keep their
    // inherited font when no Font is given.
    if (properties.contains(QStringLiteral("Font")))
        widget->setFont(JsonPropertyBag::fontFromJson(properties.value(QStringLiteral("Font")).toObject(), hostFont));
    QPalette palette = widget->palette();
    bool ok = false;
    const kontura::Color fore = JsonPropertyBag::colorFromJson(properties.value(QStringLiteral("ForeColor")), &ok);
    if (ok) {
        // One foreground colour serves the text, window-text and button-text roles, so each kind
        // of control picks up the role it paints with.
        palette.setColor(QPalette::Text, kontura::resolveColor(fore, palette));
        palette.setColor(QPalette::WindowText, kontura::resolveColor(fore, palette));
        palette.setColor(QPalette::ButtonText, kontura::resolveColor(fore, palette));
    }
    const kontura::Color back = JsonPropertyBag::colorFromJson(properties.value(QStringLiteral("BackColor")), &ok);
    // BackColor goes only to Base, the background of editable text and item views, not to the
    // widget's Window role.
    if (ok)
        palette.setColor(QPalette::Base, kontura::resolveColor(back, palette));
    widget->setPalette(palette);
}

using Kinds = QHash<QString, WindowDescription::ControlMaker>;

// The kinds every window can name; Kontura's buttons come from its factory.
Kinds &controlKinds()
{
    // A function-local static, built on first use and shared by every load, so a kind registered
    // once stays for every later window.
    static Kinds kinds{
        {QStringLiteral("Label"),
         [](QWidget *host, const QJsonObject &properties) -> QWidget * {
             auto *label = new QLabel(host);
             setUpLabel(label, properties, host->font());
             return label;
         }},
        {QStringLiteral("Image"),
         [](QWidget *host, const QJsonObject &properties) -> QWidget * {
             auto *image = new QLabel(host);
             setUpImage(image, properties);
             return image;
         }},
        {QStringLiteral("TextBox"),
         [](QWidget *host, const QJsonObject &properties) -> QWidget * {
             auto *box = new QLineEdit(host);
             setUpFontAndColours(box, properties, host->font());
             if (properties.contains(QStringLiteral("MaxLength")))
                 box->setMaxLength(properties.value(QStringLiteral("MaxLength")).toInt());
             // VAlignment is masked out: only left, centre or right reaches the line edit.
             box->setAlignment(alignmentOf(properties) & Qt::AlignHorizontal_Mask);
             return box;
         }},
        {QStringLiteral("ProgressBar"),
         [](QWidget *host, const QJsonObject &properties) -> QWidget * {
             auto *bar = new QProgressBar(host);
             // Without the keys the range is 0..100 and the value 0; the bar's text is hidden, so
             // only the bar shows.
             bar->setRange(properties.value(QStringLiteral("Minimum")).toInt(0),
                           properties.value(QStringLiteral("Maximum")).toInt(100));
             bar->setValue(properties.value(QStringLiteral("Value")).toInt(0));
             bar->setTextVisible(false);
             return bar;
         }},
        {QStringLiteral("List"),
         [](QWidget *host, const QJsonObject &properties) -> QWidget * {
             auto *list = new QListView(host);
             setUpFontAndColours(list, properties, host->font());
             // Items cannot be edited in place, and uniform item sizes spare the view from
             // measuring each row of a long list.
             list->setEditTriggers(QAbstractItemView::NoEditTriggers);
             list->setUniformItemSizes(true);
             return list;
         }},
        {QStringLiteral("Picker"),
         [](QWidget *host, const QJsonObject &properties) -> QWidget * {
             auto *picker = new QComboBox(host);
             setUpFontAndColours(picker, properties, host->font());
             return picker;
         }},
        {QStringLiteral("PushButton"),
         [](QWidget *host, const QJsonObject &properties) -> QWidget * {
             auto *button = new QPushButton(properties.value(QStringLiteral("Caption")).toString(), host);
             setUpFontAndColours(button, properties, host->font());
             // The icon keeps the picture's own size; without a picture the button shows its
             // caption alone.
             if (const QPixmap picture = pictureOf(properties.value(QStringLiteral("Picture"))); !picture.isNull()) {
                 button->setIcon(picture);
                 button->setIconSize(picture.size());
             }
             return button;
         }},
    };
    return kinds;
}

} // namespace

void WindowDescription::registerControlKind(const QString &className, ControlMaker make)
{
    // insert replaces a kind of the same name, a built-in one included, so the last registration
    // holds for every later load.
    controlKinds().insert(className, std::move(make));
}

WindowDescription WindowDescription::load(const QString &resource, QWidget *window)
{
    // The description is returned even on failure. Only an unreadable file or a document that is
    // not an object sets the error; an unknown class or a missing picture is warned about and
    // leaves isValid true.
    WindowDescription description;
    description.m_resource = resource;
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        description.m_error = QStringLiteral("cannot read ") + resource;
        qWarning("window description: %s", qPrintable(description.m_error));
        return description;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // A parse failure and valid JSON that is not an object both end here; the latter has no parse
    // error, so it is reported as "not an object".
    if (!document.isObject()) {
        description.m_error = resource + QStringLiteral(": ") +
                              (parseError.error == QJsonParseError::NoError ? QStringLiteral("not an object")
                                                                            : parseError.errorString());
        qWarning("window description: %s", qPrintable(description.m_error));
        return description;
    }
    const QJsonObject root = document.object();
    // Without a "window" object the host's flags, size, pointer, colour and position stay as they
    // were.
    if (root.contains(QStringLiteral("window")))
        description.setUpWindow(root.value(QStringLiteral("window")).toObject(), window);
    const QJsonArray controls = root.value(QStringLiteral("controls")).toArray();
    // Controls are made in file order, and a child made later stacks above the earlier ones, so
    // later entries draw on top.
    for (const QJsonValue &value : controls) {
        const QJsonObject control = value.toObject();
        // A missing name reads as empty. Two controls of one name both stay on the window, but the
        // hash keeps only the later one while names() lists the name twice.
        const QString name = control.value(QStringLiteral("name")).toString();
        QWidget *widget = description.create(control, window);
        if (!widget)
            continue;
        widget->setObjectName(name);
        // Visible defaults to true; a hidden control stays hidden when the window is shown.
        if (!control.value(QStringLiteral("properties"))
                 .toObject()
                 .value(QStringLiteral("Visible"))
                 .toBool(true))
            widget->hide();
        description.m_controls.insert(name, widget);
        description.m_order.append(name);
    }
    return description;
}

void WindowDescription::setUpWindow(const QJsonObject &window, QWidget *host)
{
    // setWindowFlags hides the host, so it has to be shown after loading. A titleBar window gets
    // this fixed set of flags; otherwise the host keeps its window type, or becomes a window if it
    // was a child, and only loses its frame.
    if (window.value(QStringLiteral("titleBar")).toBool(false)) {
        // The system's own frame: a title, a close button, a minimize button
        // when asked for, never a maximize button.
        Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (window.value(QStringLiteral("minimize")).toBool(false))
            flags |= Qt::WindowMinimizeButtonHint;
        host->setWindowFlags(flags);
    } else {
        const Qt::WindowFlags type = host->isWindow() ? host->windowType() : Qt::Window;
        host->setWindowFlags(type | Qt::FramelessWindowHint);
    }
    if (window.contains(QStringLiteral("title")))
        host->setWindowTitle(window.value(QStringLiteral("title")).toString());
    const QJsonArray size = window.value(QStringLiteral("size")).toArray();
    // Anything but two numbers leaves the size unchanged and the host resizable. This comes before
    // the background and the centring below, which both read the host's size.
    if (size.size() == 2)
        host->setFixedSize(size.at(0).toInt(), size.at(1).toInt());
    host->setCursor(programCursor(window.value(QStringLiteral("cursor")).toString()));
    bool hasColour = false;
    const kontura::Color colour = JsonPropertyBag::colorFromJson(window.value(QStringLiteral("BackColor")), &hasColour);
    // The colour goes to the Window role, which shows wherever the background picture leaves the
    // window uncovered.
    if (hasColour) {
        QPalette palette = host->palette();
        palette.setColor(QPalette::Window, kontura::resolveColor(colour, palette));
        host->setPalette(palette);
    }

    // The background is a picture at the bottom of the window that lets the
    // mouse through, so the window itself still sees the pointer over it.
    const QPixmap background = pictureOf(window.value(QStringLiteral("background")));
    if (!background.isNull()) {
        auto *picture = new QLabel(host);
        picture->setObjectName(QStringLiteral("background"));
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        picture->setPixmap(background);
        picture->setScaledContents(true);
        // The picture is sized once, to the host's size at this point, and does not follow later
        // resizes.
        picture->setGeometry(0, 0, host->width(), host->height());
        // lower puts it under any children the host already had; controls created afterwards stack
        // above it anyway.
        picture->lower();
    }
    centreOnScreen(host);
}

QWidget *WindowDescription::create(const QJsonObject &control, QWidget *host)
{
    const QString className = control.value(QStringLiteral("class")).toString();
    const QJsonObject properties = control.value(QStringLiteral("properties")).toObject();
    const QRect geometry = geometryOf(control);
    // The charset is read from the Font object and applied after creation to every kind, Kontura's
    // buttons included.
    const int charset = JsonPropertyBag::charsetFromJson(properties.value(QStringLiteral("Font")).toObject());

    QWidget *widget = nullptr;
    // Registered kinds are searched first, so a registered name shadows a Kontura class of the
    // same name.
    if (const auto kind = controlKinds().constFind(className); kind != controlKinds().constEnd()) {
        widget = kind.value()(host, properties);
    } else if ((widget = kontura::createControl(className, host))) {
        // Of the factory's controls only a cmdGrafButton reads the properties; any other gets just
        // its geometry and charset.
        if (auto *button = qobject_cast<kontura::cmdGrafButton *>(widget)) {
            JsonPropertyBag bag(properties);
            button->load(bag);
        }
    }
    if (!widget) {
        qWarning("window description: unknown class %s", qPrintable(className));
        return nullptr;
    }
    // This geometry overrides whatever size the maker gave the control.
    widget->setGeometry(geometry);
    setCharset(widget, charset);
    return widget;
}

std::string WindowDescription::missingControl(const QString &name, const char *expected) const
{
    const QWidget *found = control(name);
    // Tells an absent or destroyed control apart from one of another class, e.g. "is a QLabel"
    // where a QPushButton was expected.
    const QString what = found ? QStringLiteral("is a ") + QString::fromLatin1(found->metaObject()->className())
                               : QStringLiteral("is not there");
    return (m_resource + QStringLiteral(": control ") + name + QStringLiteral(" (") + QString::fromLatin1(expected)
            + QStringLiteral(") ") + what)
        .toStdString();
}

QWidget *WindowDescription::control(const QString &name) const
{
    // An unknown name gives a null QPointer, so a missing control and a destroyed one both give
    // nullptr.
    return m_controls.value(name).data();
}

kontura::cmdGrafButton *WindowDescription::button(const QString &name) const
{
    // qobject_cast gives nullptr for a null control or one of another class.
    return qobject_cast<kontura::cmdGrafButton *>(control(name));
}

QLabel *WindowDescription::label(const QString &name) const
{
    return qobject_cast<QLabel *>(control(name));
}

void WindowDescription::centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    // Only the widget's own size is centred, without any frame, on the whole screen geometry: a
    // 250×100 window on a 1920×1080 screen at the origin gets its top-left at (835, 490).
    QRect frame(QPoint(), window->size());
    frame.moveCenter(screen->geometry().center());
    window->move(frame.topLeft());
}
