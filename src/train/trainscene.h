#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>

// The train game's drawing surfaces, apart from any widget: the background
// with its cloud (picBG), the back buffer that the window shows (picBuf) and
// the four animation frames of the train (imgpar) that carry the current
// question's words, pictures and faces.
//
// The frames are pictures with transparency; laying one over the restored
// background gives what a mask and a sprite give. The buffer always holds
// the background with the train where it was last drawn, so any part of the
// window can be painted from it.
class TrainScene
{
public:
    struct Pictures
    {
        QImage background;                // 800 x 600
        std::array<QImage, 4> frames;     // 614 x 149 each, transparent around the train
        QImage smile;                     // the face of a right hit
        QImage sad;                       // the face of a wrong hit
    };
    // The program's own pictures of the scene.
    static Pictures programPictures();

    // Missing pictures are replaced by plain ones of the right size.
    explicit TrainScene(const Pictures &pictures);

    // Every frame back to its bare train: the last question's words,
    // pictures and faces are gone.
    void clearFrames();
    // Wagon w (1..4) shows a picture in its window and a word above it, in all four frames.
    void drawWagon(int wagon, const QImage &picture, const QString &word, const QFont &font);
    // The smiling or the sad face over wagon w's picture, in all four frames.
    void drawFace(int wagon, bool smile);
    // Draws frame f of the train with its top left corner at `topLeft` into
    // the buffer, where the train stood before restored from the background.
    // Returns the part of the window that changed.
    QRect moveTrain(const QPoint &topLeft, int frame);

    const QImage &background() const { return m_background; }
    const QImage &buffer() const { return m_buffer; }
    const QImage &frame(int f) const { return m_frames.at(f); }

private:
    void drawIntoFrames(const QRect &target, const QImage &picture);

    QImage m_background;
    QImage m_buffer;
    std::array<QImage, 4> m_bareFrames;
    std::array<QImage, 4> m_frames;
    QImage m_smile;
    QImage m_sad;
    QRect m_train; // where the train stands in the buffer; empty before the first draw
};
