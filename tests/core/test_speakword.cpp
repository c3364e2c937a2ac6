/*
 * Drives SpeakWord and its two helpers, prepareWord and speechSettingFor, through Qt Test data
 * tables: the text steps alone, then the code-to-voice table, then whole SpeakWord calls. Those
 * calls run against a TestServices fixture whose FakeCharacter records each call it receives as a
 * string. Each SpeakWord test loads the character and sets the secondary language on the shared
 * state, plus DictionaryOpen and DictionaryTarget for dictionary cases. It then reads back the
 * recorded balloon, languageId, play, stop and speak calls. hostileWords runs every fixture text
 * in six voices and counts the runs in a file-level counter, which hostileWordsCounted checks.
 */
#include "fixture.h"

#include "hostile.h"

#include "core/sound/speakword.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The text steps and the calls SpeakWord makes on the character.
class TestSpeakWord : public QObject
{
    Q_OBJECT

private slots:
    void textSteps_data();
    void textSteps();
    void speechTable_data();
    void speechTable();
    void spokenWord_data();
    void spokenWord();
    void callsInOrder();
    void dictionaryTakesTargetLanguage();
    void dictionaryWithoutTarget();
    void withoutCharacter();
    void emptyWordSaysNothing();
    void hostileWords_data();
    void hostileWords();
    // Declared last so that it runs after hostileWords: Qt Test calls private slots in declaration
    // order, and the counter it checks is only complete then.
    void hostileWordsCounted();
};

void TestSpeakWord::textSteps_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("expected");

    // The step enum goes into the table as an int because the column is declared int; textSteps
    // casts it back to TextStep.
    const int accents = int(TextStep::RestoreAccents);
    const int cyrillic = int(TextStep::RestoreCyrillic);
    const int uzbek = int(TextStep::TransliterateUzbek);

    // RestoreAccents turns the stored Cyrillic letters back into the accented Western letters and
    // lower-cases the word, as the capital rows show. Letters that are already accented are left
    // as they are.
    QTest::addRow("accents: stored é") << accents << u"йtй"_s << u"été"_s;
    QTest::addRow("accents: lower-cases first") << accents << u"Bдr"_s << u"bär"_s;
    QTest::addRow("accents: capital Я is ß") << accents << u"StraЯe"_s << u"straße"_s;
    QTest::addRow("accents: the common accents") << accents << u"уьйнбсъдцЯкаижомызв"_s
                                                        << u"óüéíáñúäößêàèæîìûçâ"_s;
    QTest::addRow("accents: ô") << accents << u"hфtel"_s << u"hôtel"_s;
    QTest::addRow("accents: œ") << accents << u"cњur"_s << u"cœur"_s;
    QTest::addRow("accents: ï") << accents << u"maпs"_s << u"maïs"_s;
    QTest::addRow("accents: ë and a capital") << accents << u"pиre Noлl"_s << u"père noël"_s;
    QTest::addRow("accents: capital Ö") << accents << u"Цllampe"_s << u"öllampe"_s;
    // я and Я restore to different letters, ÿ and ß. So the step cannot simply lower-case the
    // whole word before restoring it.
    QTest::addRow("accents: ÿ stays apart from ß") << accents << u"L'Haя"_s << u"l'haÿ"_s;
    QTest::addRow("accents: real letters stay") << accents << u"Été œ"_s << u"été œ"_s;
    // RestoreCyrillic keeps Russian letters including ё and Ё, keeps case, and keeps a hyphen
    // inside a word. It drops digits, Latin letters, punctuation and other Cyrillic letters such
    // as ґ. Blanks and hyphens at the ends go, and an inner run of blanks and hyphens becomes one
    // space.
    QTest::addRow("cyrillic: hyphen and digit dropped") << cyrillic << u"привет-1"_s << u"привет"_s;
    QTest::addRow("cyrillic: ё and Ё kept") << cyrillic << u"ёж Ёлка"_s << u"ёж Ёлка"_s;
    QTest::addRow("cyrillic: hyphen inside a word kept") << cyrillic << u"пак-чой"_s << u"пак-чой"_s;
    QTest::addRow("cyrillic: hyphens and spaces at the ends dropped") << cyrillic << u" -ёж- "_s << u"ёж"_s;
    QTest::addRow("cyrillic: a run of blanks is one space") << cyrillic << u"чёрная -  дыра"_s
                                                           << u"чёрная дыра"_s;
    QTest::addRow("cyrillic: other Cyrillic letters dropped") << cyrillic << u"ґанок"_s << u"анок"_s;
    QTest::addRow("cyrillic: spaces and case kept") << cyrillic << u"Доброе утро!"_s << u"Доброе утро"_s;
    QTest::addRow("cyrillic: Latin letters dropped") << cyrillic << u"Tvкот"_s << u"кот"_s;
    // TransliterateUzbek gives lower-case Cyrillic: ye gives е, a leading e gives э, o' gives у
    // and g' gives г. A lone apostrophe or grave accent gives ъ, and pairs such as yu, yo, ch, sh,
    // ts and ya become one letter. Letters with no mapping, such as c, and digits stay.
    QTest::addRow("uzbek: Yer") << uzbek << u"Yer"_s << u"ер"_s;
    QTest::addRow("uzbek: o'rik") << uzbek << u"o'rik"_s << u"урик"_s;
    QTest::addRow("uzbek: leading e") << uzbek << u"ertak"_s << u"эртак"_s;
    QTest::addRow("uzbek: apostrophe is hard sign") << uzbek << u"ma'no"_s << u"маъно"_s;
    QTest::addRow("uzbek: Qo'g'irchoq") << uzbek << u"Qo'g'irchoq"_s << u"кугирчок"_s;
    QTest::addRow("uzbek: groups") << uzbek << u"yulduz yoshlik choy shahar tsirk yangi"_s
                                   << u"юлдуз ёшлик чой шахар цирк янги"_s;
    QTest::addRow("uzbek: inner e and grave accent") << uzbek << u"ke`lmoq"_s << u"кеълмок"_s;
    QTest::addRow("uzbek: c and digits stay") << uzbek << u"c3"_s << u"c3"_s;
    // TextStep::None returns the word untouched, case included.
    QTest::addRow("none: unchanged") << int(TextStep::None) << u"Dog"_s << u"Dog"_s;
}

