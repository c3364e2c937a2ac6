/*
 * Tests CharacterVoice through its static calls and through its signal. voiceName and synthesise
 * are checked for each language id: the voice name, a sample rate, a length and a peak loud enough
 * to be speech. prepare is checked by watching the ready signal with a QSignalSpy, once with a
 * window shown and once with none. The static checks run straight through, while the signal checks
 * wait on the event loop with timeouts of up to ten seconds.
 */
#include "core/character/charactervoice.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

using namespace Qt::StringLiterals;

// espeak-ng makes speech into memory for each language the character speaks.
class TestCharacterVoice : public QObject
{
    Q_OBJECT

private slots:
    void voices_data();
    void voices();
    void slowerRateTakesLonger();
    void emptyTextGivesNoAudio();
    void speechWaitsForTheFirstWindow();
    void speechWithoutAWindowStillComes();
};

void TestCharacterVoice::voices_data()
{
    QTest::addColumn<int>("languageId");
    QTest::addColumn<QString>("voice");
    QTest::addColumn<QString>("word");

    QTest::addRow("English") << 1033 << u"en"_s << u"Dog"_s;
    QTest::addRow("French") << 1036 << u"fr"_s << u"Été"_s;
    QTest::addRow("German") << 1031 << u"de"_s << u"Bär"_s;
    QTest::addRow("Spanish") << 3082 << u"es"_s << u"Niño"_s;
    QTest::addRow("Russian") << 1049 << u"ru"_s << u"Привет"_s;
    // An id with no row of its own, 9999 here, falls back to the en voice and must still give
    // sound.
    QTest::addRow("unknown id speaks English") << 9999 << u"en"_s << u"Cat"_s;
}

void TestCharacterVoice::voices()
{
    QFETCH(int, languageId);
    QFETCH(QString, voice);
    QFETCH(QString, word);
    QCOMPARE(CharacterVoice::voiceName(languageId), voice);
    // The 150 ms floor below makes sure the word came out as more than a click.
    const SpeechAudio audio = CharacterVoice::synthesise(word, languageId, 120);
    QVERIFY(audio.sampleRate > 0);
    QVERIFY(audio.milliseconds() > 150);
    // Something is heard, not only silence.
    const auto *samples = reinterpret_cast<const qint16 *>(audio.samples.constData());
    qint16 loudest = 0;
    for (qsizetype i = 0; i < audio.samples.size() / 2; ++i)
        loudest = std::max<qint16>(loudest, qAbs(samples[i]));
    // A peak above 1000 out of 32767 tells speech apart from silence or a nearly silent buffer.
    QVERIFY(loudest > 1000);
}

void TestCharacterVoice::slowerRateTakesLonger()
{
    const QString text = u"The quick brown fox jumps over the lazy dog"_s;
    // The same text at rates 100 and 300: the lower rate must give the longer audio, and the
    // failure message prints both lengths.
    const int slow = CharacterVoice::synthesise(text, 1033, 100).milliseconds();
    const int fast = CharacterVoice::synthesise(text, 1033, 300).milliseconds();
    QVERIFY2(slow > fast, qPrintable(u"%1 vs %2"_s.arg(slow).arg(fast)));
}

void TestCharacterVoice::emptyTextGivesNoAudio()
{
    // A null QString must give an empty sample buffer, not a short stretch of silence.
    QVERIFY(CharacterVoice::synthesise(QString(), 1033, 120).samples.isEmpty());
}

void TestCharacterVoice::speechWaitsForTheFirstWindow()
{
    CharacterVoice voice;
    QSignalSpy ready(&voice, &CharacterVoice::ready);
    // Id 1 is the tag that ready must carry back as its first argument.
    voice.prepare(1, u"Hello"_s, 1033, 120);
    // The engine does not start while the program has nothing on screen...
    QTest::qWait(100);
    // With no window yet shown, 100 ms of event loop passes without any ready signal.
    QCOMPARE(ready.count(), 0);
    // ...and starts once its window is painted.
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Once the window is exposed, synthesis gets up to ten seconds, and exactly one ready must
    // come.
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 10000);
    QCOMPARE(ready.first().at(0).toInt(), 1);
    // The second argument of ready must be positive.
    QVERIFY(ready.first().at(1).toInt() > 0);
}

void TestCharacterVoice::speechWithoutAWindowStillComes()
{
    CharacterVoice voice;
    QSignalSpy ready(&voice, &CharacterVoice::ready);
    voice.prepare(7, u"Hello"_s, 1033, 120);
    // No window is ever shown here, yet ready must still arrive within ten seconds, so prepare
    // must not wait forever for a window.
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 10000);
    QCOMPARE(ready.first().at(0).toInt(), 7);
}

QTEST_MAIN(TestCharacterVoice)
#include "test_charactervoice.moc"
