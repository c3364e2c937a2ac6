#pragma once

#include "core/module1.h"

#include <QString>

// The board's own texts by the primary language: the header and word-count
// prefixes, the counter captions and the help texts of both modes.
namespace boardtexts {

// The captions the board sets when it opens; `known` is false for a code
// that is none of the six, and the window then keeps its design texts.
struct Captions
{
    bool known = false;
    QString headerPrefix; // followed by the theme name
    QString countPrefix;  // followed by the number of words
    QString found;        // lblFound
    QString wrong;        // lblTry
};
Captions captionsFor(const QString &primaryLanguage);

// The help text for a board mode (Practice or Test) and a primary
// language: a title, a carriage return and a body; French users get a whole
// text whose blanks push the body onto the next line of the help window.
QString helpText(BoardMode boardMode, const QString &primaryLanguage);

} // namespace boardtexts
