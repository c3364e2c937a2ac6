#include "core/character/charactervoice.h"

#include <QTest>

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
    QTest::addRow("unknown id speaks English") << 9999 << u"en"_s << u"Cat"_s;
}

void TestCharacterVoice::voices()
{
    QFETCH(int, languageId);
    QFETCH(QString, voice);
    QFETCH(QString, word);
    QCOMPARE(CharacterVoice::voiceName(languageId), voice);
    const SpeechAudio audio = CharacterVoice::synthesise(word, languageId, 120);
    QVERIFY(audio.sampleRate > 0);
    QVERIFY(audio.milliseconds() > 150);
    // Something is heard, not only silence.
    const auto *samples = reinterpret_cast<const qint16 *>(audio.samples.constData());
    qint16 loudest = 0;
    for (qsizetype i = 0; i < audio.samples.size() / 2; ++i)
        loudest = std::max<qint16>(loudest, qAbs(samples[i]));
    QVERIFY(loudest > 1000);
}

void TestCharacterVoice::slowerRateTakesLonger()
{
    const QString text = u"The quick brown fox jumps over the lazy dog"_s;
    const int slow = CharacterVoice::synthesise(text, 1033, 100).milliseconds();
    const int fast = CharacterVoice::synthesise(text, 1033, 300).milliseconds();
    QVERIFY2(slow > fast, qPrintable(u"%1 vs %2"_s.arg(slow).arg(fast)));
}

void TestCharacterVoice::emptyTextGivesNoAudio()
{
    QVERIFY(CharacterVoice::synthesise(QString(), 1033, 120).samples.isEmpty());
}

QTEST_GUILESS_MAIN(TestCharacterVoice)
#include "test_charactervoice.moc"
