#pragma once

#include "kontura/constants.h"

#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QSizeF>
#include <QWidget>

namespace kontura {

// The inner picture area of a picture button: shows one picture, takes the
// picture's size, and keeps a retained drawing surface (the picture with the
// text drawn on it since the last clearing) that it paints from and that the
// shape is read from. Positions of drawn text are in twips.
class PictureArea final : public QWidget
{
    Q_OBJECT

public:
    explicit PictureArea(QWidget *parent);

    // Shows picture (a null pixmap shows the background and keeps the size),
    // sizes the area to it and clears the drawn text.
    void setPicture(const QPixmap &picture);
    const QPixmap &picture() const { return m_picture; }

    // Removes the drawn text and puts the drawing position at (0, 0).
    void clearText();
    QPointF drawingPosition() const { return m_position; }
    void setDrawingPosition(const QPointF &twips) { m_position = twips; }
    Color textColor() const { return m_textColor; }
    void setTextColor(Color color) { m_textColor = color; }
    // Draws text at the drawing position in the area's font and text colour,
    // leaving the picture visible between the letters.
    void printText(const QString &text);

    float textWidth(const QString &text) const;
    float textHeight(const QString &text) const;
    QSizeF sizeInTwips() const;
    QImage &surface() { return m_surface; }
    // True when the area's own redraws since its last paint account for all
    // of region, which is then no paint request of the host or the window
    // system.
    bool redrawCovers(const QRegion &region) const { return (region - m_ownDirty).isEmpty(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void rebuildSurface();
    void redraw();

    QPixmap m_picture;
    QImage m_surface;
    QPointF m_position;
    Color m_textColor = ColorWindowText;
    // What the area's own redraws have asked to repaint since the last paint.
    QRegion m_ownDirty;
};

} // namespace kontura
