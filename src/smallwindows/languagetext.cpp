/*
 * Picks a window's text for the native language from per-language tables: the language's own entry
 * first, then the EN entry only for DE, RU and SP, else an empty string. Help entries join their
 * title and body with a carriage return.
 */
#include "smallwindows/languagetext.h"

namespace {

// German, Russian and Spanish users read the English help and messages.
bool readsEnglish(const QString &primary)
{
    return primary == QLatin1String("DE") || primary == QLatin1String("RU") || primary == QLatin1String("SP");
}

} // namespace

QString languageText(const LanguageTexts &byLanguage, const QString &primary)
{
    const auto own = byLanguage.constFind(primary);
    if (own != byLanguage.constEnd())
        return own.value();
    return readsEnglish(primary) ? byLanguage.value(QStringLiteral("EN")) : QString();
}

QString blankSeparatedHelp(const QString &title, int blanks, const QString &body)
{
    return title + QString(blanks, QLatin1Char(' ')) + body;
}

QString helpText(const QHash<QString, HelpText> &byLanguage, const QString &primary)
{
    // The EN entry is looked up only when the language has no entry of its own, so an existing DE
    // entry is always used.
    auto entry = byLanguage.constFind(primary);
    if (entry == byLanguage.constEnd() && readsEnglish(primary))
        entry = byLanguage.constFind(QStringLiteral("EN"));
    if (entry == byLanguage.constEnd())
        return {};
    return entry->title + QChar(13) + entry->body;
}
