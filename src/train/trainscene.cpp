/*
 * Keeps the train game's images: the background and the buffer at the scene size, four bare
 * animation frames, and working copies of those frames. drawWagon and drawFace paint the current
 * question's words, pictures and faces into the working copies, and clearFrames copies the bare
 * frames back before the next question is painted. moveTrain restores the background over the
 * union of the old and new train rectangles, lays the chosen frame on top and returns that union
 * for the view to repaint.
 */
#include "train/trainscene.h"

#include "train/trainrules.h"

#include "core/programfolder.h"

#include <QPainter>

#include <algorithm>

using namespace trainrules;

namespace {

const QSize SceneSize(WindowWidth, 600);
const QSize SpriteSize(TrainWidth, TrainHeight);
const QColor WordColour(255, 255, 255);

QImage sized(const QImage &picture, const QSize &size, QImage::Format format, const QColor &fill)
{
    // Only an exact size match keeps the picture; a missing or wrongly sized one becomes a plain
    // image in the fill colour.
    if (picture.size() == size)
        return picture.convertToFormat(format);
    QImage plain(size, format);
    plain.fill(fill);
    return plain;
}

} // namespace

TrainScene::Pictures TrainScene::programPictures()
{
    Pictures pictures;
    pictures.background = programPicture(QStringLiteral("train_background")).toImage();
    for (int f = 0; f < Frames; ++f)
        pictures.frames[f] = programPicture(QStringLiteral("train_frame%1").arg(f)).toImage();
    pictures.smile = programPicture(QStringLiteral("train_smile")).toImage();
    pictures.sad = programPicture(QStringLiteral("train_sad")).toImage();
    return pictures;
}

TrainScene::TrainScene(const Pictures &pictures)
    : m_background(sized(pictures.background, SceneSize, QImage::Format_RGB32, QColor(0x5E, 0xBE, 0xF2)))
    , m_buffer(m_background.copy())
    , m_smile(pictures.smile.convertToFormat(QImage::Format_ARGB32_Premultiplied))
    , m_sad(pictures.sad.convertToFormat(QImage::Format_ARGB32_Premultiplied))
{
    for (int f = 0; f < Frames; ++f) {
        m_bareFrames[f] = sized(pictures.frames[f], SpriteSize, QImage::Format_ARGB32_Premultiplied,
                                Qt::transparent);
    }
    // The working frames start as copies of the bare ones.
    clearFrames();
}

void TrainScene::clearFrames()
{
    m_frames = m_bareFrames;
}

void TrainScene::drawIntoFrames(const QRect &target, const QImage &picture)
{
    if (picture.isNull())
        return;
    // Scaled once, then laid into every frame.
    const QImage scaled = picture.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (QImage &frame : m_frames) {
        QPainter painter(&frame);
        painter.drawImage(target.topLeft(), scaled);
    }
}

void TrainScene::drawWagon(int wagon, const QImage &picture, const QString &word, const QFont &font)
{
    if (wagon < 1 || wagon > Wagons)
        return;
    drawIntoFrames(wagonPicture(wagon), picture);
    // A wagon with no word still gets its picture.
    if (word.isEmpty())
        return;
    const QPoint pen = wagonPen(wagon);
    // The pen is the top left of the text, which may run on over the next wagon.
    const QRect line(pen, QSize(TrainWidth - pen.x(), TrainHeight - pen.y()));
    for (QImage &frame : m_frames) {
        QPainter painter(&frame);
        painter.setFont(font);
        painter.setPen(WordColour);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, wagonText(word));
    }
}

void TrainScene::drawFace(int wagon, bool smile)
{
    if (wagon >= 1 && wagon <= Wagons)
        drawIntoFrames(wagonPicture(wagon), smile ? m_smile : m_sad);
}

QRect TrainScene::moveTrain(const QPoint &topLeft, int frame)
{
    const QRect now(topLeft, SpriteSize);
    // On the first call the old rectangle is empty, so only the new one counts; a train at its
    // start, -614, lies wholly left of the buffer, leaves nothing to draw and still records its
    // place.
    const QRect changed = (m_train.isEmpty() ? now : now.united(m_train)) & m_buffer.rect();
    m_train = now;
    if (changed.isEmpty())
        return {};
    QPainter painter(&m_buffer);
    // Source mode copies the background pixels as they are, erasing the old train even where the
    // background has transparency.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(changed.topLeft(), m_background, changed);
    // Over the restored background the frame's transparent parts let the sky show through.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // A frame number outside 0..3 draws the nearest valid frame.
    painter.drawImage(topLeft, m_frames.at(std::clamp(frame, 0, Frames - 1)));
    return changed;
}
