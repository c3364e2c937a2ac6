#pragma once

#include <QString>

// The game's own texts by the primary language: the captions of the
// counters and of the speed choice, and the help text.
namespace traintexts {

// The captions the game sets when it opens; `known` is false for a code
// that is none of the six, and the window then keeps its design texts.
struct Captions
{
    bool known = false;
    QString speed;    // lblSpeed
    QString question; // lblQuestion
    QString found;    // lblFound: right hits
    QString wrong;    // lblTry: wrong hits and missed trains
};
Captions captionsFor(const QString &primaryLanguage);

// The help text: a title, a carriage return and a body; German, Russian and
// Spanish users read the English one, French users a whole text whose blanks
// push the body onto the next line of the help window.
QString helpText(const QString &primaryLanguage);

} // namespace traintexts
