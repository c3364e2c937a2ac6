#pragma once

#include "core/character/characterpose.h"

#include <QImage>
#include <QWidget>

// The small window the built-in character stands in: frameless, above other
// windows, shaped to the character's outline so it needs no compositor, and
// never taking the focus from the program's windows nor a click. It stays a
// window the window manager knows (not one that bypasses it), so that it can
// be kept over the program window it belongs to, and go with it.
class CharacterWindow final : public QWidget
{
    Q_OBJECT

public:
    explicit CharacterWindow(QWidget *parent = nullptr);

    void setPose(const CharacterPose &pose);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};
