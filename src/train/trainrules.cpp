/*
 * Holds the plain rules of the train game: finding the asked word and its wagons in the shuffled
 * tables, building those tables from a reseeded generator, the speed levels, and the wagons'
 * places on the sprite with the hit test against them.
 */
#include "train/trainrules.h"

#include "core/quiz/shuffle.h"
#include "core/services.h"
#include "core/settingsstore.h"

#include <cmath>

namespace trainrules {

namespace {

// Offsets within wagon 1's part of the sprite; wagon w is shifted right by WagonPitch times w-1.
constexpr int PictureLeft = 20;
constexpr int PictureTop = 57;
constexpr int PictureWidth = 65;
constexpr int PictureHeight = 50;
// The target takes in the row under the picture too.
constexpr int TargetBottom = PictureTop + PictureHeight;
constexpr int PenLeft = 10;
constexpr int PenTop = 36;

} // namespace

int Questions::asked(int questionNumber) const
{
    return questionNumber >= 1 && questionNumber <= count() ? QuestionOrder.at(questionNumber - 1) : 0;
}

int Questions::wordOn(int word, int wagon) const
{
    return Choices.at(word, wagon);
}

int Questions::rightWagon(int word) const
{
    // Word 0, the answer for a question number outside the range, has no right wagon.
    if (word < 1)
        return 0;
    for (int wagon = 1; wagon <= Wagons; ++wagon) {
        if (Choices.at(word, wagon) == word)
            return wagon;
    }
    return 0;
}

Questions BuildQuestions(int count, RandomSource &random)
{
    Questions questions;
    random.reseed();
    // Position N is never drawn, so the last word stays the last question.
    questions.QuestionOrder = swapShuffled(count, count - 1, random);
    questions.Choices.reset(count);
    random.reseed();
    questions.Choices.fill(random);
    return questions;
}

int ChosenStep(int level)
{
    // Levels 0, 1 and 2 give 2, 4 and 6 pixels per tick; at level 0 a pass from -614 to past 802
    // takes about 708 ticks.
    return 2 * level + 2;
}

int speedLevel(const QString &stored)
{
    // nearbyint follows the current rounding mode, by default halves to even: "1.5" gives 2, "2.5"
    // gives 2 and "0.5" gives 0.
    const double level = std::nearbyint(leadingNumber(stored));
    return level >= 0 && level < SpeedLevels ? int(level) : 0;
}

QRect wagonPicture(int wagon)
{
    return {WagonPitch * (wagon - 1) + PictureLeft, PictureTop, PictureWidth, PictureHeight};
}

QPoint wagonPen(int wagon)
{
    return {WagonPitch * (wagon - 1) + PenLeft, PenTop};
}

int hitWagon(const QPoint &click, const QPoint &train)
{
    // The click in the sprite's own coordinates; the row test is inclusive at both ends, so rows
    // 57 to 107 count.
    const QPoint at = click - train;
    if (at.y() < PictureTop || at.y() > TargetBottom)
        return 0;
    for (int wagon = 1; wagon <= Wagons; ++wagon) {
        const QRect picture = wagonPicture(wagon);
        // Columns are half-open: wagon 1 spans 20..84 and wagon 2 spans 132..196, so a click
        // between two pictures hits nothing.
        if (at.x() >= picture.left() && at.x() < picture.left() + picture.width())
            return wagon;
    }
    return 0;
}

QString wagonText(const QString &word)
{
    if (word.size() <= LongestWagonWord)
        return word;
    // A 20-character word becomes its first 15 characters and three dots, 18 in all.
    return word.left(LongestWagonWord) + QStringLiteral("...");
}

} // namespace trainrules
