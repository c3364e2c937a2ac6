#include "core/character/characterbuiltin.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

#include "core/character/characteranimations.h"
#include "core/character/characterballoon.h"
#include "core/character/charactervoice.h"
#include "core/character/characterwindow.h"
#include "core/characterplace.h"

#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// How long a newly focused window may take to be raised by the window manager.
constexpr int ActivationSettles = 300;

QFont balloonFont(const QString &name)
{
    QFont font(name);
    font.setPixelSize(17);
    font.setBold(true);
    return font;
}

} // namespace

BuiltinCharacter::BuiltinCharacter(QObject *parent)
    : QObject(parent), m_window(std::make_unique<CharacterWindow>()),
      m_balloon(std::make_unique<CharacterBalloon>()), m_voice(new CharacterVoice(this)),
      m_timer(new QTimer(this)), m_move(new QPropertyAnimation(m_window.get(), "pos", this)),
      m_balloonFont(balloonFont(QStringLiteral("Times New Roman")))
{
    m_model.speechStarted = [this](const CharacterModel::Speech &speech) { speechStarted(speech); };
    m_model.speechEnded = [this](int id) { speechEnded(id); };
    connect(m_voice, &CharacterVoice::ready, this, &BuiltinCharacter::voiceReady);

    m_timer->setInterval(characteranimations::FrameStep);
    connect(m_timer, &QTimer::timeout, this, [this] {
        const qint64 elapsed = m_clock.restart();
        tick(int(std::clamp<qint64>(elapsed, 1, 2 * characteranimations::RestStep)));
    });
    m_move->setEasingCurve(QEasingCurve::InOutSine);
    connect(m_move, &QPropertyAnimation::valueChanged, this, [this] { m_balloon->follow(placement()); });
    // Without a window manager "stay on top" is not kept: each window the
    // program opens would cover the character, so it steps in front again.
    // (A window manager keeps it in front by itself: see CharacterWindow.)
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
    // The modal windows hand the character over as they open and close
    // (standOver); a window that gets the focus otherwise takes it too.
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(gui, &QGuiApplication::focusWindowChanged, this, [this](QWindow *window) {
            if (window && !isOwnWindow(window)) {
                belongTo(window);
                bringToFront();
                // The window manager may still raise the new window once more, when
                // it comes to the program's own request to activate it: step in
                // front again after that.
                QTimer::singleShot(ActivationSettles, this, [this] { bringToFront(); });
            }
        });
}

bool BuiltinCharacter::eventFilter(QObject *watched, QEvent *event)
{
    // A window manager may place a window it takes in by a rule of its own
    // (fluxbox puts such a dialog in the screen's corner) and not tell the
    // program: once the character's window or balloon is mapped, its place
    // is asked for again, which every window manager grants.
    if (event->type() == QEvent::Show && (watched == m_window.get() || watched == m_balloon.get())) {
        QTimer::singleShot(0, this, [window = QPointer<QWidget>(static_cast<QWidget *>(watched))] {
            if (!window || !window->isVisible())
                return;
            const QPoint place = window->pos();
            window->move(place + QPoint(1, 0));
            window->move(place);
        });
    }
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        const auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow() && !isOwnWindow(widget))
            QTimer::singleShot(0, this, [this] { bringToFront(); });
    }
    // When its window is moved, the character goes along, as far as the screen
    // lets it; not while the window manager frames and places a window that
    // is not on the screen yet.
    if (event->type() == QEvent::Move && m_owner && watched == m_owner.data()) {
        const QPoint shift = m_owner->position() - m_ownerPosition;
        m_ownerPosition = m_owner->position();
        if (!shift.isNull() && m_owner->isExposed() && m_move->state() != QAbstractAnimation::Running) {
            m_wanted += shift;
            place();
        }
    }
    // A window closing hands the character back to the window it stood over
    // (a dialog and the window under it may close one after the other).
    if (event->type() == QEvent::Hide && m_owner && watched == m_owner.data()) {
        QList<QPointer<QWindow>> below;
        for (QWindow *window = m_owner->transientParent(); window; window = window->transientParent())
            below.append(window);
        QTimer::singleShot(0, this, [this, below] {
            belongTo(successor(below));
            bringToFront();
        });
    }
    return QObject::eventFilter(watched, event);
}

QWindow *BuiltinCharacter::successor(const QList<QPointer<QWindow>> &below) const
{
    for (QWindow *window : below) {
        if (window && window->isVisible())
            return window;
    }
    const auto open = [this](const QWindow *window) {
        return window && window->isVisible() && !isOwnWindow(window);
    };
    if (QWindow *focus = QGuiApplication::focusWindow(); open(focus))
        return focus;
    const QWindowList windows = QGuiApplication::topLevelWindows();
    const auto found = std::find_if(windows.begin(), windows.end(), open);
    return found == windows.end() ? nullptr : *found;
}

bool BuiltinCharacter::isOwnWindow(const QObject *object) const
{
    return object == m_window.get() || object == m_balloon.get() || object == m_window->windowHandle()
           || object == m_balloon->windowHandle();
}

void BuiltinCharacter::belongTo(QWindow *owner)
{
    if (!owner || owner == m_owner)
        return;
    m_owner = owner;
    m_ownerPosition = owner->position();
}

void BuiltinCharacter::standOver(QWidget *window)
{
    if (!window)
        return;
    // A window about to open gets its window-system window now, to be named.
    window->winId();
    belongTo(window->windowHandle());
    // One about to open is stepped over when it shows (the filter above).
    bringToFront();
}

