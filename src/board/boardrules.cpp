/*
 * Keeps the picture board's rules apart from any widget: the shuffle of card order and choice
 * table, the twip geometry of cards, labels and card area, the popup's flip near the edges, and a
 * blink counter that advances only through tick(). The board window turns the twip rectangles into
 * pixels and passes its own pixel sizes to popupTopLeft.
 */
#include "board/boardrules.h"

#include "core/quiz/choicetable.h"
#include "core/quiz/shuffle.h"

#include "core/services.h"
#include "core/settingsstore.h"

#include <algorithm>
#include <cmath>

namespace boardrules {

void ShuffleCards(int cards, RandomSource &random, QVector<int> &CardOrder, ChoiceTable &table)
{
    random.reseed();
    CardOrder = swapShuffled(cards, random);
    // A negative card count still gives an empty table rather than a negative size.
    table.reset(std::max(cards, 0));
    random.reseed();
    table.fill(random);
}

QRect cardPicture(int card)
{
    // Card 7 lies in column 1, row 1, so its rectangle is (1915, 1795, 1815, 1695); card 1 sits at
    // the origin.
    const int column = (card - 1) % Columns;
    const int row = (card - 1) / Columns;
    return {column * ColumnPitch, row * RowPitch, PictureWidth, PictureHeight};
}

QPoint primaryLabelTopLeft(int card)
{
    return cardPicture(card).topLeft();
}

QPoint secondaryLabelTopLeft(int card, int lineHeight)
{
    const QRect picture = cardPicture(card);
    return {picture.left(), picture.top() + picture.height() - lineHeight};
}

int cardAreaHeight(int cards)
{
    if (cards <= CardsWithoutScrolling)
        return ShortCardAreaHeight;
    // With 21 cards the last one lies in row 4, so the height is 4 * 1795 + 1695 = 8875 twips.
    const QRect last = cardPicture(cards);
    return last.top() + last.height();
}

bool thumbVisible(int cards)
{
    return cards > CardsWithoutScrolling;
}

QPoint popupTopLeft(const PopupFrame &frame)
{
    QPoint at = frame.pictureTopLeft + frame.pointerInElement;
    // cardAreaTop is 0 or negative, so adding it turns the card-area y into a viewport y while the
    // board is scrolled.
    if (frame.cardAreaTop + at.y() + frame.popup.height() > frame.viewportHeight)
        at.ry() -= frame.popup.height();
    if (at.x() + frame.popup.width() > std::min(frame.cardAreaWidth, frame.viewportWidth))
        at.rx() -= frame.popup.width();
    return at;
}

void Blink::start()
{
    m_running = true;
    m_elapsed = 0;
}

void Blink::reset()
{
    m_running = false;
    m_BlinkCount = 0;
}

int Blink::tick(int milliseconds)
{
    if (!m_running)
        return 0;
    int toggles = 0;
    m_elapsed += milliseconds;
    // One long tick can cover several intervals: tick(110) from zero gives two toggles and keeps 8
    // ms. The sixth toggle ends the loop at once, whatever time is left.
    while (m_running && m_elapsed >= Interval) {
        m_elapsed -= Interval;
        ++toggles;
        if (++m_BlinkCount >= Toggles) {
            m_BlinkCount = 0;
            m_running = false;
        }
    }
    return toggles;
}

} // namespace boardrules
