#pragma once

#include "core/sound/audioclip.h"

#include <QAudioFormat>
#include <QMutex>

#include <memory>
#include <vector>

// A sound made ready for mixing: mono samples from -1 to 1 at the mixing
// rate, shared by every play of it. Null or empty is silence.
using MixSamples = std::shared_ptr<const std::vector<float>>;

// The samples of a clip at the mixing rate, its channels averaged; empty for
// an empty clip.
MixSamples mixSamples(const AudioClip &clip);

// Mixes the program's sounds into one endless stream for one audio output.
// Each channel plays one sound at a time: a new sound ends the one before
// (with a few milliseconds of fade, so that nothing clicks), and a repeating
// sound goes on until it is stopped or replaced. The stream never runs dry:
// without a sound it is silence, so the output never has to be started
// again for the next sound, which is heard as soon as the samples already
// handed to the output have played. Channels are changed from any thread
// while the output renders the stream on its own.
class SoundMixer final
{
public:
    static constexpr int Rate = 44100;

    // The format the stream is read in: Rate, any channel count (the sound
    // is the same in each), 8-, 16-, 32-bit integer or float samples.
    void setOutputFormat(const QAudioFormat &format);
    QAudioFormat outputFormat() const;

    int addChannel();
    void removeChannel(int channel);
    // Starts a sound on a channel; null samples only end the sound before.
    // True when the output was resting and must be woken for the sound.
    bool play(int channel, const MixSamples &samples, bool repeat);
    void stop(int channel);

    // Frames read in a row without any sound, 0 while a sound plays.
    qint64 quietFrames() const;
    // The output's rest, decided and reported under one lock so that a sound
    // started meanwhile is never left unheard: it rests once the stream has
    // been quiet for `frames` (true), or when it stopped for any reason.
    bool restIfQuiet(qint64 frames);
    void setResting();

    // Writes the next `frames` of the stream in the output format; none
    // before the format is set.
    qsizetype render(char *data, qsizetype frames);

private:
    struct Voice
    {
        MixSamples samples;
        qsizetype position = 0;
        bool repeat = false;
        int fadeLeft = 0; // frames left of the fade-out of a replaced sound

        bool playing() const { return samples && position < qsizetype(samples->size()); }
        float next();
    };
    struct Channel
    {
        int id = 0;
        Voice current;
        Voice fading;
    };

    Channel *channel(int id);
    void mix(float *mixed, qsizetype frames);

    mutable QMutex m_lock;
    QAudioFormat m_format;
    std::vector<Channel> m_channels;
    int m_nextId = 1;
    qint64 m_quietFrames = 0;
    bool m_resting = false;
    std::vector<float> m_mixed;
};
