#pragma once

#include <QString>
#include <QStringList>

// The six languages of the program, by their two-letter codes.
namespace languages {

// Flag order: the position of each language in the six-item rows and flag pictures.
inline const QStringList FlagOrder = {"DE", "EN", "FR", "UZ", "RU", "SP"};

// Two spaces: a language field with no language chosen.
inline const QString NotChosen = QStringLiteral("  ");

// True for one of the six codes exactly (case-sensitive).
bool isCode(const QString &code);

// Flag index 0..5 of a code, -1 when the code is none of the six.
int flagIndex(const QString &code);

// A stored value put into a two-character language field: cut to two
// characters or padded with spaces.
QString field(const QString &value);

// Column of a language in the tables `tema` and `wrd`; empty for any other text.
QString LanguageColumn(const QString &code);

// 204 for Russian, 0 for every other language.
int charsetOf(const QString &code);

} // namespace languages
