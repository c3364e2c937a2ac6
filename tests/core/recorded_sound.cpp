// Sound and speech as a listener hears them: the program's real cue output
// and the built-in character's voice play into a PulseAudio null sink, its
// monitor is recorded, and every request must be found in the recording
// (the longer cues heard to their end; "Silent" as the end of the train).
// Runs under tests/support/with-pulseaudio.sh, which starts the server.

#include "core/character/characterloader.h"
#include "core/character/speakingcharacter.h"
#include "core/sound/audioclip.h"
#include "core/sound/playcue.h"
#include "core/sound/qtsoundoutput.h"
#include "core/sound/speakword.h"
#include "fixture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr int RecordingRate = 16000;
constexpr int HopSamples = RecordingRate / 200; // 5 ms
constexpr double HopMs = 5.0;
// Loudness (root mean square, full scale 1) above which a hop is heard; the
// null sink gives exact zeros when nothing plays.
constexpr double Audible = 0.003;
// A sound has ended when at least this much silence follows it up to the next request.
constexpr int EndingSilenceHops = 20;

// The default output's monitor, recorded by parec with the time each sample was captured.
class MonitorRecording
{
public:
    explicit MonitorRecording(const QElapsedTimer &clock) : m_clock(clock)
    {
        QObject::connect(&m_parec, &QProcess::readyReadStandardOutput, [this] { collect(); });
    }

    bool start()
    {
        m_parec.start(u"parec"_s, {u"--device=rec.monitor"_s, u"--raw"_s, u"--format=s16le"_s,
                                   u"--rate=%1"_s.arg(RecordingRate), u"--channels=1"_s,
                                   u"--latency-msec=5"_s});
        return m_parec.waitForStarted(5000);
    }

    void finish()
    {
        collect();
        m_parec.terminate();
        m_parec.waitForFinished(5000);
    }

    // Loudness of each 5 ms hop, and the clock time of the first sample.
    QVector<double> hops() const
    {
        QVector<double> levels;
        const auto *samples = reinterpret_cast<const qint16 *>(m_data.constData());
        const qsizetype count = m_data.size() / 2;
        for (qsizetype start = 0; start + HopSamples <= count; start += HopSamples) {
            double sum = 0;
            for (int i = 0; i < HopSamples; ++i) {
                const double value = samples[start + i] / 32768.0;
                sum += value * value;
            }
            levels.append(std::sqrt(sum / HopSamples));
        }
        return levels;
    }
    double startMs() const { return m_startMs; }
    double capturedMs() const { return double(m_data.size() / 2) * 1000.0 / RecordingRate; }
    QString errors() { return QString::fromLocal8Bit(m_parec.readAllStandardError()); }

private:
    // A chunk arrives after its samples were captured, so each arrival bounds
    // the time of the first sample from above; the tightest bound is kept.
    void collect()
    {
        m_data += m_parec.readAllStandardOutput();
        const double arrived = m_clock.nsecsElapsed() / 1e6;
        m_startMs = std::min(m_startMs, arrived - capturedMs());
    }

    const QElapsedTimer &m_clock;
    QProcess m_parec;
    QByteArray m_data;
    double m_startMs = 1e12;
};

struct Request
{
    QString what;
    double atMs = 0;
    bool ending = false; // "Silent": what is heard is the end of the train
    double wholeMs = 0;  // how long the sound lasts, when it must be heard to its end
};

// The delay from a request to the first hop that rises from silence, or, for
// an ending, to the silence that lasts until `untilMs`; -1 when the sound
// does not start, or does not end, before `untilMs`.
double findDelay(const QVector<double> &levels, double startMs, const Request &request, double untilMs)
{
    const auto hopAt = [&](double ms) { return qsizetype(std::floor((ms - startMs) / HopMs)); };
    const qsizetype first = std::max<qsizetype>(1, hopAt(request.atMs));
    const qsizetype last = std::min<qsizetype>(levels.size(), hopAt(untilMs));
    const auto delayOf = [&](qsizetype hop) { return startMs + double(hop) * HopMs - request.atMs; };
    if (request.ending) {
        qsizetype quietFrom = last;
        while (quietFrom > first && levels[quietFrom - 1] < Audible)
            --quietFrom;
        return last - quietFrom >= EndingSilenceHops ? std::max(0.0, delayOf(quietFrom)) : -1;
    }
    for (qsizetype hop = first; hop < last; ++hop) {
        if (levels[hop] >= Audible && levels[hop - 1] < Audible)
            return delayOf(hop);
    }
    return -1;
}

// How long sound is heard between two times: from its first audible hop to its last.
double heardLength(const QVector<double> &levels, double startMs, double fromMs, double untilMs)
{
    const auto hopAt = [&](double ms) { return qsizetype(std::floor((ms - startMs) / HopMs)); };
    const qsizetype end = std::min<qsizetype>(levels.size(), hopAt(untilMs));
    qsizetype first = -1, last = -1;
    for (qsizetype hop = std::max<qsizetype>(0, hopAt(fromMs)); hop < end; ++hop) {
        if (levels[hop] >= Audible) {
            if (first < 0)
                first = hop;
            last = hop;
        }
    }
    return first < 0 ? 0 : double(last - first + 1) * HopMs;
}

} // namespace