void TestSpeakWord::textSteps()
{
    QFETCH(int, step);
    QFETCH(QString, word);
    QFETCH(QString, expected);
    QCOMPARE(prepareWord(TextStep(step), word), expected);
}

void TestSpeakWord::speechTable_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("languageId");
    QTest::addColumn<int>("step");

    // Codes must match exactly in upper case. UZ has the same language id as RU but a different
    // text step, so Uzbek is spoken by the Russian voice after transliteration.
    QTest::addRow("EN") << u"EN"_s << 1033 << int(TextStep::None);
    QTest::addRow("SP") << u"SP"_s << 3082 << int(TextStep::RestoreAccents);
    QTest::addRow("FR") << u"FR"_s << 1036 << int(TextStep::RestoreAccents);
    QTest::addRow("DE") << u"DE"_s << 1031 << int(TextStep::RestoreAccents);
    QTest::addRow("RU") << u"RU"_s << 1049 << int(TextStep::RestoreCyrillic);
    QTest::addRow("UZ") << u"UZ"_s << 1049 << int(TextStep::TransliterateUzbek);
    // Lower case, blanks and an empty code all give no setting; -1 in both columns marks that
    // case.
    QTest::addRow("lower case is unknown") << u"fr"_s << -1 << -1;
    QTest::addRow("not chosen") << u"  "_s << -1 << -1;
    QTest::addRow("empty") << QString() << -1 << -1;
}

void TestSpeakWord::speechTable()
{
    QFETCH(QString, code);
    QFETCH(int, languageId);
    QFETCH(int, step);
    const std::optional<SpeechSetting> setting = speechSettingFor(code);
    // A languageId of -1 means no setting is expected, so presence is checked before the fields
    // are read.
    QCOMPARE(setting.has_value(), languageId != -1);
    if (setting) {
        QCOMPARE(setting->languageId, languageId);
        QCOMPARE(int(setting->step), step);
    }
}

