#pragma once

#include "smallwindows/languagetext.h"

#include <QString>
#include <QVector>

// The typing drill's own texts by the primary language: the captions of its
// labels, the two captions of the Start button and the help text.
namespace typingtexts {

// A label of the window and its caption in each language.
struct LabelText
{
    QString control;
    LanguageTexts byLanguage;
};

// Every label the window captions when it opens.
const QVector<LabelText> &labelTexts();

// The Start button's caption while stopped, and while a drill runs.
QString startCaption(const QString &primaryLanguage);
QString stopCaption(const QString &primaryLanguage);

// The help window's text for a primary language: English for English,
// German, Russian and Spanish users; the Uzbek and French texts of their own.
QString helpText(const QString &primaryLanguage);

} // namespace typingtexts
