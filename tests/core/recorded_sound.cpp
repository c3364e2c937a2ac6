// Sound and speech as a listener hears them: the program's real cue output
// and the built-in character's voice play into a null sink of a sound
// server, its monitor is recorded, and every request must be found in the
// recording (the longer cues heard to their end; "Silent" as the end of the
// train). The train's loop is recorded from the Game itself, while it runs:
// at its opening and at each resume. Each delay from request to sound is
// printed, for bench/soundonsets.sh. Runs under tests/support/with-pulseaudio.sh
// or tests/support/with-pipewire.sh, which start the server.

#include "core/character/characterloader.h"
#include "core/character/speakingcharacter.h"
#include "core/sound/audioclip.h"
#include "core/sound/playcue.h"
#include "core/sound/qtsoundoutput.h"
#include "core/sound/speakword.h"
#include "fixture.h"
#include "pointer.h"
#include "train/frmtrain.h"

#include "kontura/cmdgrafbutton.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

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
                                   u"--latency-msec=20"_s});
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
    bool continuous = false; // the train: heard without a break until the next request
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
    // A sound that rises within the request's own hop is on time.
    for (qsizetype hop = first; hop < last; ++hop) {
        if (levels[hop] >= Audible && levels[hop - 1] < Audible)
            return std::max(0.0, delayOf(hop));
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

// The longest stretch of silence between the first and the last audible hop
// of a time span: in the train's loop, which is never quiet, a gap in the
// sound (the output ran dry).
double longestGap(const QVector<double> &levels, double startMs, double fromMs, double untilMs)
{
    const auto hopAt = [&](double ms) { return qsizetype(std::floor((ms - startMs) / HopMs)); };
    qsizetype first = std::max<qsizetype>(0, hopAt(fromMs));
    qsizetype last = std::min<qsizetype>(levels.size(), hopAt(untilMs)) - 1;
    while (first < last && levels[first] < Audible)
        ++first;
    while (last > first && levels[last] < Audible)
        --last;
    qsizetype longest = 0, run = 0;
    for (qsizetype hop = first; hop <= last; ++hop) {
        run = levels[hop] < Audible ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return double(longest) * HopMs;
}

// Requests made while the monitor is recorded, then each one looked for in the recording.
class Listening
{
public:
    Listening() { m_clock.start(); }

    // Starts recording and waits for a little silence to come first (parec may take a moment).
    bool start()
    {
        return m_recording.start() && QTest::qWaitFor([this] { return m_recording.capturedMs() > 500; }, 10000);
    }

    double now() const { return m_clock.nsecsElapsed() / 1e6; }
    // Moves the last request to the moment its sound was asked for, within its action.
    void askedAt(double ms) { m_requests.last().atMs = ms; }

    // Notes a request made now, runs it, and lets the sound play for `waitMs`.
    void request(const QString &what, int waitMs, const std::function<void()> &action, double wholeMs = 0)
    {
        m_requests.append({what, now(), what == u"Silent"_s, what.contains(u"train"_s, Qt::CaseInsensitive), wholeMs});
        action();
        QTest::qWait(waitMs);
    }

    // Prints each delay ("<what> <delay> ms", or "not heard"), then the
    // latest; returns the requests not heard, or heard cut short.
    QStringList finish()
    {
        const double endMs = now();
        m_recording.finish();
        const QVector<double> levels = m_recording.hops();
        const double startMs = m_recording.startMs();
        const double recordedUntil = startMs + double(levels.size()) * HopMs;
        if (m_requests.isEmpty() || startMs >= m_requests.first().atMs
            || recordedUntil <= m_requests.last().atMs + 200)
            return {u"the recording (from %1 to %2 ms): %3"_s.arg(startMs).arg(recordedUntil).arg(m_recording.errors())};
        QStringList missing;
        double latest = 0;
        for (qsizetype i = 0; i < m_requests.size(); ++i) {
            const Request &r = m_requests[i];
            const double until = i + 1 < m_requests.size() ? m_requests[i + 1].atMs : endMs;
            const double delay = findDelay(levels, startMs, r, until);
            const double heard = heardLength(levels, startMs, r.atMs, until);
            qInfo().noquote() << u"%1 %2 ms"_s.arg(r.what, -24).arg(delay < 0 ? u"not heard"_s
                                                                              : QString::number(delay, 'f', 0));
            // A break is printed for the benchmark, not failed on: on a machine
            // whose cores are kept busy the output may run dry for a moment.
            const double gap = r.continuous ? longestGap(levels, startMs, r.atMs, until) : 0;
            if (gap > 0)
                qInfo().noquote() << u"%1 broke off for %2 ms while it played"_s.arg(r.what).arg(gap);
            if (delay < 0)
                missing << r.what;
            else if (heard < r.wholeMs - 100) // the energy threshold trims a little of the fading end
                missing << u"%1 (cut short: %2 of %3 ms)"_s.arg(r.what).arg(heard).arg(r.wholeMs);
            latest = std::max(latest, delay);
        }
        qInfo().noquote() << u"latest start %1 ms after its request"_s.arg(latest, 0, 'f', 0);
        return missing;
    }

private:
    QElapsedTimer m_clock;
    MonitorRecording m_recording{m_clock};
    QVector<Request> m_requests;
};

// A sound output that notes when the last sound was asked for, and passes it on.
class NotingOutput final : public SoundOutput
{
public:
    NotingOutput(SoundOutput &output, const Listening &listening) : m_output(output), m_listening(listening) {}

    void play(const QString &path, bool repeat) override
    {
        lastPlayMs = m_listening.now();
        m_output.play(path, repeat);
    }
    void stop() override { m_output.stop(); }

    double lastPlayMs = 0;

private:
    SoundOutput &m_output;
    const Listening &m_listening;
};

// How long a sound file plays.
double lengthMs(const QString &file)
{
    const AudioClip clip = readWave(sounds::path(file));
    return clip.format.durationForBytes(qint32(clip.samples.size())) / 1000.0;
}

} // namespace

class RecordedSound : public QObject
{
    Q_OBJECT

private slots:
    void everySpeechAndCueIsHeard();
    void trainLoopStartsWithTheGameAndEachResume();
};

void RecordedSound::everySpeechAndCueIsHeard()
{
    TestServices test;
    QtSoundOutput cues;
    QtSoundOutput effects;
    BuiltinCharacterLoader agent;
    Services services{test.state, *test.settings, test.de, cues, effects, agent,
                      test.clock, test.random, test.dialogs};
    test.state.PrimaryLanguage = u"EN"_s;
    SpeakingCharacter *character = agent.load(u"Merlin"_s, u"Merlin.acs"_s);
    QVERIFY(character);
    test.state.Character = character;
    // The program's window is on screen, as the menu would be (the voice starts after it is painted).
    QWidget window;
    window.resize(200, 100);
    window.show();

    Listening listening;
    QVERIFY2(listening.start(), "parec could not record the null sink's monitor");
    // The character greets first, as at the program's start: the speech
    // engine and the sound server connection are made for the greeting.
    character->setLanguageId(1033);
    character->speak(u"Hello"_s);
    QTest::qWait(1500);

    // Right and Wrong are long enough to tell a sound cut short.
    const QHash<QString, double> wholeMs{{u"Right"_s, lengthMs(sounds::RightFile)},
                                         {u"Wrong"_s, lengthMs(sounds::WrongFile)}};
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
            listening.request(u"speak %1 %2"_s.arg(language, word), 1800, [&, language = language, word = word] {
                test.state.SecondaryLanguage = language;
                SpeakWord(services, word);
            });
        }
        for (const QString &name : cueNames)
            listening.request(name, name == u"Click"_s ? 400 : 1100, [&] { PlayCue(services, name); },
                              wholeMs.value(name));
        // The typing countdown's beep, beside the cues.
        listening.request(u"Beep"_s, 400, [&] { effects.play(sounds::path(sounds::BeepFile), false); });
        listening.request(u"Train"_s, 900, [&] { PlayCue(services, u"Train"_s); });
        listening.request(u"Silent"_s, 500, [&] { PlayCue(services, u"Silent"_s); });
    }
    // A sound after a long quiet (the sound output has come to rest), as
    // the first click after the user has read a while.
    QTest::qWait(3000);
    listening.request(u"After-quiet Click"_s, 400, [&] { PlayCue(services, u"Click"_s); });
    const QStringList missing = listening.finish();
    QVERIFY2(missing.isEmpty(), qPrintable(u"not heard: "_s + missing.join(u", "_s)));
}