void BuiltinCharacter::bringToFront()
{
    if (m_window->isVisible())
        m_window->raise();
    if (m_balloon->isVisible())
        m_balloon->raise();
}

BuiltinCharacter::~BuiltinCharacter()
{
    // The windows go before the child objects that drive them.
    m_move->stop();
    m_timer->stop();
}

QWidget *BuiltinCharacter::window() const
{
    return m_window.get();
}

QWidget *BuiltinCharacter::balloon() const
{
    return m_balloon.get();
}

QWindow *BuiltinCharacter::owner() const
{
    return m_owner;
}

QString BuiltinCharacter::balloonText() const
{
    return m_balloon->isVisible() ? m_balloon->text() : QString();
}

QRect BuiltinCharacter::placement() const
{
    return m_window->geometry();
}

void BuiltinCharacter::setPosition(int left, int top)
{
    m_move->stop();
    m_wanted = QPoint(left, top);
    place();
}

void BuiltinCharacter::place()
{
    m_window->move(characterplace::keptInside(QRect(m_wanted, m_window->size()), availableArea(m_wanted)));
    m_balloon->follow(placement());
}

QRect BuiltinCharacter::availableArea(QPoint point) const
{
    const QScreen *screen = QGuiApplication::screenAt(point + m_window->rect().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(m_wanted, m_window->size());
}

void BuiltinCharacter::show()
{
    m_model.show();
    wake();
}

void BuiltinCharacter::hide()
{
    m_model.hide();
    m_balloon->hide();
    wake();
}

bool BuiltinCharacter::visible() const
{
    return m_model.visible();
}

void BuiltinCharacter::stop()
{
    m_model.stop();
    m_voice->stop();
    m_waitingForVoice = 0;
    m_balloon->hide();
}

void BuiltinCharacter::play(const QString &animation)
{
    m_model.play(animation);
    wake();
}

void BuiltinCharacter::speak(const QString &text, const QString &shown)
{
    // The speech may start at once (and wait for its voice), or after what is queued.
    const int id = m_model.speak(text, shown);
    if (id == 0)
        return;
    const CharacterModel::Speech speech = CharacterModel::parseSpeech(text);
    m_voice->prepare(id, speech.text, m_languageId, speech.rate);
    wake();
}

void BuiltinCharacter::moveTo(int x, int y, int milliseconds)
{
    m_move->stop();
    if (m_window->isVisible())
        m_window->raise();
    if (milliseconds == 0) {
        setPosition(x, y);
        return;
    }
    m_wanted = QPoint(x, y);
    const QPoint target = characterplace::keptInside(QRect(m_wanted, m_window->size()), availableArea(m_wanted));
    if (milliseconds < 0) {
        // The character's own pace: about a pixel every two milliseconds.
        const QPoint distance = target - m_window->pos();
        milliseconds = std::clamp(int(std::hypot(distance.x(), distance.y()) * 2), 300, 1500);
    }
    m_move->setDuration(milliseconds);
    m_move->setStartValue(m_window->pos());
    m_move->setEndValue(target);
    m_move->start();
}

void BuiltinCharacter::setLanguageId(int languageId)
{
    m_languageId = languageId;
}

void BuiltinCharacter::setBalloonFont(const QString &fontName, int)
{
    // The balloon draws the text's own letters in any script, so the
    // character set needs no code page here.
    m_balloonFont = balloonFont(fontName);
}

void BuiltinCharacter::tick(int milliseconds)
{
    m_model.advance(milliseconds);
    refresh();
}

void BuiltinCharacter::speechStarted(const CharacterModel::Speech &speech)
{
    if (m_model.visible())
        m_balloon->showText(speech.shown.isEmpty() ? speech.text : speech.shown, m_balloonFont, placement());
    if (!m_voice->play(speech.id))
        m_waitingForVoice = speech.id;
}

void BuiltinCharacter::speechEnded(int id)
{
    if (m_waitingForVoice == id)
        m_waitingForVoice = 0;
    m_balloon->hide();
}

void BuiltinCharacter::voiceReady(int id, int milliseconds)
{
    if (id == m_waitingForVoice) {
        m_waitingForVoice = 0;
        m_voice->play(id);
    }
    // Without audio the balloon keeps the time estimated from the text.
    if (milliseconds > 0)
        m_model.setSpeechLength(id, milliseconds);
}

void BuiltinCharacter::wake()
{
    if (!m_timer->isActive()) {
        m_clock.start();
        m_timer->start();
    }
    refresh();
    // A window opened since may cover the character; whatever it does now must be seen.
    if (m_window->isVisible())
        m_window->raise();
}

void BuiltinCharacter::refresh()
{
    if (m_model.onScreen()) {
        m_window->setPose(m_model.pose());
        // At rest the character changes its pose only now and then.
        const int interval = m_model.resting() ? characteranimations::RestStep : characteranimations::FrameStep;
        if (m_timer->interval() != interval)
            m_timer->setInterval(interval);
        if (!m_window->isVisible()) {
            m_window->show();
            m_window->raise();
        }
    } else {
        if (m_window->isVisible())
            m_window->hide();
        m_balloon->hide();
        // Nothing to draw and nothing to say: the timer may rest.
        if (!m_model.busy())
            m_timer->stop();
    }
}
