#pragma once

#include <QHash>
#include <QString>

// A window's text in each native language, by language code.
using LanguageTexts = QHash<QString, QString>;

// The text a window shows for the native language: its own entry, else the
// English one for German, Russian and Spanish users (the program's rule for
// help and message texts), else empty.
QString languageText(const LanguageTexts &byLanguage, const QString &primary);

// A window's help: its title and its text, shown on the help window with a
// carriage return between them.
struct HelpText
{
    QString title;
    QString body;
};

// The French help texts push their body onto the help label's next line with
// blanks instead of a carriage return: title, that many blanks, body.
QString blankSeparatedHelp(const QString &title, int blanks, const QString &body);

// The help for the native language by the rule of languageText; empty when
// there is none.
QString helpText(const QHash<QString, HelpText> &byLanguage, const QString &primary);
