#include "core/character/characterbuiltin.h"

#include <QCoreApplication>
#include <QEvent>

#include "core/character/characterballoon.h"
#include "core/character/charactervoice.h"
#include "core/character/characterwindow.h"

#include <QPropertyAnimation>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr int FrameInterval = 40;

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

    m_timer->setInterval(FrameInterval);
    connect(m_timer, &QTimer::timeout, this, [this] {
        const qint64 elapsed = m_clock.restart();
        tick(int(std::clamp<qint64>(elapsed, 1, 200)));
    });
    m_move->setEasingCurve(QEasingCurve::InOutSine);
    connect(m_move, &QPropertyAnimation::valueChanged, this, [this] { m_balloon->follow(placement()); });
    // Without a window manager "stay on top" is not kept: each window the
    // program opens would cover the character, so it steps in front again.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

bool BuiltinCharacter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        const auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow() && widget != m_window.get() && widget != m_balloon.get()) {
            QTimer::singleShot(0, this, [this] {
                if (m_window->isVisible())
                    m_window->raise();
                if (m_balloon->isVisible())
                    m_balloon->raise();
            });
        }
    }
    return QObject::eventFilter(watched, event);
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
    m_window->move(left, top);
    m_balloon->follow(placement());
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
    const QPoint target(x, y);
    if (milliseconds == 0) {
        setPosition(x, y);
        return;
    }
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
