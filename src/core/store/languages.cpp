/*
 * Matches the six two-letter codes exactly against FlagOrder, case-sensitive, and gives each code
 * its flag position, its table column and its charset.
 */
#include "core/store/languages.h"

#include "core/store/storedtext.h"

namespace languages {

bool isCode(const QString &code)
{
    return FlagOrder.contains(code);
}

int flagIndex(const QString &code)
{
    return int(FlagOrder.indexOf(code));
}

QString field(const QString &value)
{
    return value.left(2).leftJustified(2, QLatin1Char(' '));
}

QString LanguageColumn(const QString &code)
{
    // The German column is named De in the tables, so only "DE" is not simply lowercased; "EN"
    // gives "en".
    if (code == QLatin1String("DE"))
        return QStringLiteral("De");
    if (isCode(code))
        return code.toLower();
    return {};
}

int charsetOf(const QString &code)
{
    return code == QLatin1String("RU") ? storedtext::CyrillicCharset : storedtext::WesternCharset;
}

} // namespace languages