class RecordedSound : public QObject
{
    Q_OBJECT

private slots:
    void everySpeechAndCueIsHeard();
};

void RecordedSound::everySpeechAndCueIsHeard()
{
    TestServices test;
    QtSoundOutput cues;
    BuiltinCharacterLoader agent;
    Services services{test.state, *test.settings, test.de, cues, test.effects, agent,
                      test.clock, test.random, test.dialogs};
    test.state.PrimaryLanguage = u"EN"_s;
    SpeakingCharacter *character = agent.load(u"Merlin"_s, u"Merlin.acs"_s);
    QVERIFY(character);
    test.state.Character = character;
    // The program's window is on screen, as the menu would be (the voice starts after it is painted).
    QWidget window;
    window.resize(200, 100);
    window.show();

    QElapsedTimer clock;
    clock.start();
    MonitorRecording recording(clock);
    QVERIFY2(recording.start(), "parec could not record the null sink's monitor");
    // parec may take a moment to connect; a little silence comes first.
    QTRY_VERIFY_WITH_TIMEOUT(recording.capturedMs() > 500, 10000);
    // The character greets first, as at the program's start: the speech
    // engine and the sound server connection are made for the greeting.
    character->setLanguageId(1033);
    character->speak(u"Hello"_s);
    QTest::qWait(1500);

    QVector<Request> requests;
    // Right and Wrong are long enough to tell a sound cut short.
    QHash<QString, double> wholeMs;
    for (const QString &cue : {u"Right"_s, u"Wrong"_s}) {
        const AudioClip clip = readWave(sounds::path(cue + u".wav"_s));
        wholeMs[cue] = clip.format.durationForBytes(qint32(clip.samples.size())) / 1000.0;
    }
    const auto request = [&](const QString &what, int waitMs, const std::function<void()> &action) {
        requests.append({what, clock.nsecsElapsed() / 1e6, what == u"Silent"_s, wholeMs.value(what)});
        action();
        QTest::qWait(waitMs);
    };

    // Words as they are stored, in every language the character speaks.
    const QVector<QPair<QString, QString>> words{
        {u"EN"_s, u"apple"_s},  {u"FR"_s, u"йtй"_s},    {u"DE"_s, u"Bдr"_s},   {u"SP"_s, u"niсo"_s},
        {u"RU"_s, u"кошка"_s},  {u"UZ"_s, u"o'rik"_s},  {u"EN"_s, u"dog"_s},   {u"FR"_s, u"chat"_s},
        {u"DE"_s, u"Hund"_s},   {u"RU"_s, u"собака"_s},
    };
    const QStringList cueNames{u"Click"_s, u"Right"_s, u"Wrong"_s};
    for (int round = 0; round < 5; ++round) {
        for (int w = 0; w < 2; ++w) {
            const auto &[language, word] = words[round * 2 + w];
            request(u"speak %1 %2"_s.arg(language, word), 1800, [&, language = language, word = word] {
                test.state.SecondaryLanguage = language;
                SpeakWord(services, word);
            });
        }
        for (const QString &name : cueNames)
            request(name, name == u"Click"_s ? 400 : 1100, [&] { PlayCue(services, name); });
        request(u"Train"_s, 900, [&] { PlayCue(services, u"Train"_s); });
        request(u"Silent"_s, 500, [&] { PlayCue(services, u"Silent"_s); });
    }
    const double endMs = clock.nsecsElapsed() / 1e6;
    recording.finish();

    const QVector<double> levels = recording.hops();
    const double recordedUntil = recording.startMs() + double(levels.size()) * HopMs;
    QVERIFY2(recording.startMs() < requests.first().atMs && recordedUntil > requests.last().atMs + 200,
             qPrintable(u"recorded from %1 to %2 ms: %3"_s.arg(recording.startMs())
                            .arg(recordedUntil)
                            .arg(recording.errors())));
    QStringList missing;
    double latest = 0;
    for (qsizetype i = 0; i < requests.size(); ++i) {
        const Request &r = requests[i];
        const double until = i + 1 < requests.size() ? requests[i + 1].atMs : endMs;
        const double delay = findDelay(levels, recording.startMs(), r, until);
        const double heard = heardLength(levels, recording.startMs(), r.atMs, until);
        qInfo().noquote() << u"%1 %2 ms"_s.arg(r.what, -24).arg(delay < 0 ? u"not heard"_s
                                                                          : QString::number(delay, 'f', 0));
        if (delay < 0)
            missing << r.what;
        else if (heard < r.wholeMs - 100) // the energy threshold trims a little of the fading end
            missing << u"%1 (cut short: %2 of %3 ms)"_s.arg(r.what).arg(heard).arg(r.wholeMs);
        latest = std::max(latest, delay);
    }
    qInfo().noquote() << u"latest start %1 ms after its request"_s.arg(latest, 0, 'f', 0);
    QVERIFY2(missing.isEmpty(), qPrintable(u"not heard: "_s + missing.join(u", "_s)));
}

QTEST_MAIN(RecordedSound)
#include "recorded_sound.moc"
