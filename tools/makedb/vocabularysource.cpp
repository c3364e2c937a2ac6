#include "vocabularysource.h"

#include "core/store/languages.h"
#include "core/store/storedtext.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTextStream>

namespace vocabulary {
namespace {

struct Table
{
    QVector<QStringList> rows;
    QStringList origins;
};

// A line starting with '#' is a remark, except the keycap emoji "#\uFE0F\u20E3",
// which starts a word's row with the same character.
bool isComment(const QString &line)
{
    if (!line.startsWith(QLatin1Char('#')))
        return false;
    const QChar next = line.size() > 1 ? line.at(1) : QChar();
    return next != QChar(0xFE0F) && next != QChar(0x20E3);
}

Table readTable(const QString &path, const QStringList &header, QStringList &errors)
{
    Table table;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        errors << QStringLiteral("%1: cannot be read").arg(path);
        return table;
    }
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    const QString name = QFileInfo(path).fileName();
    bool headerSeen = false;
    for (int number = 1; !in.atEnd(); ++number) {
        const QString line = in.readLine();
        if (line.trimmed().isEmpty() || isComment(line))
            continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        const QString origin = QStringLiteral("%1:%2").arg(name).arg(number);
        if (!headerSeen) {
            headerSeen = true;
            if (cells != header)
                errors << QStringLiteral("%1: the header must be \"%2\"")
                              .arg(origin, header.join(QLatin1Char('\t')));
            continue;
        }
        if (cells.size() != header.size()) {
            errors << QStringLiteral("%1: %2 columns instead of %3")
                          .arg(origin).arg(cells.size()).arg(header.size());
            continue;
        }
        table.rows << cells;
        table.origins << origin;
    }
    return table;
}

Entry entryOf(const QStringList &cells, const QString &origin)
{
    return {cells.first().trimmed(), cells.mid(1), origin};
}

void checkEntry(const Entry &entry, QStringList &errors)
{
    if (entry.emoji.isEmpty())
        errors << QStringLiteral("%1: no picture").arg(entry.origin);
    for (int l = 0; l < Languages.size(); ++l) {
        const QString &text = entry.texts.value(l);
        const QString &language = Languages.at(l);
        if (text.trimmed().isEmpty())
            errors << QStringLiteral("%1: no %2 text").arg(entry.origin, language);
        else if (text != text.trimmed())
            errors << QStringLiteral("%1: %2 \"%3\" has blanks around it").arg(entry.origin, language, text);
        if (text.contains(QLatin1Char('"')))
            errors << QStringLiteral("%1: %2 \"%3\" holds a double quote").arg(entry.origin, language, text);
        if (!storedtext::encodable(text, charsetOf(l)))
            errors << QStringLiteral("%1: %2 \"%3\" has a letter outside its code page")
                          .arg(entry.origin, language, text);
    }
}

// The picture an emoji draws: a variation selector asks for the colour form
// the emoji font draws anyway, so "⭐" and "⭐\uFE0F" are one picture.
QString pictureKey(const QString &emoji)
{
    QString key = emoji;
    key.remove(QChar(0xFE0F));
    return key;
}

// Every picture names one word: a picture shown twice would make the Test
// and the Dictionary ask about two words with the same card.
void checkPicturesOnce(const QVector<Theme> &themes, QStringList &errors)
{
    QHash<QString, QString> seen;
    for (const Theme &theme : themes) {
        for (const Entry &word : theme.words) {
            if (word.emoji.isEmpty())
                continue;
            const QString key = pictureKey(word.emoji);
            if (seen.contains(key))
                errors << QStringLiteral("%1: the picture %2 is also the picture of %3")
                              .arg(word.origin, word.emoji, seen.value(key));
            else
                seen.insert(key, word.origin);
        }
    }
}

// The words of a Russian text: runs of letters between blanks and hyphens.
QStringList russianWords(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[\\s\\-]+"));
    return text.split(separators, Qt::SkipEmptyParts);
}

QString withoutYo(const QString &word)
{
    QString plain = word;
    plain.replace(QChar(u'ё'), QChar(u'е')).replace(QChar(u'Ё'), QChar(u'Е'));
    return plain;
}

// Russian for children and learners is written with ё: the voice reads
// "самолет" as another word than "самолёт", and a learner copies what is shown.
// A word that the list or another text of the vocabulary spells with ё must
// never appear spelt with е.
void checkYo(const QVector<Theme> &themes, const QStringList &yoWords, QStringList &errors)
{
    const int russian = int(Languages.indexOf(QStringLiteral("ru")));
    QVector<const Entry *> entries;
    for (const Theme &theme : themes) {
        entries << &theme.entry;
        for (const Entry &word : theme.words)
            entries << &word;
    }
    QHash<QString, QString> spelling; // the е spelling, case-folded -> the ё spelling
    for (const QString &word : yoWords)
        spelling.insert(withoutYo(word).toCaseFolded(), word);
    for (const Entry *entry : std::as_const(entries)) {
        for (const QString &word : russianWords(entry->texts.value(russian))) {
            if (word != withoutYo(word))
                spelling.insert(withoutYo(word).toCaseFolded(), word);
        }
    }
    for (const Entry *entry : std::as_const(entries)) {
        const QString &text = entry->texts.value(russian);
        for (const QString &word : russianWords(text)) {
            const QString key = word.toCaseFolded();
            if (word == withoutYo(word) && spelling.contains(key))
                errors << QStringLiteral("%1: ru \"%2\" writes \"%3\" without its ё (\"%4\")")
                              .arg(entry->origin, text, word, spelling.value(key));
        }
    }
}

} // namespace