// What the character is asked to say and in which voice, and what its balloon
// shows, by learning language.
void TestSpeakWord::spokenWord_data()
{
    QTest::addColumn<QString>("secondary");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("languageCall");
    QTest::addColumn<QString>("balloonCall");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("shown");

    // The balloon call names the font and a charset number: rows whose learning language is
    // Russian expect 204 and all others expect 0.
    const QString western = u"balloon Times New Roman,0"_s;
    const QString cyrillic = u"balloon Times New Roman,204"_s;
    // The voice gets the prepared word with its first letter capitalised: йtй is restored to été
    // and then spoken as Été. The balloon shows the same text.
    QTest::addRow("French accents") << u"FR"_s << u"йtй"_s << u"languageId 1036"_s << western << u"Été"_s
                                    << u"Été"_s;
    QTest::addRow("French ô") << u"FR"_s << u"hфtel"_s << u"languageId 1036"_s << western << u"Hôtel"_s
                              << u"Hôtel"_s;
    QTest::addRow("German accents") << u"DE"_s << u"Bдr"_s << u"languageId 1031"_s << western << u"Bär"_s
                                    << u"Bär"_s;
    QTest::addRow("Spanish accents") << u"SP"_s << u"niсo"_s << u"languageId 3082"_s << western << u"Niño"_s
                                     << u"Niño"_s;
    QTest::addRow("English as it is") << u"EN"_s << u"dog house"_s << u"languageId 1033"_s << western
                                      << u"Dog house"_s << u"Dog house"_s;
    // For Russian the balloon shows the word only capitalised (Привет-1), while the voice gets the
    // cleaned word (Привет).
    QTest::addRow("Russian cleaned") << u"RU"_s << u"привет-1"_s << u"languageId 1049"_s << cyrillic
                                     << u"Привет"_s << u"Привет-1"_s;
    QTest::addRow("Russian ё kept") << u"RU"_s << u"ёж"_s << u"languageId 1049"_s << cyrillic << u"Ёж"_s
                                    << u"Ёж"_s;
    // Uzbek is spoken in Cyrillic by the Russian voice, but the balloon keeps the Latin spelling
    // and the western charset.
    QTest::addRow("Uzbek in Russian voice, Latin balloon")
        << u"UZ"_s << u"to'ng'iz"_s << u"languageId 1049"_s << western << u"Тунгиз"_s << u"To'ng'iz"_s;
    QTest::addRow("Uzbek Qo'g'irchoq") << u"UZ"_s << u"Qo'g'irchoq"_s << u"languageId 1049"_s << western
                                       << u"Кугирчок"_s << u"Qo'g'irchoq"_s;
    QTest::addRow("Uzbek Yer") << u"UZ"_s << u"Yer"_s << u"languageId 1049"_s << western << u"Ер"_s << u"Yer"_s;
    // An unknown learning language sends no languageId call and applies no step, so the stored
    // letters are only capitalised.
    QTest::addRow("unknown code: no id, no step") << u"XX"_s << u"йtй"_s << QString() << western << u"Йtй"_s
                                                  << u"Йtй"_s;
}

void TestSpeakWord::spokenWord()
{
    QFETCH(QString, secondary);
    QFETCH(QString, word);
    QFETCH(QString, languageCall);
    QFETCH(QString, balloonCall);
    QFETCH(QString, spoken);

    // The fixture owns the fake character; loadCharacter must come before SpeakWord, otherwise no
    // call is recorded (see withoutCharacter).
    TestServices t;
    t.loadCharacter();
    t.state.SecondaryLanguage = secondary;
    SpeakWord(t.services, word);

    const FakeCharacter &character = t.character();
    QCOMPARE(character.callsStartingWith(u"balloon "_s), QStringList{balloonCall});
    QCOMPARE(character.callsStartingWith(u"languageId "_s),
             languageCall.isEmpty() ? QStringList() : QStringList{languageCall});
    QCOMPARE(character.callsStartingWith(u"speak "_s), QStringList{u"speak \\Spd=120\\"_s + spoken});
    // QTEST fetches the shown column itself, which is why it is not QFETCHed above.
    QTEST(character.balloonTexts.value(0), "shown");
}

void TestSpeakWord::callsInOrder()
{
    TestServices t;
    t.loadCharacter();
    t.state.SecondaryLanguage = u"EN"_s;
    SpeakWord(t.services, u"cat"_s);
    // The full order is the balloon font, then the voice's language, then an idle animation played
    // and stopped, and only then the speech.
    QCOMPARE(t.character().calls, (QStringList{u"balloon Times New Roman,0"_s, u"languageId 1033"_s,
                                               u"play Idle1_1"_s, u"stop"_s, u"speak \\Spd=120\\Cat"_s}));
}

void TestSpeakWord::dictionaryTakesTargetLanguage()
{
    TestServices t;
    t.loadCharacter();
    t.state.SecondaryLanguage = u"RU"_s;
    t.state.DictionaryOpen = true;
    t.state.DictionaryTarget = u"FR"_s;
    // With the Dictionary open, its target FR picks the voice id and the text step instead of the
    // secondary language. The balloon font call still carries the Russian learning language's
    // charset 204.
    SpeakWord(t.services, u"йtй"_s);
    QCOMPARE(t.character().calls, (QStringList{u"balloon Times New Roman,204"_s, u"languageId 1036"_s,
                                               u"play Idle1_1"_s, u"stop"_s, u"speak \\Spd=120\\Été"_s}));
    // The balloon follows the word's own language, not the Cyrillic learning language.
    QCOMPARE(t.character().balloonTexts, QStringList{u"Été"_s});

    // Once the Dictionary is closed its target no longer counts.
    t.character().calls.clear();
    // Closing the Dictionary puts the secondary language back in charge, so the Russian id is
    // sent.
    t.state.DictionaryOpen = false;
    SpeakWord(t.services, u"кот"_s);
    QCOMPARE(t.character().callsStartingWith(u"languageId "_s), QStringList{u"languageId 1049"_s});
}

