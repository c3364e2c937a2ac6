#pragma once

#include <QFont>
#include <QPainterPath>
#include <QString>
#include <QWidget>

// The character's speech balloon: a frameless window above other windows,
// shaped as a rounded cloud with a tail that points at the character's face.
class CharacterBalloon final : public QWidget
{
    Q_OBJECT

public:
    explicit CharacterBalloon(QWidget *parent = nullptr);

    // Shows a text beside the character's window (given in screen pixels),
    // on its left where there is room, else on its right.
    void showText(const QString &text, const QFont &font, const QRect &character);
    // Follows the character when it moves.
    void follow(const QRect &character);
    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void layOut(const QRect &character);

    QString m_text;
    QFont m_font;
    QRectF m_body;
    QPainterPath m_outline;
    QPainterPath m_inner;
};
