#include "buttonfixture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QWindow>

using kontura::cmdGrafButton;

namespace pictures {

QPixmap solid(QSize size, const QColor &color)
{
    QPixmap picture(size);
    picture.fill(color);
    return picture;
}

QPixmap circleOnWhite(int side, const QColor &color)
{
    QPixmap picture(side, side);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(0, 0, side, side);
    return picture;
}

} // namespace pictures

namespace {

// Counts the events of one type that its parent itself receives.
class EventCounter final : public QObject
{
public:
    EventCounter(QObject *parent, QEvent::Type type, int *count) : QObject(parent), m_type(type), m_count(count)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == m_type && watched == parent())
            ++*m_count;
        return false;
    }

private:
    QEvent::Type m_type;
    int *m_count;
};

constexpr kontura::Color upColor = 0x000000FF;   // red
constexpr kontura::Color moveColor = 0x0000FF00; // green
constexpr kontura::Color downColor = 0x00FF0000; // blue

QString colorName(kontura::Color color)
{
    switch (color) {
    case upColor:
        return QStringLiteral("ForeColor");
    case moveColor:
        return QStringLiteral("ForeColorMove");
    case downColor:
        return QStringLiteral("ForeColorDown");
    default:
        return QString::number(color, 16);
    }
}

// The offscreen platform cannot grab the pointer outside the program; Qt's
// own delivery to the grabbing widget, which the tests rely on, still works.
QtMessageHandler previousHandler = nullptr;

void dropGrabWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.contains(QLatin1String("does not support grabbing the mouse")))
        previousHandler(type, context, message);
}

} // namespace

ButtonFixture::ButtonFixture() : m_host(std::make_unique<QWidget>())
{
    if (!previousHandler)
        previousHandler = qInstallMessageHandler(dropGrabWarnings);
    m_host->resize(300, 200);
    countPresses(m_host.get(), &m_hostPresses);
    m_button = new cmdGrafButton(m_host.get());
    m_button->move(ButtonOrigin);
    auto *b = m_button.data();
    QObject::connect(b, &cmdGrafButton::MouseMove, b, [this] { m_events << QStringLiteral("Move"); });
    QObject::connect(b, &cmdGrafButton::MouseDown, b, [this](qint16 &button, qint16 &, float &, float &) {
        m_events << QStringLiteral("Down%1").arg(button);
    });
    QObject::connect(b, &cmdGrafButton::MouseUp, b, [this](qint16 &button, qint16 &, float &, float &) {
        m_events << QStringLiteral("Up%1").arg(button);
    });
    QObject::connect(b, &cmdGrafButton::Click, b, [this] { m_events << QStringLiteral("Click"); });
    QObject::connect(b, &cmdGrafButton::DblClick, b, [this] { m_events << QStringLiteral("DblClick"); });
    QObject::connect(b, &cmdGrafButton::MouseOut, b, [this] { m_events << QStringLiteral("Out"); });
    m_host->show();
    if (!QTest::qWaitForWindowExposed(m_host.get()))
        qWarning("host window not exposed");
    // Qt drops a move to where the pointer already is; start every test from
    // a corner of the host that no test moves to.
    QTest::mouseMove(m_host->windowHandle(), {1, 1});
    QTest::mouseMove(m_host->windowHandle(), {2, 2});
}

ButtonFixture::~ButtonFixture()
{
    // Leave no button held for the next test.
    if (QWidget::mouseGrabber())
        QWidget::mouseGrabber()->releaseMouse();
}

void ButtonFixture::countPresses(QWidget *target, int *count)
{
    target->installEventFilter(new EventCounter(target, QEvent::MouseButtonPress, count));
}

void ButtonFixture::countPaints(QWidget *target, int *count)
{
    target->installEventFilter(new EventCounter(target, QEvent::Paint, count));
}

void ButtonFixture::useThreeLooks(QSize size)
{
    up = pictures::solid(size, QColor(200, 60, 60));
    move = pictures::solid(size, QColor(60, 160, 60));
    down = pictures::solid(size, QColor(60, 60, 200));
    m_button->setPictureUp(up);
    m_button->setPictureMove(move);
    m_button->setPictureDown(down);
    m_button->setForeColorMove(moveColor);
    m_button->setForeColorDown(downColor);
    m_button->setForeColor(upColor);
    m_button->setCaption(QStringLiteral("OK"));
}

void ButtonFixture::moveTo(QPoint pos)
{
    m_pointer = pos;
    QTest::mouseMove(m_host->windowHandle(), ButtonOrigin + pos);
}

void ButtonFixture::press(Qt::MouseButton button)
{
    QTest::mousePress(m_host->windowHandle(), button, {}, ButtonOrigin + m_pointer);
}

void ButtonFixture::release(Qt::MouseButton button)
{
    QTest::mouseRelease(m_host->windowHandle(), button, {}, ButtonOrigin + m_pointer);
}

void ButtonFixture::click(QPoint pos)
{
    moveTo(pos);
    press();
    release();
}

QString ButtonFixture::look() const
{
    const qint64 shown = m_button->PictureUp().cacheKey();
    const QString picture = shown == up.cacheKey()     ? QStringLiteral("up")
                            : shown == move.cacheKey() ? QStringLiteral("hover")
                            : shown == down.cacheKey() ? QStringLiteral("down")
                                                       : QStringLiteral("none");
    const QString color = colorName(m_button->currentTextColor());
    const QString expectedColor = picture == QLatin1String("up")      ? colorName(upColor)
                                  : picture == QLatin1String("hover") ? colorName(moveColor)
                                  : picture == QLatin1String("down")  ? colorName(downColor)
                                                                      : QString();
    if (color == expectedColor)
        return picture;
    return picture + QLatin1Char('/') + color;
}

QStringList ButtonFixture::takeEvents()
{
    return std::exchange(m_events, {});
}
