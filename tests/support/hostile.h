/*
 * Supplies a fixed table of awkward inputs for tests of the search and the voice: quote and
 * wildcard characters, SQL fragments, very long strings, NUL, lone surrogates, noncharacters, and
 * full runs of characters. Each entry has a name for the test row and may be marked as matching
 * every word. The table is built once, on the first call, and the same table is returned by
 * reference after that. everyLetterOf provides the entries holding every character that the
 * stored-text rules can encode in a given charset.
 */
#pragma once

#include "core/store/storedtext.h"

#include <QString>
#include <QVector>

// Text a user could type or a damaged file could hold, for every piece that
// takes outside text: the search and the voice.
struct HostileText
{
    // Used as the test row name.
    QString name;
    QString text;
    // True when the text is only wildcards, so a search for it lists every word.
    bool matchesAll = false;
};

inline QString everyLetterOf(int charset)
{
    QString letters;
    // Begins at 0x80, above ASCII, and ends before 0xfffe. Single surrogate code units are skipped
    // because alone they are not characters.
    for (char16_t c = 0x80; c < 0xfffe; ++c) {
        const QChar letter(c);
        // Keeps a character only when storedtext::encodable accepts it for the charset, so the
        // result lists that charset's letters above ASCII.
        if (!letter.isSurrogate() && storedtext::encodable(QString(letter), charset))
            letters += letter;
    }
    return letters;
}

inline const QVector<HostileText> &hostileTexts()
{
    // A function-local static, so the table is built once on the first call and later calls get
    // the same vector.
    static const QVector<HostileText> texts = [] {
        // Builds a string from raw UTF-16 code units, which lets entries hold NUL and lone
        // surrogates.
        const auto chars = [](std::initializer_list<char16_t> codes) {
            QString text;
            for (const char16_t c : codes)
                text += QChar(c);
            return text;
        };
        QString everyCharacter;
        // Starts at 1, leaving out NUL, and stops before 0xfffe; NUL and 0xffff get rows of their
        // own.
        for (char16_t c = 1; c < 0xfffe; ++c) {
            if (!QChar(c).isSurrogate())
                everyCharacter += QChar(c);
        }
        return QVector<HostileText>{
            {QStringLiteral("double quote"), QStringLiteral("\""), true},
            {QStringLiteral("single quote"), QStringLiteral("'")},
            {QStringLiteral("quotes in turn"), QStringLiteral("\"'\"'c")},
            {QStringLiteral("percent"), QStringLiteral("%"), true},
            {QStringLiteral("underscore"), QStringLiteral("_"), true},
            {QStringLiteral("question marks"), QStringLiteral("???"), true},
            {QStringLiteral("backslash"), QStringLiteral("\\")},
            {QStringLiteral("escaped percent"), QStringLiteral("\\%")},
            {QStringLiteral("statement end and drop"), QStringLiteral("'; drop table wrd; --")},
            {QStringLiteral("closing quote and union"),
             QStringLiteral("\" union select sql, 1 from sqlite_master --")},
            {QStringLiteral("always true"), QStringLiteral("' or '1'='1")},
            {QStringLiteral("comment"), QStringLiteral("/* */ -- c")},
            {QStringLiteral("parameter marks"), QStringLiteral("?1 :a @b $c")},
            {QStringLiteral("10000 letters"), QString(10000, QLatin1Char('c'))},
            {QStringLiteral("10000 percent signs"), QString(10000, QLatin1Char('%')), true},
            {QStringLiteral("10000 wildcards and letters"), QStringLiteral("c%_?").repeated(2500)},
            // A piece that a backtracking match tries again at every letter of a long word.
            {QStringLiteral("long piece after a wildcard"),
             QLatin1Char('?') + QStringLiteral("ab").repeated(2500) + QLatin1Char('c')},
            {QStringLiteral("NUL"), chars({0})},
            {QStringLiteral("NUL inside a word"), chars({u'c', 0, u'a', u't'})},
            {QStringLiteral("lone high surrogate"), chars({0xd800})},
            {QStringLiteral("lone low surrogate"), chars({0xdc00})},
            {QStringLiteral("surrogates reversed"), chars({0xdc00, 0xd800})},
            {QStringLiteral("byte-order mark"), chars({0xfeff})},
            {QStringLiteral("replacement character"), chars({0xfffd})},
            {QStringLiteral("noncharacter"), chars({0xffff})},
            {QStringLiteral("Greek digamma"), QStringLiteral(u"Ϝϝ")},
            {QStringLiteral("emoji"), QStringLiteral(u"😀🐈")},
            {QStringLiteral("Chinese"), QStringLiteral(u"猫")},
            {QStringLiteral("combining accent"), QStringLiteral(u"e\u0301")},
            {QStringLiteral("right-to-left override"), chars({0x202e, u'c'})},
            {QStringLiteral("control characters"), chars({u'\t', u'\r', u'\n', 0x1b, 0x7f})},
            {QStringLiteral("rate tag inside"), QStringLiteral("\\Spd=9999\\c")},
            {QStringLiteral("Western edges"), chars({0x7f, 0x80, 0x81, 0x8d, 0x8f, 0x90, 0x9d, 0x9f, 0xa0,
                                                     0xff, 0x100, 0x20ac, 0x178})},
            {QStringLiteral("Cyrillic edges"), chars({0x400, 0x401, 0x40f, 0x410, 0x44f, 0x450, 0x451,
                                                      0x45f, 0x460, 0x490, 0x491, 0x2116})},
            {QStringLiteral("every Western letter"), everyLetterOf(storedtext::WesternCharset)},
            {QStringLiteral("every Cyrillic letter"), everyLetterOf(storedtext::CyrillicCharset)},
            {QStringLiteral("every character"), everyCharacter},
        };
    }();
    return texts;
}
