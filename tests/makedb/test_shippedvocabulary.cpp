#include "fixture.h"
#include "vocabularysource.h"

#include "core/sound/speakword.h"
#include "core/store/languages.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Every word of the database this checkout ships (built from its data/) is
// spoken and shown as data/ writes it: French, German and Spanish words get
// all their letters back for the voice, and the balloon shows every word in
// its own spelling and script.
class TestShippedVocabulary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wordsAsWritten_data();
    void wordsAsWritten();
    void russianWithYo_data();
    void russianWithYo();

private:
    vocabulary::Source m_source;
};

void TestShippedVocabulary::initTestCase()
{
    m_source = vocabulary::read(QStringLiteral(TOLVAMO_SOURCE_DIR "/data"));
    QCOMPARE(m_source.errors, QStringList());
    QVERIFY(!m_source.themes.isEmpty());
}

void TestShippedVocabulary::wordsAsWritten_data()
{
    QTest::addColumn<int>("language"); // position in vocabulary::Languages
    for (int l = 0; l < vocabulary::Languages.size(); ++l)
        QTest::addRow("%s", qPrintable(vocabulary::Languages.at(l))) << l;
}

void TestShippedVocabulary::wordsAsWritten()
{
    QFETCH(int, language);
    const QString code = vocabulary::Languages.at(language).toUpper();
    const QString column = languages::LanguageColumn(code);
    const bool accented = speechSettingFor(code)->step == TextStep::RestoreAccents;

    TestServices t;
    t.de.Connection1.ConnectionString =
        connectionStringFor(QStringLiteral(TOLVAMO_PROGRAM_DIR "/tolvamo.dat"));
    t.loadCharacter();
    t.state.SecondaryLanguage = code;
    FakeCharacter &character = t.character();

    QStringList wrong;
    int words = 0;
    for (const vocabulary::Theme &theme : std::as_const(m_source.themes)) {
        Recordset &rows = t.de.rswrd;
        // The generator writes the words of a theme in the order of their file.
        QCOMPARE(De::requery(rows, queries::WordsOfTheme(theme.id)), int(theme.words.size()));
        rows.MoveFirst();
        for (const vocabulary::Entry &word : theme.words) {
            const QString written = word.texts.at(language);
            const QString stored = rows.text(column);
            rows.MoveNext();
            ++words;

            character.balloonTexts.clear();
            character.calls.clear();
            SpeakWord(t.services, stored);
            // The balloon shows the word as spoken, with a capital first letter.
            QString shown = written;
            if (!shown.isEmpty())
                shown[0] = shown.at(0).toUpper();
            if (character.balloonTexts.value(0) != shown)
                wrong << u"%1: shown \"%2\" for \"%3\""_s.arg(word.origin, character.balloonTexts.value(0),
                                                              shown);
            // Russian keeps its ё in the store and on its way to the voice.
            const QString said = character.callsStartingWith(u"speak "_s).value(0);
            if (code == u"RU"_s && said.count(u'ё') + said.count(u'Ё') != written.count(u'ё') + written.count(u'Ё'))
                wrong << u"%1: said %2 for \"%3\""_s.arg(word.origin, said, written);
            if (!accented)
                continue;
            if (RestoreAccents(stored) != written.toLower())
                wrong << u"%1: restored \"%2\" for \"%3\""_s.arg(word.origin, RestoreAccents(stored),
                                                                 written);
            const QString lower = written.toLower();
            const QString spoken = u"speak "_s + SpeakingRateTag + lower.left(1).toUpper() + lower.mid(1);
            if (character.callsStartingWith(u"speak "_s) != QStringList{spoken})
                wrong << u"%1: said %2 for \"%3\""_s.arg(
                    word.origin, character.callsStartingWith(u"speak "_s).join(u'|'), written);
        }
    }
    QVERIFY(words > 0);
    QVERIFY2(wrong.isEmpty(),
             qPrintable(u"%1 of %2 words:\n"_s.arg(wrong.size()).arg(words) + wrong.join(u'\n')));
}

// Words that Russian for children writes with ё are written so in data/
// (makedb refuses them with е, so each stands for its whole family).
void TestShippedVocabulary::russianWithYo_data()
{
    QTest::addColumn<QString>("word");
    for (const char *word : {"осёл", "цыплёнок", "орёл", "ёж", "мёд", "лепёшка", "лёгкие", "учёный", "жонглёр",
                             "счёты", "отвёртка", "шестерёнка", "самолёт", "вертолёт", "подъёмный кран",
                             "тяжёлая атлетика", "конёк", "кёрлинг", "матрёшка", "киноплёнка", "жёлтый",
                             "зелёный", "чёрный", "решётка", "звёздочка", "кошелёк", "ёлка", "въезд запрещён",
                             "зубная щётка", "расчёска"})
        QTest::addRow("%s", word) << QString::fromUtf8(word);
}

void TestShippedVocabulary::russianWithYo()
{
    QFETCH(QString, word);
    const int russian = int(vocabulary::Languages.indexOf(u"ru"_s));
    bool found = false;
    for (const vocabulary::Theme &theme : std::as_const(m_source.themes)) {
        for (const vocabulary::Entry &entry : theme.words)
            found = found || entry.texts.at(russian) == word;
    }
    QVERIFY(found);
    // The check of makedb knows the word: spelt with е it is refused.
    QVector<vocabulary::Theme> themes = m_source.themes;
    QString plain = word;
    plain.replace(u'ё', u'е');
    themes[0].words[0].texts[russian] = plain;
    const QStringList errors = vocabulary::check(themes, m_source.yoWords);
    QVERIFY2(errors.size() == 1 && errors.first().contains(u"without its ё"_s), qPrintable(errors.join(u'\n')));
}

QTEST_MAIN(TestShippedVocabulary)
#include "test_shippedvocabulary.moc"
