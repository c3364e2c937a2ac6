#pragma once

#include <QWidget>

class TrainScene;

// The game window's picture: shows the scene's buffer, the whole window at
// once when it is exposed and only the train's strip at each tick. It lets
// the mouse through to the window, which takes the shots.
class TrainView final : public QWidget
{
    Q_OBJECT

public:
    TrainView(const TrainScene &scene, QWidget *parent);

    // Shows the part of the buffer that a tick changed.
    void showStrip(const QRect &strip);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const TrainScene &m_scene;
};
