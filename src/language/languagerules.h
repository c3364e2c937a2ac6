#pragma once

#include <QString>

// The rules of the language screen: six rows in flag order, a native button
// and a learning button per row, and the two sides never holding one language.
namespace languagerules {

inline constexpr int Rows = 6;

// The language code of row 0 to 5 (DE, EN, FR, UZ, RU, SP).
QString codeOfRow(int row);

// A native button is open unless its language is the one being learnt, and a
// learning button unless its language is the native one. This holds at load
// and after every choice, since each choice changes one side's language.
bool nativeEnabled(int row, const QString &secondaryLanguage);
bool learningEnabled(int row, const QString &primaryLanguage);

// The help text of the screen in the native language; a carriage return
// ends the heading.
QString helpText(const QString &primaryLanguage);

} // namespace languagerules
