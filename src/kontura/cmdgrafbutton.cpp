#include "kontura/cmdgrafbutton.h"

#include "kontura/captionplacement.h"
#include "kontura/inputcodes.h"
#include "kontura/picturearea.h"
#include "kontura/propertybag.h"
#include "kontura/shape.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPointer>

namespace kontura {

namespace {

const QString newCaption = QStringLiteral("Тест");
constexpr auto defaultAlignText = cmdGrafButton::m_def_AlignText::Center;
constexpr qint16 pointerCustom = 99;

// Two pictures are the same when they are one picture: copies of a QPixmap
// share its data and its cache key.
bool samePicture(const QPixmap &a, const QPixmap &b)
{
    return !a.isNull() && !b.isNull() && a.cacheKey() == b.cacheKey();
}

QPixmap toPicture(const QVariant &value)
{
    if (value.canConvert<QPixmap>())
        return value.value<QPixmap>();
    return {};
}

QVariant pictureValue(const QPixmap &picture)
{
    return picture.isNull() ? QVariant() : QVariant::fromValue(picture);
}

Color toColor(const QVariant &value)
{
    // Hosts may hand colours over as signed 32-bit numbers.
    return Color(value.toLongLong());
}

QVariant colorValue(Color color)
{
    return QVariant::fromValue(uint(color));
}

Qt::CursorShape cursorShape(qint16 pointer)
{
    switch (pointer) {
    case 2:
        return Qt::CrossCursor;
    case 3:
        return Qt::IBeamCursor;
    case 5:
    case 15:
        return Qt::SizeAllCursor;
    case 6:
        return Qt::SizeBDiagCursor;
    case 7:
        return Qt::SizeVerCursor;
    case 8:
        return Qt::SizeFDiagCursor;
    case 9:
        return Qt::SizeHorCursor;
    case 10:
        return Qt::UpArrowCursor;
    case 11:
        return Qt::WaitCursor;
    case 12:
        return Qt::ForbiddenCursor;
    case 13:
        return Qt::BusyCursor;
    case 14:
        return Qt::WhatsThisCursor;
    default:
        return Qt::ArrowCursor;
    }
}

struct MouseArgs
{
    qint16 button;
    qint16 shift;
    float x;
    float y;
};

MouseArgs mouseArgs(const QMouseEvent *event, Qt::MouseButtons buttons, QPointF at)
{
    return {buttonCode(buttons), shiftCode(event->modifiers()), float(at.x() * TwipsPerPixel),
            float(at.y() * TwipsPerPixel)};
}

MouseArgs mouseArgs(const QMouseEvent *event, Qt::MouseButtons buttons)
{
    return mouseArgs(event, buttons, event->position());
}

} // namespace

cmdGrafButton::cmdGrafButton(QWidget *parent) : QWidget(parent), pic(new PictureArea(this))
{
    pic->setMouseTracking(true);
    // Reached by Tab; a click leaves the focus in the host's text box.
    pic->setFocusPolicy(Qt::TabFocus);
    // A host that gives the button the focus gives it to the inner area.
    setFocusProxy(pic);
    pic->installEventFilter(this);
    resize(pic->size());
    // A new button: the looks' colours start from the inner area's text
    // colour; ForeColor stays 0 and nothing is drawn until a look is shown.
    m_caption = newCaption;
    m_foreColorMove = pic->textColor();
    m_foreColorDown = pic->textColor();
    m_alignText = defaultAlignText;
}

cmdGrafButton::~cmdGrafButton()
{
    pic->removeEventFilter(this);
    releaseCapture();
}

QString cmdGrafButton::alignTextName(m_def_AlignText value)
{
    switch (value) {
    case m_def_AlignText::TopLeft:
        return QStringLiteral("Нет");
    case m_def_AlignText::Left:
        return QStringLiteral("Влево");
    case m_def_AlignText::Right:
        return QStringLiteral("Вправо");
    case m_def_AlignText::Center:
        return QStringLiteral("Центр");
    case m_def_AlignText::Bottom:
        return QStringLiteral("Низ");
    case m_def_AlignText::Top:
        return QStringLiteral("Верх");
    }
    return {};
}

bool cmdGrafButton::Enabled() const
{
    return pic->isEnabled();
}

void cmdGrafButton::setEnabled(bool enabled)
{
    pic->setEnabled(enabled);
    // A disabled button must not keep the pointer from reaching its host.
    if (!enabled)
        releaseCapture();
    emit propertyChanged(QStringLiteral("Enabled"));
}

qint16 cmdGrafButton::MousePointer() const
{
    return m_mousePointer;
}

void cmdGrafButton::setMousePointer(qint16 shape)
{
    m_mousePointer = shape;
    applyPointer();
    emit propertyChanged(QStringLiteral("MousePointer"));
}

QPixmap cmdGrafButton::MouseIcon() const
{
    return m_mouseIcon;
}

void cmdGrafButton::setMouseIcon(const QPixmap &icon)
{
    m_mouseIcon = icon;
    applyPointer();
    emit propertyChanged(QStringLiteral("MouseIcon"));
}

QImage *cmdGrafButton::hDC() const
{
    return &pic->surfaceForDrawing();
}

QPixmap cmdGrafButton::PictureUp() const
{
    return pic->picture();
}

void cmdGrafButton::setPictureUp(const QPixmap &picture)
{
    showPicture(picture);
    m_up = picture;
    resize(pic->size());
    ApplyShape();
    emit propertyChanged(QStringLiteral("PictureUp"));
}

QPixmap cmdGrafButton::PictureDown() const
{
    return m_down;
}

void cmdGrafButton::setPictureDown(const QPixmap &picture)
{
    m_down = picture;
    emit propertyChanged(QStringLiteral("PictureDown"));
}

QPixmap cmdGrafButton::PictureMove() const
{
    return m_move;
}

void cmdGrafButton::setPictureMove(const QPixmap &picture)
{
    m_move = picture;
    emit propertyChanged(QStringLiteral("PictureMove"));
}

QString cmdGrafButton::Caption() const
{
    return m_caption;
}

void cmdGrafButton::setCaption(const QString &caption)
{
    m_caption = caption;
    RedrawCaption(pic->textColor());
    emit propertyChanged(QStringLiteral("Caption"));
}

cmdGrafButton::m_def_AlignText cmdGrafButton::AlignText() const
{
    return m_alignText;
}

void cmdGrafButton::setAlignText(m_def_AlignText align)
{
    m_alignText = align;
    RedrawCaption(pic->textColor());
    emit propertyChanged(QStringLiteral("AlignText"));
}

QFont cmdGrafButton::Font() const
{
    return pic->font();
}

void cmdGrafButton::setFont(const QFont &font)
{
    pic->setFont(font);
    RedrawCaption(pic->textColor());
    emit propertyChanged(QStringLiteral("Font"));
}

Color cmdGrafButton::ForeColor() const
{
    return m_foreColor;
}

void cmdGrafButton::setForeColor(Color color)
{
    pic->setTextColor(color);
    m_foreColor = color;
    RedrawCaption(color);
    emit propertyChanged(QStringLiteral("ForeColor"));
}

Color cmdGrafButton::ForeColorMove() const
{
    return m_foreColorMove;
}

void cmdGrafButton::setForeColorMove(Color color)
{
    m_foreColorMove = color;
    emit propertyChanged(QStringLiteral("ForeColorMove"));
}

Color cmdGrafButton::ForeColorDown() const
{
    return m_foreColorDown;
}

void cmdGrafButton::setForeColorDown(Color color)
{
    m_foreColorDown = color;
    emit propertyChanged(QStringLiteral("ForeColorDown"));
}

QString cmdGrafButton::ToolTipText() const
{
    return pic->toolTip();
}

void cmdGrafButton::setToolTipText(const QString &text)
{
    pic->setToolTip(text);
    emit propertyChanged(QStringLiteral("ToolTipText"));
}

bool cmdGrafButton::Pressed() const
{
    return m_pressed;
}

float cmdGrafButton::TextWidth(const QString &Str) const
{
    return pic->textWidth(Str);
}

float cmdGrafButton::TextHeight(const QString &Str) const
{
    return pic->textHeight(Str);
}

void cmdGrafButton::load(PropertyBag &bag)
{
    // The order of the reads is part of the stored form's contract.
    m_mouseIcon = toPicture(bag.readProperty(QStringLiteral("MouseIcon"), QVariant()));
    const QPixmap up = toPicture(bag.readProperty(QStringLiteral("PictureUp"), QVariant()));
    showPicture(up);
    m_up = up;
    pic->setEnabled(bag.readProperty(QStringLiteral("Enabled"), true).toBool());
    m_mousePointer = qint16(bag.readProperty(QStringLiteral("MousePointer"), 0).toInt());
    applyPointer();
    pic->setToolTip(bag.readProperty(QStringLiteral("ToolTipText"), QString()).toString());
    m_down = toPicture(bag.readProperty(QStringLiteral("PictureDown"), QVariant()));
    m_move = toPicture(bag.readProperty(QStringLiteral("PictureMove"), QVariant()));
    m_caption = bag.readProperty(QStringLiteral("Caption"), newCaption).toString();
    m_alignText =
        m_def_AlignText(bag.readProperty(QStringLiteral("AlignText"), qint32(defaultAlignText)).toInt());
    const QFont hostFont = parentWidget() ? parentWidget()->font() : QApplication::font();
    pic->setFont(bag.readProperty(QStringLiteral("Font"), hostFont).value<QFont>());
    m_foreColor = toColor(bag.readProperty(QStringLiteral("ForeColor"), colorValue(ColorButtonText)));
    m_foreColorMove = toColor(bag.readProperty(QStringLiteral("ForeColorMove"), colorValue(ColorWindowText)));
    m_foreColorDown = toColor(bag.readProperty(QStringLiteral("ForeColorDown"), colorValue(ColorWindowText)));
    RedrawCaption(m_foreColor);
}

void cmdGrafButton::save(PropertyBag &bag) const
{
    const QFont hostFont = parentWidget() ? parentWidget()->font() : QApplication::font();
    bag.writeProperty(QStringLiteral("MouseIcon"), pictureValue(m_mouseIcon), QVariant());
    bag.writeProperty(QStringLiteral("PictureUp"), pictureValue(m_up), QVariant());
    bag.writeProperty(QStringLiteral("Enabled"), Enabled(), true);
    bag.writeProperty(QStringLiteral("MousePointer"), int(m_mousePointer), 0);
    bag.writeProperty(QStringLiteral("ToolTipText"), ToolTipText(), QString());
    bag.writeProperty(QStringLiteral("PictureDown"), pictureValue(m_down), QVariant());
    bag.writeProperty(QStringLiteral("PictureMove"), pictureValue(m_move), QVariant());
    bag.writeProperty(QStringLiteral("Caption"), m_caption, newCaption);
    bag.writeProperty(QStringLiteral("AlignText"), qint32(m_alignText), qint32(defaultAlignText));
    bag.writeProperty(QStringLiteral("Font"), pic->font(), hostFont);
    bag.writeProperty(QStringLiteral("ForeColor"), colorValue(m_foreColor), colorValue(ColorButtonText));
    bag.writeProperty(QStringLiteral("ForeColorMove"), colorValue(m_foreColorMove),
                      colorValue(ColorWindowText));
    bag.writeProperty(QStringLiteral("ForeColorDown"), colorValue(m_foreColorDown),
                      colorValue(ColorWindowText));
}

void cmdGrafButton::ApplyShape()
{
    QRegion shape = ShapeFromPicture(pic->surface());
    // Qt takes an empty mask for "no mask"; a single pixel outside the
    // button hides all of it instead, as an all-white picture asks.
    if (shape.isEmpty())
        shape = QRegion(-1, -1, 1, 1);
    // An unchanged shape asks for no redraw, so the paint request that
    // applies the shape does not lead to another paint request.
    if (shape == mask())
        return;
    setMask(shape);
    pic->setMask(shape);
}

void cmdGrafButton::RedrawCaption(Color color)
{
    pic->clearText();
    PlaceCaption();
    pic->setTextColor(color);
    pic->printText(m_caption);
}

void cmdGrafButton::PlaceCaption()
{
    const QSizeF text(TextWidth(m_caption), TextHeight(m_caption));
    pic->setDrawingPosition(captionPosition(m_alignText, pic->sizeInTwips(), text, pic->drawingPosition()));
}

Color cmdGrafButton::currentTextColor() const
{
    return pic->textColor();
}

bool cmdGrafButton::holdsCapture() const
{
    return m_hovered || m_pressCapture;
}

bool cmdGrafButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != pic) {
        // Watching the program's windows for where a pointer that left went.
        if (m_leaving && event->type() == QEvent::MouseMove && watched->isWidgetType())
            followLeavingPointer(static_cast<QMouseEvent *>(event));
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        // A disabled button lets the pointer pass to its host.
        if (!pic->isEnabled())
            return false;
        // The pointer that left has come back.
        stopWatching();
        return handleMouse(static_cast<QMouseEvent *>(event));
    case QEvent::Leave:
        // While pressed, Qt's own grab brings every move until the release.
        if (m_hovered && !m_pressCapture)
            startLeaving();
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (!pic->isEnabled())
            return false;
        return handleKey(static_cast<QKeyEvent *>(event));
    case QEvent::FocusIn:
        pic->update();
        return false;
    case QEvent::FocusOut:
        // A key held while the focus went elsewhere presses nothing.
        dropKeyPress();
        pic->update();
        return false;
    case QEvent::Hide:
        // A hidden button gives the pointer back and shows its up look
        // when it reappears.
        if (holdsCapture()) {
            if (!m_up.isNull() && !samePicture(pic->picture(), m_up))
                showPicture(m_up);
            RedrawCaption(m_foreColor);
        }
        releaseCapture();
        dropKeyPress();
        m_pressed = false;
        return false;
    default:
        return false;
    }
}