void TestSpeakWord::dictionaryWithoutTarget()
{
    TestServices t;
    t.loadCharacter();
    t.state.SecondaryLanguage = u"RU"_s;
    t.state.DictionaryOpen = true;
    // DictionaryOpen with no target sends no languageId call and runs no step. The hyphen and
    // digit therefore reach the voice as Кот-2, only capitalised.
    SpeakWord(t.services, u"кот-2"_s);
    QCOMPARE(t.character().calls, (QStringList{u"balloon Times New Roman,204"_s, u"play Idle1_1"_s, u"stop"_s,
                                               u"speak \\Spd=120\\Кот-2"_s}));
}

void TestSpeakWord::withoutCharacter()
{
    TestServices t;
    t.state.SecondaryLanguage = u"UZ"_s;
    // No loadCharacter here: SpeakWord must return without making any call when no character is
    // loaded.
    SpeakWord(t.services, u"o'rik"_s);
    QVERIFY(t.character().calls.isEmpty());
}

void TestSpeakWord::emptyWordSaysNothing()
{
    TestServices t;
    t.loadCharacter();
    t.state.SecondaryLanguage = u"RU"_s;
    // A null word must produce no speak call.
    SpeakWord(t.services, QString());
    // A word that the text step empties says nothing either.
    SpeakWord(t.services, u"123"_s);
    QVERIFY(t.character().callsStartingWith(u"speak"_s).isEmpty());
}

// Whatever a word holds, the voice of its language is given only letters of
// that language's code page, and never control characters.
void TestSpeakWord::hostileWords_data()
{
    QTest::addColumn<QString>("word");
    // One row per fixture text, named by its name so that a failure identifies the text.
    for (const HostileText &hostile : hostileTexts())
        QTest::newRow(qPrintable(hostile.name)) << hostile.text;
}

namespace {
// Survives between data rows and is read by hostileWordsCounted. It shows that every row ran all
// six voices instead of returning early.
int hostileWordsSpoken = 0;
}

void TestSpeakWord::hostileWords()
{
    QFETCH(QString, word);
    // Each code is paired with the charset its voice can take: the four western codes with
    // WesternCharset, and RU and UZ with CyrillicCharset, since UZ is spoken by the Russian voice.
    const QList<std::pair<QString, int>> voices = {{u"EN"_s, storedtext::WesternCharset},
                                                   {u"FR"_s, storedtext::WesternCharset},
                                                   {u"DE"_s, storedtext::WesternCharset},
                                                   {u"SP"_s, storedtext::WesternCharset},
                                                   {u"RU"_s, storedtext::CyrillicCharset},
                                                   {u"UZ"_s, storedtext::CyrillicCharset}};
    for (const auto &[code, charset] : voices) {
        // A fresh fixture per voice, so the recorded calls hold only this run.
        TestServices t;
        t.loadCharacter();
        t.state.SecondaryLanguage = code;
        SpeakWord(t.services, word);
        // Counted before the checks: a failing QVERIFY returns from the slot, which leaves the
        // total short of texts times six.
        ++hostileWordsSpoken;
        const QStringList spoken = t.character().callsStartingWith(u"speak "_s);
        // At most one speak call per run; none at all is allowed when the text step leaves nothing
        // to say.
        QVERIFY(spoken.size() <= 1);
        if (spoken.isEmpty())
            continue;
        // Strips the speak prefix and the rate tag, leaving the text the voice receives.
        const QString said = spoken.first().mid(QStringLiteral("speak ").size() + SpeakingRateTag.size());
        // A speak call with empty text fails, because an emptied word must produce no call.
        QVERIFY2(!said.isEmpty(), qPrintable(code));
        for (const QChar c : said) {
            // Each character must be at or above U+0020, must not be DEL, and must be encodable in
            // the voice's charset. The message names the code and the character in four hex
            // digits, as in RU gets U+00e9.
            QVERIFY2(c.unicode() >= 0x20 && c.unicode() != 0x7f && storedtext::encodable(QString(c), charset),
                     qPrintable(u"%1 gets U+%2"_s.arg(code).arg(c.unicode(), 4, 16, QLatin1Char('0'))));
        }
    }
}

void TestSpeakWord::hostileWordsCounted()
{
    qInfo("hostile words spoken: %d (%lld texts in six voices)", hostileWordsSpoken,
          qlonglong(hostileTexts().size()));
    // Six is the number of voices hostileWords tries for each text.
    QCOMPARE(hostileWordsSpoken, int(hostileTexts().size() * 6));
}

QTEST_GUILESS_MAIN(TestSpeakWord)
#include "test_speakword.moc"
