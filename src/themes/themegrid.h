#pragma once

#include "core/ui/twips.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// The layout of the theme grid and the texts of the theme window. Lengths
// are twips (15 to a pixel); themes are numbered from 1 in list order.
namespace themegrid {

inline constexpr int Columns = 7;
inline constexpr int FrameWidth = 1470;
inline constexpr int FrameHeight = 1200;
inline constexpr int ColumnPitch = 1510;
inline constexpr int RowPitch = 1507;
inline constexpr int FirstLeft = 50;
inline constexpr int FirstTop = 20;
inline constexpr int PictureInset = 90;
inline constexpr int PictureWidth = 1305;
inline constexpr int PictureHeight = 1050;
inline constexpr int NameGap = 10;
inline constexpr int NameHeight = 255;
inline constexpr int BottomMargin = 50;
// The viewport that shows the grid, in pixels on the window, and its height in twips.
inline constexpr QRect Viewport(34, 80, 713, 505);
inline constexpr int ViewportHeight = Viewport.height() * TwipsPerPixel;
// The grid is wider than the viewport (11200 twips); the viewport cuts it.
inline constexpr int GridWidth = 11200;
// The scroll track and its thumb, in pixels.
inline constexpr QPoint TrackPosition(773, 74);
inline constexpr QSize TrackSize(15, 514);
inline constexpr QSize ThumbSize(15, 30);

// Theme i's frame, its picture in front of it, and its name below it.
QRect frameRect(int theme);
QRect pictureRect(int theme);
QRect nameRect(int theme);


// The grid's height for `count` themes: the last name's bottom plus a margin,
// and never less than the viewport's height.
int gridHeight(int count, int viewportHeight = ViewportHeight);

// The theme the red frame marks: the stored "Last_Theme" when it names one
// of the `count` tiles, else theme 1.
int markedTheme(const QString &lastTheme, int count);

// The window's title in the primary language.
QString title(const QString &primary);

// The help text (title, carriage return, body) in the primary language.
QString helpText(const QString &primary);

} // namespace themegrid
