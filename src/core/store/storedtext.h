#pragma once

#include <QString>

// The vocabulary keeps French, German and Spanish accented letters in a
// single-byte "stored form": the Cyrillic letter that has the same code in
// Windows-1251 as the accented letter has in Windows-1252 (é is kept as й).
// These two functions are the only place that knows the code pages.
namespace storedtext {

inline constexpr int WesternCharset = 0;
inline constexpr int CyrillicCharset = 204;

// What a control with the given character set shows for stored text.
QString display(const QString &text, int charset);

// The inverse: what the store holds for text typed into a control of that
// character set (typing "été" into a Western field gives "йtй").
QString stored(const QString &text, int charset);

// True when every character of the text has a code in the single-byte code
// page of the character set (Windows-1251 for 204, Windows-1252 otherwise).
bool encodable(const QString &text, int charset);

} // namespace storedtext