void cmdGrafButton::paintEvent(QPaintEvent *event)
{
    // The inner area is painted over the button; its own redraws (new looks)
    // repaint the button too but are no paint request.
    if (!pic->redrawCovers(event->region()))
        paintRequest();
}

void cmdGrafButton::paintRequest()
{
    // The button snaps back to its picture's size whenever it is painted.
    if (size() != pic->size())
        resize(pic->size());
    ApplyShape();
}

bool cmdGrafButton::handleMouse(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // Only moves and releases over the button or while it holds the capture
    // count; Qt's own grab from the press may bring others.
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick &&
        !holdsCapture() && !reachesPicture(pos)) {
        if (event->type() == QEvent::MouseButtonRelease)
            m_pressSeen = false;
        return false;
    }
    QPointer<cmdGrafButton> self(this);
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        m_pressCapture = true;
        emit DblClick();
        return true;
    case QEvent::MouseButtonPress: {
        m_pressCapture = true;
        m_pressSeen = true;
        MouseArgs args = mouseArgs(event, event->button());
        emit MouseDown(args.button, args.shift, args.x, args.y);
        if (self)
            showDownLook();
        return true;
    }
    case QEvent::MouseMove: {
        MouseArgs args = mouseArgs(event, event->buttons());
        emit MouseMove(args.button, args.shift, args.x, args.y);
        if (self)
            TrackMouse(args.x, args.y);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        // The toolkit ends the capture at every release, before the host
        // hears of it (a MouseUp handler may open a modal window).
        const bool click = m_pressSeen && reachesPicture(pos);
        m_pressSeen = false;
        releaseCapture();
        MouseArgs args = mouseArgs(event, event->button());
        emit MouseUp(args.button, args.shift, args.x, args.y);
        if (!self)
            return true;
        showUpLook();
        if (click)
            emit Click();
        return true;
    }
    default:
        return false;
    }
}

