#include "core/characterplace.h"

#include <QWidget>

#include <algorithm>

namespace characterplace {
namespace {

// The window the character's places are given on.
constexpr QSize Stage(800, 600);

int keptInside(int start, int length, int areaStart, int areaLength)
{
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

} // namespace

QPoint over(const QRect &window, QPoint place)
{
    QRect stage(QPoint(), Stage);
    stage.moveCenter(window.center());
    return stage.topLeft() + place;
}

QPoint over(const QWidget &window, QPoint place)
{
    return over(window.geometry(), place);
}

QPoint keptInside(const QRect &wanted, const QRect &area)
{
    return {keptInside(wanted.left(), wanted.width(), area.left(), area.width()),
            keptInside(wanted.top(), wanted.height(), area.top(), area.height())};
}

} // namespace characterplace
