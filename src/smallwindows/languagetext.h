#pragma once

#include <QHash>
#include <QString>

// A window's text in each native language, by language code.
using LanguageTexts = QHash<QString, QString>;

// The text a window shows for the native language: its own entry, else the
// English one for German, Russian and Spanish users (the program's rule for
// help and message texts), else empty.
QString languageText(const LanguageTexts &byLanguage, const QString &primary);
