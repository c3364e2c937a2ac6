#pragma once

#include "core/quiz/choicetable.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>

class RandomSource;

// The train game's rules as plain numbers: the questions of a theme, the
// speed levels, the wagons' places on the sprite and the hit test.
namespace trainrules {

inline constexpr int WindowWidth = 800;
// The sprite: four wagons side by side at its left, the locomotive at its right.
inline constexpr int TrainWidth = 614;
inline constexpr int TrainHeight = 149;
inline constexpr int TrainTop = 200;
// Where every train starts: just outside the left edge.
inline constexpr int TrainStart = -TrainWidth;
inline constexpr int Wagons = 4;
inline constexpr int WagonPitch = 112;
inline constexpr int Frames = 4;
// Pixels per tick while the train leaves after a right hit.
inline constexpr int LeavingStep = 15;
inline constexpr int SpeedLevels = 3;
// Longer words are cut to this many characters and "...".
inline constexpr int LongestWagonWord = 15;

// What each question asks and shows. Words are numbered 1..N in the store's
// order; QuestionOrder(n) is the word asked at question n; Choices holds per
// word the words of wagons 1..4, exactly one of them the word itself.
//
// A theme of fewer than five words has too few words for three wrong wagons:
// its questions show the asked word and every other word of the theme once,
// and the remaining wagons stay empty (word 0), which are no targets.
struct Questions
{
    QVector<int> QuestionOrder;
    ChoiceTable Choices;

    int count() const { return int(QuestionOrder.size()); }
    // The word asked at question n (1..N); 0 outside.
    int asked(int questionNumber) const;
    // The word wagon w (1..4) shows when `word` is asked; 0 for an empty wagon.
    int wordOn(int word, int wagon) const;
    // The wagon (1..4) that shows `word` itself when it is asked; 0 outside.
    int rightWagon(int word) const;
};

// The shuffled questions of a theme of `count` words: the theme's last word
// stays the last question and is never a wrong wagon (from five words on).
// The generator is re-seeded before the order and again before the wagons.
Questions BuildQuestions(int count, RandomSource &random);

// Pixels per tick of speed level 0, 1 or 2 (turtle, rabbit, leopard).
int ChosenStep(int level);
// The level a stored "ParSpeed" asks for: its leading number rounded (halves
// to even); anything outside 0..2, and text that is no number, gives 0.
int speedLevel(const QString &stored);

// Wagon w's picture area on the sprite (1..4), also where it is shot.
QRect wagonPicture(int wagon);
// Where wagon w's word is written on the sprite: the top left of its text.
QPoint wagonPen(int wagon);
// The wagon whose target a click at `click` hits on a train whose top left
// corner is at `train`: 1..4, or 0 beside every target. A target spans its
// picture's 65 columns and its rows from 57 to 107 both included.
int hitWagon(const QPoint &click, const QPoint &train);

// A word as a wagon shows it: whole up to 15 characters, else its first 15 and "...".
QString wagonText(const QString &word);

} // namespace trainrules
