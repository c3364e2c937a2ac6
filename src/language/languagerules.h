#pragma once

#include <QString>

// The rules of the language screen: six rows in flag order, a native button
// and a learning button per row, and the two sides never holding one language.
namespace languagerules {

inline constexpr int Rows = 6;

// The language code of row 0 to 5 (DE, EN, FR, UZ, RU, SP).
QString codeOfRow(int row);

// A button of one side is open unless its language is the one chosen on the
// other side: native buttons against the language being learnt, learning
// buttons against the native one. This holds at load and after every choice,
// since each choice changes one side's language.
bool rowOpen(int row, const QString &otherSideLanguage);

// The help text of the screen in the native language; a carriage return
// ends the heading.
QString helpText(const QString &primaryLanguage);

} // namespace languagerules
