#pragma once

#include "core/sound/audioclip.h"

#include <QObject>

class QAudioSink;

// Plays one clip at a time through the system's default audio output: a new
// clip ends the one playing. Each clip gets an output stream of its own, fed
// from memory and followed by a little silence, so that a clip shorter than
// the stream's buffer is still heard whole; the stream closes once the clip
// has played. Without a sound device, or with a format the device cannot
// take, it stays silent.
class ClipPlayer final : public QObject
{
    Q_OBJECT

public:
    explicit ClipPlayer(QObject *parent = nullptr);
    ~ClipPlayer() override;

    // Starts a clip; a repeating clip goes on until stop or the next clip.
    void play(const AudioClip &clip, bool repeat = false);
    void stop();

private:
    QAudioSink *m_sink = nullptr;
};