void RecordedSound::trainLoopStartsWithTheGameAndEachResume()
{
    TestServices test;
    Listening listening;
    QtSoundOutput output;
    NotingOutput cues(output, listening);
    QtSoundOutput effects;
    Services services{test.state, *test.settings, test.de, cues, effects, test.agent,
                      test.clock, test.random, test.dialogs};
    QVERIFY(test.useNumberedDatabase(1, 20));
    test.loadCharacter();
    test.state.CurrentTheme = 1;
    test.state.PrimaryLanguage = u"EN"_s;
    test.state.SecondaryLanguage = u"RU"_s;
    test.settings->WriteSetting(u"ParSpeed"_s, u"0"_s);

    QVERIFY2(listening.start(), "parec could not record the null sink's monitor");
    // A click on the menu's way to the Game, and then a while without sound,
    // as when the user reads the menu.
    PlayCue(services, u"Click"_s);
    QTest::qWait(3000);

    std::unique_ptr<frmtrain> game;
    // The Game opens and its train sets off: the window is made, shown and
    // painted while the loop must already be heard.
    // The sound's delay counts from the Game's request for it; the window's
    // own making before that is printed beside it.
    double openedMs = 0;
    listening.request(u"Open game (train)"_s, 1500, [&] {
        openedMs = listening.now();
        game = std::make_unique<frmtrain>(services);
        if (game->Loaded())
            game->show();
        listening.askedAt(cues.lastPlayMs);
    });
    QVERIFY(game && game->Loaded());
    qInfo().noquote() << u"the Game asked for its train %1 ms after it began to open"_s.arg(cues.lastPlayMs - openedMs, 0, 'f', 0);
    const auto button = [&](const char *name) {
        return game->findChild<kontura::cmdGrafButton *>(QString::fromLatin1(name));
    };
    // Pauses of every length: short ones, and long ones after which the
    // sound output has come to rest.
    for (const int pauseMs : {700, 700, 3000, 700, 3000, 700, 700, 3000}) {
        listening.request(u"Silent"_s, pauseMs, [&] { pressButton(button("cmdPause")); });
        listening.request(u"Resume train"_s, 1200, [&] { pressButton(button("cmdPlay")); });
    }
    const QStringList missing = listening.finish();
    QVERIFY2(missing.isEmpty(), qPrintable(u"not heard: "_s + missing.join(u", "_s)));
}

QTEST_MAIN(RecordedSound)
#include "recorded_sound.moc"
