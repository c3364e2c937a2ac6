#pragma once

#include <QString>

// What a user types (or pastes) into a box whose text is searched or judged,
// made ready before any rule looks at it.
namespace typedtext {

// Without control characters (a pasted NUL, \x01, tab or line break is
// nothing the user can see or mean), and with each typographic apostrophe
// (‘ ’ ʻ ʼ, the ones keyboards and Uzbek spelling use) as the
// plain "'" the vocabulary keeps.
QString cleaned(const QString &typed);

// True for the characters that read as the vocabulary's apostrophe.
bool isApostrophe(QChar c);

} // namespace typedtext
