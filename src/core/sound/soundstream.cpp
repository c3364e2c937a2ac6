#include "core/sound/soundstream.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QPointer>
#include <QThread>
#include <QTimer>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

// What the sound server holds ahead of the moment heard: a new sound waits
// behind it, so it is short; a stretch this long without the feeding thread
// running is a gap in the sound, so it is not shorter.
constexpr int BufferMs = 60;
// The feeding thread tops the server's buffer up this often, so that it
// stays nearly full whatever the server's own period.
constexpr int FeedMs = 10;
// Silence after the last sound before the stream rests.
constexpr int QuietMs = 2000;
// Without a device, a sound asks for one again no sooner than this.
constexpr int DeviceRetryMs = 5000;
// The feeding thread's nice value where the system lets the program raise
// it: on a busy machine it then runs as soon as it wakes, before the work
// that keeps the cores busy.
constexpr int FeedingNice = -11;

// Lets the calling thread run before ordinary work, where the system allows
// it (as root, or with a nice limit that permits it); it is not an error
// when it does not. Qt's thread priorities do nothing for ordinary threads on Linux.
void raiseThisThread()
{
#ifdef Q_OS_LINUX
    setpriority(PRIO_PROCESS, id_t(gettid()), FeedingNice);
#endif
}

// The stream's format: the mixing rate in 16-bit mono when the device takes
// it (every sound server does), else the device's own format at that rate.
QAudioFormat streamFormat(const QAudioDevice &device)
{
    QAudioFormat format;
    format.setSampleRate(SoundMixer::Rate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (device.isFormatSupported(format))
        return format;
    format = device.preferredFormat();
    format.setSampleRate(SoundMixer::Rate);
    return device.isFormatSupported(format) ? format : QAudioFormat();
}

} // namespace

// Lives on the stream's thread: the audio sink, made there, and the timer
// that keeps it fed from the mixer and lets it rest when all is quiet.
class StreamHost final : public QObject
{
public:
    explicit StreamHost(SoundMixer &mixer) : m_mixer(mixer), m_feed(new QTimer(this))
    {
        m_feed->setTimerType(Qt::PreciseTimer);
        m_feed->setInterval(FeedMs);
        connect(m_feed, &QTimer::timeout, this, &StreamHost::feed);
    }

    // Asks for the default output and opens a stream on it; without one,
    // the next sound asks again, but not before a while has passed.
    void open()
    {
        if (m_sinceDeviceQuery.isValid() && !m_sinceDeviceQuery.hasExpired(DeviceRetryMs)) {
            m_mixer.setResting();
            return;
        }
        m_sinceDeviceQuery.start();
        // The sound server's connection is made here, from this thread, so
        // that the library's own thread for it runs at this thread's priority:
        // the stream can only be fed as fast as that thread takes the server's requests.
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        const QAudioFormat format = device.isNull() ? QAudioFormat() : streamFormat(device);
        if (!format.isValid()) {
            m_mixer.setResting();
            return;
        }
        m_mixer.setOutputFormat(format);
        m_sink = new QAudioSink(device, format, this);
        m_sink->setBufferSize(format.bytesForDuration(qint64(BufferMs) * 1000));
        connect(m_sink, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
            // A stream the server ended (it went away) is opened again by the next sound.
            if (state == QAudio::StoppedState) {
                m_feed->stop();
                m_mixer.setResting();
            }
        });
        start();
    }

    void begin()
    {
        raiseThisThread();
        open();
    }

    void wake()
    {
        if (!m_sink)
            open();
        else if (m_sink->state() == QAudio::SuspendedState) {
            m_sink->resume();
            m_feed->start();
            feed();
        } else if (m_sink->state() == QAudio::StoppedState) {
            start();
        }
    }

    void close()
    {
        m_feed->stop();
        delete m_sink;
        m_sink = nullptr;
        m_output = nullptr;
    }

private:
    void start()
    {
        m_output = m_sink->start();
        if (!m_output) {
            m_mixer.setResting();
            return;
        }
        m_feed->start();
        feed();
    }

    // Fills what the server has room for, so that it always holds the
    // buffer's worth; then rests once the mixer has been quiet long enough.
    void feed()
    {
        const QAudio::State state = m_sink->state();
        if (state != QAudio::ActiveState && state != QAudio::IdleState)
            return;
        const int frameBytes = m_mixer.outputFormat().bytesPerFrame();
        const qsizetype frames = m_sink->bytesFree() / frameBytes;
        if (frames > 0) {
            m_block.resize(frames * frameBytes);
            m_mixer.render(m_block.data(), frames);
            m_output->write(m_block.constData(), m_block.size());
        }
        if (m_mixer.restIfQuiet(qint64(SoundMixer::Rate) * QuietMs / 1000)) {
            m_feed->stop();
            m_sink->suspend();
        }
    }

    SoundMixer &m_mixer;
    QTimer *m_feed;
    QAudioSink *m_sink = nullptr;
    QIODevice *m_output = nullptr;
    QByteArray m_block;
    QElapsedTimer m_sinceDeviceQuery;
};

namespace {

QPointer<SoundStream> &sharedStream()
{
    static QPointer<SoundStream> stream;
    return stream;
}

bool &applicationEnding()
{
    static bool ending = false;
    return ending;
}

} // namespace

SoundStream *SoundStream::shared()
{
    QPointer<SoundStream> &stream = sharedStream();
    if (!stream && !applicationEnding() && QCoreApplication::instance()) {
        stream = new SoundStream;
        // The stream and its thread end with the application, before the
        // sound server's connection does.
        qAddPostRoutine([] {
            applicationEnding() = true;
            delete sharedStream().data();
        });
    }
    return stream;
}

SoundStream::SoundStream()
    : m_mixer(std::make_unique<SoundMixer>()), m_thread(new QThread(this)), m_host(new StreamHost(*m_mixer))
{
    m_thread->setObjectName(QStringLiteral("sound"));
    m_host->moveToThread(m_thread);
}

SoundStream::~SoundStream()
{
    if (m_thread->isRunning()) {
        QMetaObject::invokeMethod(m_host, [this] { m_host->close(); }, Qt::BlockingQueuedConnection);
        m_thread->quit();
        m_thread->wait();
    }
    delete m_host;
}

int SoundStream::addChannel()
{
    return m_mixer->addChannel();
}

void SoundStream::removeChannel(int channel)
{
    m_mixer->removeChannel(channel);
}

void SoundStream::play(int channel, const MixSamples &samples, bool repeat)
{
    const bool wake = m_mixer->play(channel, samples, repeat);
    if (!m_thread->isRunning() && samples && !samples->empty()) {
        // The first sound starts the thread and opens the stream there.
        m_thread->start();
        QMetaObject::invokeMethod(m_host, [host = m_host] { host->begin(); }, Qt::QueuedConnection);
    } else if (wake) {
        QMetaObject::invokeMethod(m_host, [host = m_host] { host->wake(); }, Qt::QueuedConnection);
    }
}

void SoundStream::stop(int channel)
{
    m_mixer->stop(channel);
}
