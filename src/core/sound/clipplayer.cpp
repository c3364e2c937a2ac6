#include "core/sound/clipplayer.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

#include <algorithm>
#include <cstring>

namespace {

// Silence played after a clip: longer than any output buffer, so that when
// the stream has taken the last of it the clip itself has been heard.
constexpr int TailMilliseconds = 400;

// A clip read from memory (over and over when it repeats), then the silence
// that pushes it out of the stream's buffer, then the end.
class ClipSource final : public QIODevice
{
public:
    ClipSource(const AudioClip &clip, bool repeat, QObject *parent)
        : QIODevice(parent), m_samples(clip.samples), m_repeat(repeat),
          m_tail(clip.format.bytesForDuration(qint64(TailMilliseconds) * 1000)),
          m_silence(clip.format.sampleFormat() == QAudioFormat::UInt8 ? '\x80' : '\0')
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        const qint64 left = m_repeat ? qint64(m_samples.size()) : qint64(m_samples.size()) - m_position + m_tail;
        return QIODevice::bytesAvailable() + left;
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        qint64 written = 0;
        while (written < maxSize) {
            if (m_position == m_samples.size() && m_repeat)
                m_position = 0;
            if (m_position < m_samples.size()) {
                const qint64 count = std::min(maxSize - written, qint64(m_samples.size()) - m_position);
                std::memcpy(data + written, m_samples.constData() + m_position, size_t(count));
                m_position += count;
                written += count;
            } else if (m_tail > 0) {
                const qint64 count = std::min(maxSize - written, m_tail);
                std::memset(data + written, m_silence, size_t(count));
                m_tail -= count;
                written += count;
            } else {
                break;
            }
        }
        return written;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    const QByteArray m_samples;
    const bool m_repeat;
    qint64 m_position = 0;
    qint64 m_tail;
    const char m_silence;
};

} // namespace

ClipPlayer::ClipPlayer(QObject *parent) : QObject(parent) {}

ClipPlayer::~ClipPlayer()
{
    stop();
}

void ClipPlayer::play(const AudioClip &clip, bool repeat)
{
    stop();
    if (clip.isEmpty())
        return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(clip.format))
        return;
    // A fresh stream each time: a stream stopped and started again is not to
    // be trusted with the next clip's start (it lost sounds and came late).
    auto *sink = new QAudioSink(device, clip.format, this);
    auto *source = new ClipSource(clip, repeat, sink);
    connect(sink, &QAudioSink::stateChanged, this, [this, sink, source](QAudio::State state) {
        if (sink != m_sink)
            return;
        // Idle with the source spent: what the stream still holds is the
        // silence after the clip. Idle before that is a moment without data
        // (the program was busy), and the clip goes on.
        if ((state == QAudio::IdleState && source->atEnd()) || state == QAudio::StoppedState)
            stop();
    });
    m_sink = sink;
    sink->start(source);
}

void ClipPlayer::stop()
{
    QAudioSink *sink = std::exchange(m_sink, nullptr);
    if (!sink)
        return;
    sink->disconnect(this);
    sink->stop();
    // It may be reporting its state right now.
    sink->deleteLater();
}
