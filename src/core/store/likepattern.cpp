#include "core/store/likepattern.h"

#include <QByteArray>
#include <QChar>

namespace {

char32_t folded(char32_t c)
{
    if (c < 0x80)
        return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
    return QChar::toCaseFolded(c);
}

// Appends the folded characters of UTF-8 bytes; a byte that starts no
// well-formed character counts as one U+FFFD.
void appendFoldedUtf8(std::u32string &out, std::string_view bytes)
{
    const auto *s = reinterpret_cast<const unsigned char *>(bytes.data());
    const std::size_t n = bytes.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char lead = s[i];
        int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
        char32_t c = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
        bool wellFormed = extra >= 0 && i + extra < n;
        for (int k = 1; wellFormed && k <= extra; ++k) {
            wellFormed = (s[i + k] & 0xC0) == 0x80;
            c = (c << 6) | (s[i + k] & 0x3F);
        }
        if (!wellFormed) {
            out.push_back(QChar::ReplacementCharacter);
            ++i;
            continue;
        }
        out.push_back(folded(c));
        i += 1 + extra;
    }
}

void appendFolded(std::u32string &out, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    appendFoldedUtf8(out, std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

} // namespace

LikePattern::LikePattern(const QString &pattern)
{
    appendFolded(m_folded, pattern);
    for (const char32_t c : m_folded)
        m_least += c != U'%';
}

LikePattern LikePattern::fromUtf8(std::string_view bytes)
{
    LikePattern pattern;
    appendFoldedUtf8(pattern.m_folded, bytes);
    for (const char32_t c : pattern.m_folded)
        pattern.m_least += c != U'%';
    return pattern;
}

bool LikePattern::matches(const QString &text) const
{
    std::u32string t;
    appendFolded(t, text);
    return matchesFolded(t);
}

bool LikePattern::matchesUtf8(std::string_view bytes) const
{
    // One buffer for every text the search compares: no allocation per row.
    static thread_local std::u32string t;
    t.clear();
    appendFoldedUtf8(t, bytes);
    return matchesFolded(t);
}

bool LikePattern::matchesFolded(std::u32string_view t) const
{
    if (t.size() < m_least)
        return false;
    const std::u32string &p = m_folded;
    std::size_t pi = 0, ti = 0, starT = 0;
    std::size_t starP = std::u32string::npos;
    while (ti < t.size()) {
        if (pi < p.size() && (p[pi] == U'_' || (p[pi] != U'%' && p[pi] == t[ti]))) {
            ++pi;
            ++ti;
        } else if (pi < p.size() && p[pi] == U'%') {
            starP = pi++;
            starT = ti;
        } else if (starP != std::u32string::npos) {
            pi = starP + 1;
            ti = ++starT;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == U'%')
        ++pi;
    return pi == p.size();
}
