#include "core/store/typedtext.h"

namespace typedtext {

bool isApostrophe(QChar c)
{
    switch (c.unicode()) {
    case u'\'':
    case 0x2018: // ‘ left single quotation mark
    case 0x2019: // ’ right single quotation mark, the typographic apostrophe
    case 0x02BB: // ʻ modifier letter turned comma, the Uzbek o‘ and g‘
    case 0x02BC: // ʼ modifier letter apostrophe, the Uzbek tutuq belgisi
        return true;
    default:
        return false;
    }
}

QString cleaned(const QString &typed)
{
    QString kept;
    kept.reserve(typed.size());
    for (const QChar c : typed) {
        if (c.category() == QChar::Other_Control)
            continue;
        kept += isApostrophe(c) ? QLatin1Char('\'') : c;
    }
    return kept;
}

} // namespace typedtext
