#include "emojipicture.h"
#include "vocabularysource.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

const QString ThemeHeader = QStringLiteral("id\temoji\ten\tru\tuz\tfr\tde\tsp\n");
const QString WordHeader = QStringLiteral("emoji\ten\tru\tuz\tfr\tde\tsp\n");
const QString Animals = QStringLiteral("1\t🐶\tanimals\tживотные\thayvonlar\tanimaux\tTiere\tanimales\n");
const QString Dog = QStringLiteral("🐕\tdog\tсобака\tit\tchien\tHund\tperro\n");
const QString Cat = QStringLiteral("🐈\tcat\tкошка\tmushuk\tchat\tKatze\tgato\n");
const QString YoList = QStringLiteral("# Russian words with ё\nru\nёж\nсамолёт\n");

void write(const QString &path, const QString &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

} // namespace

class TestVocabularySource : public QObject
{
    Q_OBJECT

private slots:
    void brokenRulesAreNamedWithTheirRow_data()
    {
        QTest::addColumn<QString>("themes");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("yoList");
        QTest::addRow("valid") << Animals << Dog + Cat << QString() << YoList;
        QTest::addRow("valid, with a remark and the hash keycap")
            << Animals << "#\uFE0F\u20E3\thash\tрешетка\tpanjara\tdièse\tRaute\talmohadilla\n# a remark\n" + Cat
            << QString() << YoList;
        QTest::addRow("missing text") << Animals << Dog + "🐈\tcat\t\tmushuk\tchat\tKatze\tgato\n"
                                      << "01-animals.tsv:3: no ru text" << YoList;
        QTest::addRow("missing column") << Animals << Dog + "🐈\tcat\tкошка\n"
                                        << "01-animals.tsv:3: 3 columns instead of 7" << YoList;
        QTest::addRow("blank picture") << Animals << Dog + "\tcat\tкошка\tmushuk\tchat\tKatze\tgato\n"
                                       << "01-animals.tsv:3: no picture" << YoList;
        QTest::addRow("duplicate spelling in a theme, any case")
            << Animals << Dog + "🐈\tDog\tкошка\tmushuk\tchat\tKatze\tgato\n"
            << "01-animals.tsv:3: en \"Dog\" is also the word of 01-animals.tsv:2" << YoList;
        QTest::addRow("picture of another word, variation selector aside")
            << Animals << Dog + "🐕\uFE0F\tpuppy\tщенок\tkuchukcha\tchiot\tWelpe\tcachorro\n"
            << "01-animals.tsv:3: the picture 🐕\uFE0F is also the picture of 01-animals.tsv:2" << YoList;
        QTest::addRow("letter outside the code page")
            << Animals << Dog + "🐈\tcat\tкошка\tmushuk\tchat\tKatze\tgato\u0131\n"
            << "01-animals.tsv:3: sp \"gato\u0131\" has a letter outside its code page" << YoList;
        QTest::addRow("Russian with a Western letter")
            << Animals << Dog + "🐈\tcat\tкошкé\tmushuk\tchat\tKatze\tgato\n"
            << "01-animals.tsv:3: ru \"кошкé\" has a letter outside its code page" << YoList;
        QTest::addRow("French with a Cyrillic letter")
            << Animals << Dog + "🐈\tcat\tкошка\tmushuk\tchaт\tKatze\tgato\n"
            << "01-animals.tsv:3: fr \"chaт\" has a letter outside its code page" << YoList;
        QTest::addRow("Uzbek with the modifier letter")
            << Animals << Dog + "🐓\trooster\tпетух\txo\u02BBroz\tcoq\tHahn\tgallo\n"
            << "01-animals.tsv:3: uz \"xo\u02BBroz\" has a letter outside its code page" << YoList;
        QTest::addRow("double quote") << Animals << Dog + "🐈\tcat\tкошка\tmushuk\tchat\t\"Katze\"\tgato\n"
                                      << "01-animals.tsv:3: de \"\"Katze\"\" holds a double quote" << YoList;
        QTest::addRow("theme id gap") << Animals + "3\t🐦\tbirds\tптицы\tqushlar\toiseaux\tVögel\taves\n"
                                      << Dog
                                      << "themes.tsv:3: theme id 3 where 2 is expected (ids run 1, 2, 3 ... without gaps)" << YoList;
        QTest::addRow("a listed word written with е")
            << Animals << Dog + "🦔\thedgehog\tеж\ttipratikan\thérisson\tIgel\terizo\n"
            << "01-animals.tsv:3: ru \"еж\" writes \"еж\" without its ё (\"ёж\")" << YoList;
        QTest::addRow("a listed word written with е inside a phrase, any case")
            << Animals << Dog + "✈️\tplane\tБелый Самолет\tsamolyot\tavion\tFlugzeug\tavión\n"
            << "01-animals.tsv:3: ru \"Белый Самолет\" writes \"Самолет\" without its ё (\"самолёт\")"
            << YoList;
        QTest::addRow("a word another text spells with ё")
            << Animals
            << Dog + "⚫\tblack\tчёрный\tqora\tnoir\tschwarz\tnegro\n"
                   + "🐈‍⬛\tblack cat\tчерный кот\tqora mushuk\tchat noir\tschwarze Katze\tgato negro\n"
            << "01-animals.tsv:4: ru \"черный кот\" writes \"черный\" without its ё (\"чёрный\")" << YoList;
        QTest::addRow("a theme name written with е")
            << "1\t🐶\tplanes\tСамолеты\tsamolyotlar\tavions\tFlugzeuge\taviones\n" << Dog + Cat
            << "themes.tsv:2: ru \"Самолеты\" writes \"Самолеты\" without its ё (\"самолёты\")"
            << QStringLiteral("ru\nсамолёты\n");
        QTest::addRow("word list entry without ё") << Animals << Dog + Cat
                                                   << "ru-yo.tsv:3: \"самолет\" is not one word with ё"
                                                   << QStringLiteral("ru\nёж\nсамолет\n");
        QTest::addRow("word list entry of two words") << Animals << Dog + Cat
                                                      << "ru-yo.tsv:2: \"чёрная дыра\" is not one word with ё"
                                                      << QStringLiteral("ru\nчёрная дыра\n");
        QTest::addRow("no word list") << Animals << Dog + Cat << "ru-yo.tsv: cannot be read" << QString();
    }
    void brokenRulesAreNamedWithTheirRow()
    {
        QFETCH(QString, themes);
        QFETCH(QString, words);
        QFETCH(QString, error);
        QFETCH(QString, yoList);
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath(QStringLiteral("words")));
        write(dir.filePath(QStringLiteral("themes.tsv")), ThemeHeader + themes);
        write(dir.filePath(QStringLiteral("words/01-animals.tsv")), WordHeader + words);
        if (!yoList.isNull())
            write(dir.filePath(QStringLiteral("ru-yo.tsv")), yoList);
        const vocabulary::Source source = vocabulary::read(dir.path());
        if (error.isEmpty()) {
            QCOMPARE(source.errors, QStringList());
            QCOMPARE(source.themes.size(), 1);
            QCOMPARE(source.themes[0].words.size(), 2);
            QCOMPARE(source.themes[0].words[1].texts, (QStringList{"cat", "кошка", "mushuk", "chat", "Katze", "gato"}));
        } else {
            QVERIFY2(std::any_of(source.errors.cbegin(), source.errors.cend(),
                                 [&error](const QString &e) { return e.endsWith(error); }),
                     qPrintable(source.errors.join('\n')));
        }
    }

    void emojiPictures()
    {
        const QImage dog = emojipicture::render(QStringLiteral("🐕"), Qt::yellow);
        QCOMPARE(dog.size(), QSize(emojipicture::Width, emojipicture::Height));
        // A character the emoji font has no glyph for draws no picture.
        QVERIFY(emojipicture::render(QStringLiteral("\u0416"), Qt::yellow).isNull());
        QVERIFY(emojipicture::jpeg(dog).startsWith("\xFF\xD8"));
        // The generator stops on an empty file instead of storing no picture.
        QVERIFY(emojipicture::jpeg(QImage()).isEmpty());
    }
};

QTEST_MAIN(TestVocabularySource)
#include "test_vocabularysource.moc"
