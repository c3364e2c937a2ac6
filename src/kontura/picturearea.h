#pragma once

#include "kontura/constants.h"

#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QSizeF>
#include <QWidget>

class QPainter;

namespace kontura {

// The inner picture area of a picture button: shows one picture, takes the
// picture's size, and keeps a retained drawing surface (the picture with the
// text drawn on it since the last clearing) that it paints from and that the
// shape is read from. Positions of drawn text are in twips. While it has the
// keyboard focus a ring along its outline is painted over the surface (not
// into it, so the shape does not change).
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
    // True when the surface holds the picture with nothing drawn on it but
    // text, printed once in color since the last clearing (an empty text:
    // nothing printed), and the text colour is color: drawing that caption
    // again would change nothing.
    bool shows(const QString &text, Color color) const;

    float textWidth(const QString &text) const;
    float textHeight(const QString &text) const;
    QSizeF sizeInTwips() const;
    const QImage &surface() const { return m_surface; }
    // The surface for a host to draw on: from then on the area no longer
    // knows what the surface shows, and the next clearing rebuilds it.
    QImage &surfaceForDrawing()
    {
        m_drawn = Drawn::Unknown;
        return m_surface;
    }
    // True when the area's own redraws since its last paint account for all
    // of region, which is then no paint request of the host or the window
    // system.
    bool redrawCovers(const QRegion &region) const { return (region - m_ownDirty).isEmpty(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void paintFocusRing(QPainter &painter) const;
    void rebuildSurface();
    void redraw();

    QPixmap m_picture;
    QImage m_surface;
    QPointF m_position;
    Color m_textColor = ColorWindowText;
    // What the area's own redraws have asked to repaint since the last paint.
    QRegion m_ownDirty;
    // What the surface holds over the picture since it was last rebuilt.
    enum class Drawn { Nothing, OneText, Unknown };
    Drawn m_drawn = Drawn::Nothing;
    QString m_drawnText;
    Color m_drawnColor = 0;
};

} // namespace kontura
