#pragma once

#include "core/ui/twips.h"

#include <QString>
#include <QVector>

// The rules of the typing drill, apart from its window: how an answer is
// judged, how the options are read from their settings, the time slider's
// arithmetic, the order of the questions in the three repeat modes and the
// countdown of a question.
namespace typingrules {

// The typed text and the answer without their leading and trailing spaces
// (spaces only: any other character is part of the answer).
QString withoutOuterSpaces(const QString &text);

// An answer that is nothing but spaces (and pasted control characters);
// Enter on it only beeps while the time limit is off.
bool isBlankAnswer(const QString &typed);

// Whether the typed text is the answer. The learner types real letters into
// a field of the learning language's character set; control characters are
// dropped and typographic apostrophes read as "'" (typedtext::cleaned). The
// stored answer is read as the learner sees it, and both are compared without
// their outer spaces and without regard to case (Cyrillic and accented
// letters included), letter for letter. Inner spaces, punctuation and accents
// must match, except that "е" may be typed for "ё", as Russian readers write.
// Letters that the language's code page cannot hold never match, even where
// their stored form would (Cyrillic "й" typed for the French "é").
bool isRightAnswer(const QString &typed, const QString &storedAnswer, int charset);

// How the drill repeats its words.
enum class RepeatMode {
    OnlyOnce = 1,             // every word once
    AllUntilAllFound = 2,     // whole passes until a pass without a mistake
    UnfoundUntilAllFound = 3, // only the words not found yet, until all are found
};

// "TypingOption": its leading number; anything outside 1 to 3 gives mode 1.
RepeatMode repeatModeFromSetting(const QString &value);
// "ShowAnswer" and "TimeLimit": on only when the value reads as 1.
bool switchFromSetting(const QString &value);
// How a switch is written back: "1" on, "0" off.
QString switchSetting(bool on);

// The time slider, in twips (15 to a pixel). The thumb's left edge moves from
// 0 to MaxBarPos; each 142 twips add a second to the limit, from 5 s at the
// left end to 20 s at the right.
inline constexpr int TwipsPerSecond = 142;
inline constexpr int MaxBarPos = 2130;
inline constexpr int TrackWidth = 2265;
inline constexpr int ThumbWidth = 135;
inline constexpr int ShortestLimit = 5;
inline constexpr int LongestLimit = 20;

// Where a mouse down in the track at x puts the thumb: x, at most MaxBarPos,
// never left of the track.
int barPosForClick(double x);
// The thumb dragged by a pointer `offset` twips right of its left edge
// (negative to the left of it), held on the track.
int barPosForDrag(int barPos, int offset);
// The limit for a place on the track: floor(x / 142) + 5, held to 5 to 20 s.
int limitSeconds(double x);
// What the limit label shows: "12 sec".
QString limitCaption(int seconds);
// A "TimeKol" value as a place on the track: its leading number, held
// between the track's two ends (a stored value may be anything).
double trackPlaceFromSetting(const QString &value);

// One drill, from Start to its end: the order of the questions, which
// positions have been answered right, the counters, and the position asked
// next. Positions and word numbers count from 1.
class TypingDrill
{
public:
    // What follows an answer.
    enum class Next { Question, End };

    // A new drill over `order` (order[k - 1] is the word at position k).
    void start(const QVector<int> &order, RepeatMode mode);

    int count() const { return int(m_order.size()); }
    int position() const { return m_position; }
    // The word number at the current position.
    int word() const;
    int rightCount() const { return m_right; }
    int wrongCount() const { return m_wrong; }
    RepeatMode mode() const { return m_mode; }
    bool found(int position) const;
    // Every position's latest answer was right.
    bool allFound() const;

    // Records the answer at the current position and moves on: Question
    // when position() now holds the next question, End when the drill is over.
    Next answer(bool right);

private:
    Next endOfPass();
    // The first position from `from` on whose latest answer was not right; 0 when none.
    int firstUnfound(int from) const;

    QVector<int> m_order;
    QVector<bool> m_found;
    RepeatMode m_mode = RepeatMode::OnlyOnce;
    int m_position = 0;
    int m_right = 0;
    int m_wrong = 0;
};

// The countdown of one question: the seconds left of its limit, one taken
// at each tick of the window's one-second timer.
class Countdown
{
public:
    struct Tick
    {
        int used = 0;         // seconds used so far, what the bar shows
        bool expired = false; // no time left: the answer is judged as typed
    };

    void start(int limitSeconds);
    void stop() { m_running = false; }
    bool running() const { return m_running; }
    int limit() const { return m_limit; }
    int left() const { return m_left; }

    // One second passes; a countdown that has stopped does nothing.
    Tick tick();

private:
    int m_limit = 0;
    int m_left = 0;
    bool m_running = false;
};

} // namespace typingrules
