#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The vocabulary as written in data/: themes and their words, each with an
// emoji for its picture and a text in the six languages, real letters.
namespace vocabulary {

// Column order of the source files and of the texts below.
inline const QStringList Languages = {"en", "ru", "uz", "fr", "de", "sp"};

// The character set whose code page holds the texts of Languages[language].
int charsetOf(int language);

struct Entry
{
    QString emoji;
    QStringList texts; // in the order of Languages
    QString origin;    // "file:line", named in every error
};

struct Theme
{
    int id = 0;
    Entry entry;
    QVector<Entry> words;
};

struct Source
{
    QVector<Theme> themes;
    QStringList yoWords; // Russian words spelt with ё, from data/ru-yo.tsv
    QStringList errors;
};

// Reads data/themes.tsv and data/words/NN-*.tsv and checks every rule the
// program relies on: ids 1..N without gaps, six texts and a picture for every
// row, no two words of a theme with one spelling in a language, no picture
// for two words of the whole vocabulary, no double quote, every letter
// encodable in its language's code page, and no Russian word written with е
// where it takes ё (by data/ru-yo.tsv and by the other Russian texts).
Source read(const QString &dataFolder);

// The checks alone, for a source built in memory.
QStringList check(const QVector<Theme> &themes, const QStringList &yoWords = {});

} // namespace vocabulary