void cmdGrafButton::TrackMouse(float X, float Y)
{
    const QSizeF area = pic->sizeInTwips();
    // The rectangle decides, not the shape; its edges count as inside.
    const bool outside = X < 0 || Y < 0 || X > area.width() || Y > area.height();
    QPointer<cmdGrafButton> self(this);
    if (m_pressed) {
        if (!outside)
            return;
        emit MouseOut();
        if (!self)
            return;
        if (!m_up.isNull() && !samePicture(pic->picture(), m_up))
            showPicture(m_up);
        RedrawCaption(m_foreColor);
        m_pressed = false;
        return;
    }
    if (!holdsCapture())
        takeCapture();
    if (outside) {
        hoverOut();
        return;
    }
    if (!m_move.isNull() && !samePicture(pic->picture(), m_move))
        showPicture(m_move);
    // Moves over a button that shows its hover look already draw nothing.
    if (!pic->shows(m_caption, m_foreColorMove))
        RedrawCaption(m_foreColorMove);
}

namespace {

bool movesFocus(const QKeyEvent *event)
{
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    return tab && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

bool pressesButton(const QKeyEvent *event)
{
    const int key = event->key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

// Returns whether the key stays with the button; Tab and the keys the button
// does not act on go on (to Qt's focus chain and to the host).
bool cmdGrafButton::handleKey(QKeyEvent *event)
{
    if (movesFocus(event))
        return false;
    qint16 code = keyCode(event->key());
    qint16 shift = shiftCode(event->modifiers());
    const bool pressKey = pressesButton(event);
    QPointer<cmdGrafButton> self(this);
    if (event->type() == QEvent::KeyRelease) {
        if (event->isAutoRepeat())
            return pressKey;
        emit KeyUp(code, shift);
        if (self && pressKey && m_pressKey == event->key())
            releaseByKey(shift);
        return pressKey;
    }
    emit KeyDown(code, shift);
    if (self && !event->text().isEmpty()) {
        qint16 ascii = qint16(event->text().at(0).unicode());
        emit KeyPress(ascii);
    }
    if (self && pressKey && !event->isAutoRepeat() && m_pressKey == 0) {
        m_pressKey = event->key();
        pressByKey(shift);
    }
    return pressKey;
}

// A key press is a left click in the middle of the button.
void cmdGrafButton::pressByKey(qint16 shift)
{
    QPointer<cmdGrafButton> self(this);
    qint16 button = ButtonLeft;
    float x = float(pic->sizeInTwips().width() / 2);
    float y = float(pic->sizeInTwips().height() / 2);
    emit MouseDown(button, shift, x, y);
    if (self)
        showDownLook();
}

void cmdGrafButton::releaseByKey(qint16 shift)
{
    m_pressKey = 0;
    QPointer<cmdGrafButton> self(this);
    qint16 button = ButtonLeft;
    float x = float(pic->sizeInTwips().width() / 2);
    float y = float(pic->sizeInTwips().height() / 2);
    emit MouseUp(button, shift, x, y);
    if (!self)
        return;
    showUpLook();
    emit Click();
}

void cmdGrafButton::showDownLook()
{
    showPicture(m_down);
    ApplyShape();
    RedrawCaption(m_foreColorDown);
    m_pressed = true;
}

void cmdGrafButton::showUpLook()
{
    showPicture(m_up);
    ApplyShape();
    RedrawCaption(m_foreColor);
    m_pressed = false;
}

void cmdGrafButton::dropKeyPress()
{
    if (m_pressKey == 0)
        return;
    m_pressKey = 0;
    if (!m_up.isNull() && !samePicture(pic->picture(), m_up))
        showPicture(m_up);
    RedrawCaption(m_foreColor);
    m_pressed = false;
}

bool cmdGrafButton::reachesPicture(const QPoint &pos) const
{
    return pic->rect().contains(pos) && rect().contains(pos) && (mask().isEmpty() || mask().contains(pos));
}

void cmdGrafButton::showPicture(const QPixmap &picture)
{
    pic->setPicture(picture);
}

void cmdGrafButton::hoverOut()
{
    QPointer<cmdGrafButton> self(this);
    emit MouseOut();
    if (!self)
        return;
    if (!m_move.isNull() && !m_up.isNull() && !samePicture(pic->picture(), m_up))
        showPicture(m_up);
    RedrawCaption(m_foreColor);
    releaseCapture();
}

// Hovering holds no grab, so that a blocked moment never holds the desktop's
// pointer: the button is hovered from the first move over it until the
// pointer leaves its shape. Qt then gives the next move to whatever lies
// under the pointer; the button watches the program for that one move, raises
// MouseMove where the pointer went and ends the hover. A pointer that left
// the program's windows brings no such move, and the hover ends without one.
void cmdGrafButton::startLeaving()
{
    if (!m_leaving) {
        m_leaving = true;
        qApp->installEventFilter(this);
    }
    QMetaObject::invokeMethod(this, &cmdGrafButton::endLeaving, Qt::QueuedConnection);
}

void cmdGrafButton::followLeavingPointer(QMouseEvent *event)
{
    stopWatching();
    QPointer<cmdGrafButton> self(this);
    MouseArgs args = mouseArgs(event, event->buttons(), pic->mapFromGlobal(event->globalPosition()));
    emit MouseMove(args.button, args.shift, args.x, args.y);
    if (self)
        TrackMouse(args.x, args.y);
    // Over a cut-away corner the rectangle still holds the pointer, but no
    // further move will reach the button.
    if (self && m_hovered && !m_pressCapture)
        hoverOut();
}

void cmdGrafButton::endLeaving()
{
    if (!m_leaving)
        return;
    stopWatching();
    if (m_hovered && !m_pressCapture)
        hoverOut();
}

void cmdGrafButton::stopWatching()
{
    if (!m_leaving)
        return;
    m_leaving = false;
    qApp->removeEventFilter(this);
}

void cmdGrafButton::takeCapture()
{
    m_hovered = true;
}

void cmdGrafButton::releaseCapture()
{
    m_hovered = false;
    m_pressCapture = false;
    stopWatching();
}

void cmdGrafButton::applyPointer()
{
    if (m_mousePointer == 0)
        pic->unsetCursor();
    else if (m_mousePointer == pointerCustom && !m_mouseIcon.isNull())
        pic->setCursor(QCursor(m_mouseIcon));
    else
        pic->setCursor(cursorShape(m_mousePointer));
}

} // namespace kontura
