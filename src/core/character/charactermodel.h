#pragma once

#include "core/character/characterpose.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <functional>

// What the built-in character does, without a window: a queue of animations
// and speech run one after the other, the show and hide motions and the
// current pose. Time passes only through advance(), so a timer (or a test)
// drives it.
class CharacterModel
{
public:
    struct Speech
    {
        int id = 0;
        QString text; // without the rate tag
        int rate = DefaultRate;
        QString shown; // what the balloon shows; empty: the text
    };

    static constexpr int DefaultRate = 150; // words a minute
    static constexpr int MinimumRate = 80;
    static constexpr int MaximumRate = 450;
    // The balloon stays this long after the voice has finished.
    static constexpr int Linger = 700;

    // Splits a leading "\Spd=N\" tag off the text; the rate is clamped to the
    // voice's range, and without a tag the default rate applies.
    static Speech parseSpeech(const QString &text);
    // How long a text takes to say and read at a rate, when the voice cannot tell.
    static int estimatedLength(const QString &text, int rate);

    void show();
    void hide();
    bool visible() const { return m_visible; }
    // True while the character's window must be on screen: shown, or still vanishing.
    bool onScreen() const;

    // Drops everything queued, and the running animation or speech.
    void stop();
    // Queues a named animation; a name the character does not know is ignored.
    void play(const QString &animation);
    // Queues speech, with the text its balloon shows when that differs;
    // returns its id, 0 when nothing is left to say.
    int speak(const QString &text, const QString &shown = QString());
    // The voice knows how long a queued or running speech sounds.
    void setSpeechLength(int id, int milliseconds);

    void advance(int milliseconds);

    CharacterPose pose() const;
    // The speech running now, if any (its balloon shows).
    const Speech *currentSpeech() const;
    // The running item and the queue, as "Greet" or "speak Hello", for a look inside.
    QStringList pending() const;
    bool busy() const { return m_current.has_value() || !m_queue.empty(); }
    // Only the slow rest loop moves the character now.
    bool resting() const { return !busy() && m_transition == Transition::None; }

    // Called when a speech starts and when it ends or is dropped.
    std::function<void(const Speech &)> speechStarted;
    std::function<void(int id)> speechEnded;

private:
    struct Item
    {
        QString animation; // empty for speech
        Speech speech;
        int length = 0;
        int elapsed = 0;
    };
    enum class Transition { None, Appearing, Vanishing };

    void startNext();
    // Drops the running item; a speech reports its end.
    void endCurrent();

    bool m_visible = false;
    Transition m_transition = Transition::None;
    int m_transitionElapsed = 0;
    int m_clock = 0;
    int m_nextSpeechId = 1;
    std::optional<Item> m_current;
    std::deque<Item> m_queue;
};
