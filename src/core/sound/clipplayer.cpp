#include "core/sound/clipplayer.h"

#include "core/sound/soundstream.h"

ClipPlayer::ClipPlayer(QObject *parent) : QObject(parent), m_stream(SoundStream::shared())
{
    if (m_stream)
        m_channel = m_stream->addChannel();
}

ClipPlayer::~ClipPlayer()
{
    if (m_stream)
        m_stream->removeChannel(m_channel);
}

void ClipPlayer::play(const AudioClip &clip, bool repeat)
{
    play(mixSamples(clip), repeat);
}

void ClipPlayer::play(const MixSamples &samples, bool repeat)
{
    if (m_stream)
        m_stream->play(m_channel, samples, repeat);
}

void ClipPlayer::stop()
{
    if (m_stream)
        m_stream->stop(m_channel);
}
