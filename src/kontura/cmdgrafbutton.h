#pragma once

#include "kontura/constants.h"
#include "kontura/kontura_export.h"

#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QImage;
class QKeyEvent;
class QMouseEvent;

namespace kontura {

class PictureArea;
class PropertyBag;

// The picture button: shows its up, hover or down picture with the caption
// drawn over it in the colour of that look, takes the outline of the picture
// (every pure white pixel cut away) as its shape, and reports mouse and key
// input as signals. Hosts connect to the signals (usually MouseUp) and set
// Caption and Font at run time; everything else comes from load().
//
// A constructed button is a new button: 49 x 25 pixels, Caption "Тест",
// AlignText Center, ForeColor 0, ForeColorMove and ForeColorDown window text,
// nothing drawn. A host that keeps the button in a window description calls
// load() once after creating it, and save() to write it back.
//
// Lengths in the interface are twips (TwipsPerPixel per pixel); colours are
// kontura::Color values (see constants.h). A caption in pure white
// (ColorWhite) turns see-through at the next paint, since the shape cuts away
// every white pixel. The button takes the keyboard focus on a click or Tab,
// for its key events; it draws no focus frame and is not pressed by keys.
class KONTURA_EXPORT cmdGrafButton : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(qint16 MousePointer READ MousePointer WRITE setMousePointer)
    Q_PROPERTY(QPixmap MouseIcon READ MouseIcon WRITE setMouseIcon)
    Q_PROPERTY(QPixmap PictureUp READ PictureUp WRITE setPictureUp)
    Q_PROPERTY(QPixmap PictureDown READ PictureDown WRITE setPictureDown)
    Q_PROPERTY(QPixmap PictureMove READ PictureMove WRITE setPictureMove)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(m_def_AlignText AlignText READ AlignText WRITE setAlignText)
    Q_PROPERTY(QFont Font READ Font WRITE setFont)
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(quint32 ForeColorMove READ ForeColorMove WRITE setForeColorMove)
    Q_PROPERTY(quint32 ForeColorDown READ ForeColorDown WRITE setForeColorDown)
    Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)
    Q_PROPERTY(bool Pressed READ Pressed)

public:
    // Where the caption sits. Designers show the names of alignTextName().
    // Values outside the list are kept and leave the caption at (0, 0).
    enum class m_def_AlignText : qint32 {
        TopLeft = 0, // top-left corner
        Left = 1,    // left edge, vertically centred
        Right = 2,   // right edge, vertically centred
        Center = 3,  // centred both ways
        Bottom = 4,  // bottom edge, horizontally centred
        Top = 5,     // top edge, horizontally centred
    };
    Q_ENUM(m_def_AlignText)

    explicit cmdGrafButton(QWidget *parent = nullptr);
    ~cmdGrafButton() override;

    // The designer's name of an AlignText value ("Центр" for Center), empty
    // for values outside the list.
    static QString alignTextName(m_def_AlignText value);

    // Properties. Every setter emits propertyChanged(name).

    // A disabled button takes no mouse or key input, raises no signals and
    // keeps its look. Hides QWidget::setEnabled with the same meaning.
    bool Enabled() const;
    void setEnabled(bool enabled);
    // 0 is the default pointer, 99 the MouseIcon picture; 1 to 15 are the
    // usual shapes (1 arrow, 2 cross, 3 I-beam, 5/15 size all, 6 to 9 the
    // sizing arrows, 10 up arrow, 11 wait, 12 forbidden, 13 busy, 14 help).
    qint16 MousePointer() const;
    void setMousePointer(qint16 shape);
    QPixmap MouseIcon() const;
    void setMouseIcon(const QPixmap &icon);
    // The retained drawing surface of the inner area (picture plus drawn
    // caption). Whoever paints on it calls update() afterwards.
    QImage *hDC() const;
    // Reading gives the picture shown now (the hover or down picture while
    // those looks show). Setting shows the picture, makes it the up picture,
    // sizes the button to it and rebuilds the shape; the caption shows again
    // at the next look change.
    QPixmap PictureUp() const;
    void setPictureUp(const QPixmap &picture);
    QPixmap PictureDown() const;
    void setPictureDown(const QPixmap &picture); // shows at the next press
    QPixmap PictureMove() const;
    void setPictureMove(const QPixmap &picture); // shows at the next hover
    QString Caption() const;
    void setCaption(const QString &caption);
    m_def_AlignText AlignText() const;
    void setAlignText(m_def_AlignText align);
    // The caption font. To change its size, weight or character set, read
    // it, change the copy and set it back; the caption is redrawn with it.
    // (QWidget::font() of the button itself is not used for the caption.)
    QFont Font() const;
    void setFont(const QFont &font);
    Color ForeColor() const;
    void setForeColor(Color color);
    Color ForeColorMove() const;
    void setForeColorMove(Color color); // used from the next hover on
    Color ForeColorDown() const;
    void setForeColorDown(Color color); // used from the next press on
    QString ToolTipText() const;
    void setToolTipText(const QString &text);
    // True from a press on the button until the release or until the pointer
    // is dragged off the button.
    bool Pressed() const;

    // Width and height of Str in the caption font, in twips.
    Q_INVOKABLE float TextWidth(const QString &Str) const;
    Q_INVOKABLE float TextHeight(const QString &Str) const;

    // Persistence. load() reads every key (absent keys give their defaults)
    // and draws the caption; the shape follows at the first paint. save()
    // writes every key with its load default. Position and size are the
    // host's to keep.
    void load(PropertyBag &bag);
    void save(PropertyBag &bag) const;

    // The drawing operations that the looks are built from; hosts rarely
    // need them. ApplyShape cuts the white pixels of the picture shown now
    // (with whatever caption is drawn on it) out of the button's shape.
    // RedrawCaption clears the drawn caption and draws Caption again, placed
    // by AlignText, in the given colour.
    void ApplyShape();
    void RedrawCaption(Color color);
    void PlaceCaption();
    // The text colour that the caption was last drawn in.
    Color currentTextColor() const;
    // True while the button holds the mouse capture (hovered or pressed).
    bool holdsCapture() const;

