#include "core/store/storedtext.h"

namespace storedtext {
namespace {

// Codes 128 to 255 of each code page; U+FFFD marks a code with no character.
const QString &cyrillicHigh()
{
    static const QString table = QStringLiteral(
        u"ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—\uFFFD™љ›њќћџ\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї°±Ііґµ¶·ё№є»јЅѕї"
        u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя");
    return table;
}

const QString &westernHigh()
{
    static const QString table = QStringLiteral(
        u"€\uFFFD‚ƒ„…†‡ˆ‰Š‹Œ\uFFFDŽ\uFFFD\uFFFD‘’“”•–—˜™š›œ\uFFFDžŸ\u00A0¡¢£¤¥¦§¨©ª«¬\u00AD®¯°±²³´µ¶·¸¹º»¼½¾¿"
        u"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞßàáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿ");
    return table;
}

// Replaces each character found in `from` by the character at the same code in `to`.
QString recode(const QString &text, const QString &from, const QString &to)
{
    QString result = text;
    for (QChar &c : result) {
        // U+FFFD in the text is no code of either page, though the tables hold it as their mark.
        if (c.unicode() < 128 || c == QChar::ReplacementCharacter)
            continue;
        const qsizetype code = from.indexOf(c);
        if (code >= 0 && to.at(code) != QChar::ReplacementCharacter)
            c = to.at(code);
    }
    return result;
}

} // namespace

QString display(const QString &text, int charset)
{
    if (charset == CyrillicCharset)
        return text;
    return recode(text, cyrillicHigh(), westernHigh());
}

QString stored(const QString &text, int charset)
{
    if (charset == CyrillicCharset)
        return text;
    return recode(text, westernHigh(), cyrillicHigh());
}

bool encodable(const QString &text, int charset)
{
    const QString &high = charset == CyrillicCharset ? cyrillicHigh() : westernHigh();
    for (const QChar c : text) {
        if (c.unicode() < 128)
            continue;
        if (c == QChar::ReplacementCharacter || !high.contains(c))
            return false;
    }
    return true;
}

} // namespace storedtext
