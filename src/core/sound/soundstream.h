#pragma once

#include "core/sound/soundmixer.h"

#include <QObject>

#include <memory>

class QThread;
class StreamHost;

// The program's one audio output. Every clip player is a channel of one
// mixer, which feeds a single long-lived stream of the system's default
// output: a sound starts by handing its samples to the mixer, with no stream
// to set up at the sound server, no file and no device to ask. The stream
// is opened at the first sound and fed from a thread of its own, so a window
// busy drawing does not hold a sound back; after a quiet while it rests (the
// server stops asking for silence) and the next sound wakes it. Without a
// sound device everything stays silent.
class SoundStream final : public QObject
{
    Q_OBJECT

public:
    // The running program's stream; null before the application is made and
    // once it is being destroyed.
    static SoundStream *shared();

    int addChannel();
    void removeChannel(int channel);
    void play(int channel, const MixSamples &samples, bool repeat);
    void stop(int channel);

private:
    SoundStream();
    ~SoundStream() override;

    std::unique_ptr<SoundMixer> m_mixer;
    QThread *m_thread;
    StreamHost *m_host;
};