signals:
    // Events, raised synchronously: the look changes after the handler
    // returns. Arguments by reference may be changed by the handler; X and
    // Y of MouseMove as the handlers leave them decide the hover test.
    // Button: ButtonLeft/Right/Middle (held buttons for MouseMove);
    // Shift: ShiftMask* bits; X, Y: twips from the button's top-left corner.
    void Click();
    void DblClick();
    void Hide(); // declared, never raised
    void KeyDown(qint16 &KeyCode, qint16 &Shift);
    void KeyPress(qint16 &KeyAscii);
    void KeyUp(qint16 &KeyCode, qint16 &Shift);
    void MouseDown(qint16 &Button, qint16 &Shift, float &X, float &Y);
    void MouseMove(qint16 &Button, qint16 &Shift, float &X, float &Y);
    void MouseUp(qint16 &Button, qint16 &Shift, float &X, float &Y);
    void Show(); // declared, never raised
    void MouseOut();

    // A property was set through its setter (not while loading), so a
    // designer host knows to save it.
    void propertyChanged(const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void paintRequest();
    void TrackMouse(float X, float Y);
    bool handleMouse(QMouseEvent *event);
    bool handleKey(QKeyEvent *event);
    void pressByKey(qint16 shift);
    void releaseByKey(qint16 shift);
    void dropKeyPress();
    // The looks after a press and after a release, shape rebuilt.
    void showDownLook();
    void showUpLook();
    bool reachesPicture(const QPoint &pos) const;
    void showPicture(const QPixmap &picture);
    void hoverOut();
    void startLeaving();
    void followLeavingPointer(QMouseEvent *event);
    void endLeaving();
    void stopWatching();
    void takeCapture();
    void releaseCapture();
    void applyPointer();

    PictureArea *pic = nullptr;
    QPixmap m_up;
    QPixmap m_down;
    QPixmap m_move;
    QString m_caption;
    m_def_AlignText m_alignText = m_def_AlignText::Center;
    Color m_foreColor = 0;
    Color m_foreColorMove = ColorWindowText;
    Color m_foreColorDown = ColorWindowText;
    bool m_pressed = false;
    // The capture that a press gives until the release (Qt's implicit grab).
    bool m_pressCapture = false;
    // Hovered: the hover capture of the looks' state machine, held without a grab; it
    // ends when the pointer leaves the button's shape.
    bool m_hovered = false;
    // The pointer left while hovered; the program is watched for its next move.
    bool m_leaving = false;
    // A press reached the button since the last release (for Click).
    bool m_pressSeen = false;
    // Space or Enter is held down on the button; its release presses it.
    int m_pressKey = 0;
    qint16 m_mousePointer = 0;
    QPixmap m_mouseIcon;
};

} // namespace kontura
