#pragma once

#include "core/sound/audioclip.h"
#include "core/sound/soundmixer.h"

#include <QObject>
#include <QPointer>

class SoundStream;

// Plays one clip at a time through the system's default audio output: a new
// clip ends the one playing. Each player is a channel of the program's one
// sound stream, so players sound together (the voice over a cue) and a clip
// starts without a stream of its own. Without a sound device, or with a
// format the device cannot take, it stays silent.
class ClipPlayer final : public QObject
{
    Q_OBJECT

public:
    explicit ClipPlayer(QObject *parent = nullptr);
    ~ClipPlayer() override;

    // Starts a clip; a repeating clip goes on until stop or the next clip.
    void play(const AudioClip &clip, bool repeat = false);
    // The same with a clip already made ready for mixing.
    void play(const MixSamples &samples, bool repeat = false);
    void stop();

private:
    QPointer<SoundStream> m_stream;
    int m_channel = 0;
};
