#pragma once

#include "core/store/de.h"

#include <QString>
#include <QStringList>

// The Dictionary's rules, apart from its window: the order of the flag
// pickers and the search built from what the user typed.
namespace dictionaryrules {

// The keys of the flag pictures in `ImageList1`, in the order of the items of
// both pickers (item n shows flag n).
inline const QStringList PickerOrder = {"UZ", "EN", "FR", "DE", "RU", "SP"};

// Index 0..5 of a language code among the picker items; -1 for any other text.
int pickerIndex(const QString &code);

// What the user typed in a search box of the given character set, in the
// store's form: control characters dropped and typographic apostrophes made
// "'" (typedtext::cleaned); accented letters become the stored letters, and a
// letter the box's code page cannot hold (a Cyrillic letter in a Western box,
// Chinese, an emoji, a lone surrogate) becomes U+FFFD, which no stored word
// holds, so it matches nothing rather than a stored letter that only shares
// its code. The search itself takes "е" and "ё" for one letter (LikePattern).
QString storedSearchText(const QString &typed, int charset);

// The search for the source language's code and the typed text: the query
// text with the column of that language and the bound pattern.
queries::Search search(const QString &sourceCode, const QString &typed);

} // namespace dictionaryrules
