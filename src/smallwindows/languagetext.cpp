#include "smallwindows/languagetext.h"

QString languageText(const LanguageTexts &byLanguage, const QString &primary)
{
    const auto own = byLanguage.constFind(primary);
    if (own != byLanguage.constEnd())
        return own.value();
    if (primary == QLatin1String("DE") || primary == QLatin1String("RU") || primary == QLatin1String("SP"))
        return byLanguage.value(QStringLiteral("EN"));
    return {};
}
