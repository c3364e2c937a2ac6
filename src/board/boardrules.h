#pragma once

#include "core/ui/twips.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

class ChoiceTable;
class RandomSource;

// The rules of the picture board, apart from its window: the card order, the
// card grid, where the choice popup opens, the counters and the character's
// reactions.
namespace boardrules {

// Lengths of the board are kept in twips, as the board is laid out.
inline constexpr int Columns = 5;
inline constexpr int PictureWidth = 1815;  // 121 px
inline constexpr int PictureHeight = 1695; // 113 px
inline constexpr int ColumnPitch = 1915;
inline constexpr int RowPitch = 1795;
// One line of the card labels' font: where the secondary word sits over the picture's bottom edge.
inline constexpr int LabelLineHeight = 210;
// Up to this many cards fit the viewport: no thumb, a fixed card area height.
inline constexpr int CardsWithoutScrolling = 20;
inline constexpr int ShortCardAreaHeight = 7200; // 480 px
inline constexpr int CardAreaWidth = 10000;      // 666 2/3 px, wider than the viewport

// Card order, N random transpositions of 1..N after a re-seed, then the choice
// table after another re-seed. CardOrder[i - 1] is the word row of card i.
void ShuffleCards(int cards, RandomSource &random, QVector<int> &CardOrder, ChoiceTable &table);

// Where card i (1-based) lies in the card area, in twips: five to a row.
QRect cardPicture(int card);
// The primary word over the picture's top edge; the secondary word with its
// first line over the bottom edge (lineHeight: the label's height then).
QPoint primaryLabelTopLeft(int card);
QPoint secondaryLabelTopLeft(int card, int lineHeight = LabelLineHeight);
// The card area's height in twips: down to the last picture's bottom, or the
// fixed height while no scrolling is needed.
int cardAreaHeight(int cards);
bool thumbVisible(int cards);

// Where the choice popup opens, in card area pixels: at the pointer (the
// picture's corner plus the pointer's place inside the element clicked),
// upwards when it would run below the viewport, leftwards when it would run
// past the right edge of the card area or of the narrower viewport (where the
// popup's right part would be cut off).
struct PopupFrame
{
    QPoint pictureTopLeft;   // in the card area
    QPoint pointerInElement; // inside the picture or one of its labels
    int cardAreaTop = 0;     // 0 or negative when scrolled
    int viewportHeight = 0;
    int viewportWidth = 0;
    int cardAreaWidth = 0;
    QSize popup;
};
QPoint popupTopLeft(const PopupFrame &frame);

// The wrong-answer blink: the card's picture toggles once an interval, six
// times, so that it ends shown; clicks on cards wait meanwhile. Time passes
// only through tick(), so the board's timer (or a test) drives it.
class Blink
{
public:
    static constexpr int Interval = 51; // ms
    static constexpr int Toggles = 6;

    // Runs on from the count it has; the next toggle is one interval away.
    void start();
    // Halts without forgetting the count (a closing board).
    void stop() { m_running = false; }
    // Halts and forgets the count (a restart deals the cards anew).
    void reset();
    bool running() const { return m_running; }
    // Lets time pass; returns how often the picture toggles meanwhile.
    int tick(int milliseconds);

private:
    bool m_running = false;
    int m_BlinkCount = 0;
    int m_elapsed = 0;
};

} // namespace boardrules
