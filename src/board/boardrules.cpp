#include "boardrules.h"

#include "choicetable.h"

#include "core/services.h"
#include "core/settingsstore.h"

#include <algorithm>
#include <cmath>

namespace boardrules {

namespace {

bool evenSpan(double secondsSinceMidnight)
{
    return std::fmod(std::floor(secondsSinceMidnight / 2), 2.0) == 0;
}

} // namespace

int pixels(double twips)
{
    return int(std::lround(twips / TwipsPerPixel));
}

QRect pixels(const QRect &twips)
{
    const int left = pixels(twips.left());
    const int top = pixels(twips.top());
    return {left, top, pixels(twips.left() + twips.width()) - left, pixels(twips.top() + twips.height()) - top};
}

void ShuffleCards(int cards, RandomSource &random, QVector<qint16> &CardOrder, ChoiceTable &table)
{
    cards = std::max(cards, 0);
    CardOrder.resize(cards);
    for (int i = 0; i < cards; ++i)
        CardOrder[i] = qint16(i + 1);
    random.reseed();
    for (int swap = 0; swap < cards; ++swap) {
        const int a = std::clamp(int(std::floor(random.next() * cards)), 0, cards - 1);
        const int b = std::clamp(int(std::floor(random.next() * cards)), 0, cards - 1);
        std::swap(CardOrder[a], CardOrder[b]);
    }
    table.reset(cards);
    random.reseed();
    table.fill(random);
}

QRect cardPicture(int card)
{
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
    if (frame.cardAreaTop + at.y() + frame.popup.height() > frame.viewportHeight)
        at.ry() -= frame.popup.height();
    if (at.x() + frame.popup.width() > std::min(frame.cardAreaWidth, frame.viewportWidth))
        at.rx() -= frame.popup.width();
    return at;
}

QString nextCount(const QString &counter)
{
    return QString::number(qlonglong(leadingNumber(counter)) + 1);
}

QString rightAnimation(double secondsSinceMidnight)
{
    return evenSpan(secondsSinceMidnight) ? QStringLiteral("Congratulate_2") : QStringLiteral("Congratulate");
}

QString wrongAnimation(double secondsSinceMidnight)
{
    return evenSpan(secondsSinceMidnight) ? QStringLiteral("Decline") : QStringLiteral("Surprised");
}

} // namespace boardrules