int charsetOf(int language)
{
    return languages::charsetOf(Languages.at(language).toUpper());
}

QStringList check(const QVector<Theme> &themes, const QStringList &yoWords)
{
    QStringList errors;
    for (int t = 0; t < themes.size(); ++t) {
        const Theme &theme = themes.at(t);
        if (theme.id != t + 1)
            errors << QStringLiteral("%1: theme id %2 where %3 is expected (ids run 1, 2, 3 ... without gaps)")
                          .arg(theme.entry.origin).arg(theme.id).arg(t + 1);
        checkEntry(theme.entry, errors);
        if (theme.words.isEmpty())
            errors << QStringLiteral("%1: theme %2 has no words").arg(theme.entry.origin).arg(theme.id);
        for (int l = 0; l < Languages.size(); ++l) {
            QHash<QString, QString> seen;
            for (const Entry &word : theme.words) {
                const QString key = word.texts.value(l).toCaseFolded();
                if (seen.contains(key))
                    errors << QStringLiteral("%1: %2 \"%3\" is also the word of %4")
                                  .arg(word.origin, Languages.at(l), word.texts.value(l), seen.value(key));
                else
                    seen.insert(key, word.origin);
            }
        }
        for (const Entry &word : theme.words)
            checkEntry(word, errors);
    }
    checkPicturesOnce(themes, errors);
    checkYo(themes, yoWords, errors);
    return errors;
}

Source read(const QString &dataFolder)
{
    Source source;
    const QStringList themeHeader = QStringList{"id", "emoji"} + Languages;
    const QStringList wordHeader = QStringList{"emoji"} + Languages;
    const Table themes = readTable(dataFolder + QStringLiteral("/themes.tsv"), themeHeader, source.errors);
    for (int r = 0; r < themes.rows.size(); ++r) {
        Theme theme;
        bool ok = false;
        theme.id = themes.rows.at(r).first().toInt(&ok);
        if (!ok)
            source.errors << QStringLiteral("%1: the id is not a number").arg(themes.origins.at(r));
        theme.entry = entryOf(themes.rows.at(r).mid(1), themes.origins.at(r));
        source.themes << theme;
    }
    const Table yo = readTable(dataFolder + QStringLiteral("/ru-yo.tsv"), {QStringLiteral("ru")}, source.errors);
    for (int r = 0; r < yo.rows.size(); ++r) {
        const QString word = yo.rows.at(r).first();
        if (word == withoutYo(word) || russianWords(word) != QStringList{word})
            source.errors << QStringLiteral("%1: \"%2\" is not one word with ё").arg(yo.origins.at(r), word);
        else
            source.yoWords << word;
    }
    static const QRegularExpression wordFile(QStringLiteral("^(\\d+)-.*\\.tsv$"));
    const QDir words(dataFolder + QStringLiteral("/words"));
    for (const QString &name : words.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch match = wordFile.match(name);
        const int id = match.hasMatch() ? match.captured(1).toInt() : 0;
        if (id < 1 || id > source.themes.size() || source.themes.at(id - 1).id != id) {
            source.errors << QStringLiteral("%1: names no theme of themes.tsv").arg(name);
            continue;
        }
        const Table table = readTable(words.filePath(name), wordHeader, source.errors);
        for (int r = 0; r < table.rows.size(); ++r)
            source.themes[id - 1].words << entryOf(table.rows.at(r), table.origins.at(r));
    }
    source.errors << check(source.themes, source.yoWords);
    return source;
}

} // namespace vocabulary
