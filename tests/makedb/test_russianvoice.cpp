#include "fixture.h"

#include "core/character/charactervoice.h"
#include "core/sound/speakword.h"

#include <QTest>

#include <espeak-ng/speak_lib.h>

using namespace Qt::StringLiterals;

namespace {

// The phonemes the character's Russian voice makes of a text, in IPA.
QString phonemes(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    const void *position = utf8.constData();
    QStringList parts;
    while (position) {
        const char *part = espeak_TextToPhonemes(&position, espeakCHARS_UTF8, espeakPHONEMES_IPA);
        if (part)
            parts << QString::fromUtf8(part);
    }
    return parts.join(u' ');
}

QString withYe(QString word)
{
    return word.replace(u'ё', u'е').replace(u'Ё', u'Е');
}

} // namespace

// Russian words written with ё reach the real voice with their ё, and the
// voice says them with the stressed o that the letter stands for ("ёлка"
// is [jˈɵɫka], not [jˈeɫka]).
class TestRussianVoice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void yoIsSpoken_data();
    void yoIsSpoken();

private:
    // What SpeakWord hands the character for a Russian word, without the rate tag.
    QString spoken(const QString &word);

    TestServices m_t;
};

void TestRussianVoice::initTestCase()
{
    QVERIFY(espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT) > 0);
    QCOMPARE(espeak_SetVoiceByName(CharacterVoice::voiceName(1049).toUtf8().constData()), EE_OK);
    m_t.loadCharacter();
    m_t.state.SecondaryLanguage = u"RU"_s;
}

QString TestRussianVoice::spoken(const QString &word)
{
    FakeCharacter &character = m_t.character();
    character.calls.clear();
    SpeakWord(m_t.services, word);
    const QStringList said = character.callsStartingWith(u"speak "_s + SpeakingRateTag);
    return said.size() == 1 ? said.first().mid(6 + SpeakingRateTag.size()) : QString();
}

void TestRussianVoice::yoIsSpoken_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("told"); // what the voice is given

    QTest::addRow("ёж") << u"ёж"_s << u"Ёж"_s;
    QTest::addRow("ёлка") << u"ёлка"_s << u"Ёлка"_s;
    QTest::addRow("самолёт") << u"самолёт"_s << u"Самолёт"_s;
    QTest::addRow("чёрный") << u"чёрный"_s << u"Чёрный"_s;
    QTest::addRow("жёлтый") << u"жёлтый"_s << u"Жёлтый"_s;
    QTest::addRow("мёд") << u"мёд"_s << u"Мёд"_s;
    QTest::addRow("two words") << u"тяжёлая атлетика"_s << u"Тяжёлая атлетика"_s;
    QTest::addRow("a hyphen between letters") << u"ёж-ёж"_s << u"Ёж-ёж"_s;
}

void TestRussianVoice::yoIsSpoken()
{
    QFETCH(QString, word);
    QFETCH(QString, told);
    QCOMPARE(spoken(word), told);
    const QString heard = phonemes(told);
    // The stressed vowel of ё: [ɵ], or [o] after ж, ш, ц.
    QVERIFY2(heard.contains(u"ˈɵ"_s) || heard.contains(u"ˈo"_s), qPrintable(heard));
    QVERIFY2(heard != phonemes(withYe(told)), qPrintable(heard));
}

QTEST_MAIN(TestRussianVoice)
#include "test_russianvoice.moc"
