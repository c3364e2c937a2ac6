#include "core/character/charactervoice.h"

#include "core/afterfirstpaint.h"
#include "core/character/charactermodel.h"
#include "core/sound/clipplayer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMutex>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <espeak-ng/speak_lib.h>

#include <algorithm>

namespace {

// Without a window that paints (a program without one, a test), speech waits
// no longer than this for the speech engine to start.
constexpr int LongestHoldMs = 500;

QMutex &engineLock()
{
    static QMutex lock;
    return lock;
}

// Collects the samples espeak-ng hands over into the buffer of the running synthesis.
int collect(short *samples, int count, espeak_EVENT *events)
{
    if (samples && count > 0 && events && events->user_data) {
        auto *target = static_cast<QByteArray *>(events->user_data);
        target->append(reinterpret_cast<const char *>(samples), qsizetype(count) * qsizetype(sizeof(short)));
    }
    return 0;
}

// Starts the engine once; its sample rate, or 0 when it cannot run here.
int engineSampleRate()
{
    static const int rate = [] {
        const int result = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (result <= 0)
            return 0;
        espeak_SetSynthCallback(collect);
        return result;
    }();
    return rate;
}

} // namespace

int SpeechAudio::milliseconds() const
{
    if (sampleRate <= 0)
        return 0;
    return int(qint64(samples.size() / 2) * 1000 / sampleRate);
}

CharacterVoice::CharacterVoice(QObject *parent)
    : QObject(parent), m_thread(new QThread(this)), m_worker(new QObject), m_player(new ClipPlayer(this))
{
    // The worker lives on the synthesis thread, so it cannot have a parent
    // here; the thread deletes it when it finishes.
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    afterFirstPaint(this, [this] { begin(); });
}

CharacterVoice::~CharacterVoice()
{
    m_generation++;
    if (!m_thread->isRunning() && !m_thread->isFinished()) {
        // Never started: the worker and the speech posted to it go here.
        delete m_worker;
        return;
    }
    m_thread->quit();
    m_thread->wait();
}

void CharacterVoice::begin()
{
    if (m_thread->isRunning() || m_thread->isFinished())
        return;
    m_thread->start(QThread::LowPriority);
}

QString CharacterVoice::voiceName(int languageId)
{
    switch (languageId) {
    case 1036:
        return QStringLiteral("fr");
    case 1031:
        return QStringLiteral("de");
    case 3082:
        return QStringLiteral("es");
    case 1049:
        return QStringLiteral("ru");
    default:
        return QStringLiteral("en");
    }
}

SpeechAudio CharacterVoice::synthesise(const QString &text, int languageId, int rate)
{
    QMutexLocker locker(&engineLock());
    SpeechAudio audio;
    const int sampleRate = engineSampleRate();
    if (sampleRate <= 0 || text.trimmed().isEmpty())
        return audio;
    if (espeak_SetVoiceByName(voiceName(languageId).toUtf8().constData()) != EE_OK)
        return audio;
    const int wordsPerMinute = std::clamp(rate, CharacterModel::MinimumRate, CharacterModel::MaximumRate);
    espeak_SetParameter(espeakRATE, wordsPerMinute, 0);
    const QByteArray utf8 = text.toUtf8();
    QByteArray samples;
    const espeak_ERROR result = espeak_Synth(utf8.constData(), size_t(utf8.size() + 1), 0, POS_CHARACTER, 0,
                                             espeakCHARS_UTF8, nullptr, &samples);
    if (result != EE_OK)
        return audio;
    audio.samples = samples;
    audio.sampleRate = sampleRate;
    return audio;
}

void CharacterVoice::prepare(int id, const QString &text, int languageId, int rate)
{
    const int generation = m_generation;
    QMetaObject::invokeMethod(
        m_worker,
        [this, generation, id, text, languageId, rate] {
            // Speech dropped by a stop meanwhile is not made at all.
            if (generation != m_generation)
                return;
            const SpeechAudio audio = synthesise(text, languageId, rate);
            QMetaObject::invokeMethod(
                this, [this, generation, id, audio] { receive(generation, id, audio); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    // Until the engine runs, the request waits in the worker's queue.
    if (!m_thread->isRunning() && !m_holding) {
        m_holding = true;
        QTimer::singleShot(LongestHoldMs, this, &CharacterVoice::begin);
    }
}

void CharacterVoice::receive(int generation, int id, const SpeechAudio &audio)
{
    if (generation != m_generation)
        return;
    m_audio.insert(id, audio);
    emit ready(id, audio.milliseconds());
}

bool CharacterVoice::play(int id)
{
    const auto found = m_audio.constFind(id);
    if (found == m_audio.cend())
        return false;
    const SpeechAudio audio = *found;
    m_audio.remove(id);
    AudioClip clip;
    if (!audio.samples.isEmpty()) {
        clip.format.setSampleRate(audio.sampleRate);
        clip.format.setChannelCount(1);
        clip.format.setSampleFormat(QAudioFormat::Int16);
        clip.samples = audio.samples;
    }
    // Empty audio still ends the speech before.
    m_player->play(clip);
    return true;
}

void CharacterVoice::stop()
{
    m_generation++;
    m_audio.clear();
    m_player->stop();
}
