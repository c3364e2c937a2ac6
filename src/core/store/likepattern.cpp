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

// The folded character that starts at byte i of UTF-8 bytes; i moves past
// it. A byte that starts no well-formed character counts as one U+FFFD.
char32_t nextFolded(const unsigned char *s, std::size_t n, std::size_t &i)
{
    const unsigned char lead = s[i];
    if (lead < 0x80) {
        ++i;
        return folded(lead);
    }
    const int extra = (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
    char32_t c = extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
    bool wellFormed = extra > 0 && i + std::size_t(extra) < n;
    for (int k = 1; wellFormed && k <= extra; ++k) {
        wellFormed = (s[i + k] & 0xC0) == 0x80;
        c = (c << 6) | (s[i + k] & 0x3F);
    }
    if (!wellFormed) {
        ++i;
        return QChar::ReplacementCharacter;
    }
    i += 1 + extra;
    return folded(c);
}

// Writes the folded characters of UTF-8 bytes from `out` on and returns the
// end; `out` has room for one character per byte.
char32_t *foldUtf8(std::string_view bytes, char32_t *out)
{
    const auto *s = reinterpret_cast<const unsigned char *>(bytes.data());
    for (std::size_t i = 0; i < bytes.size();)
        *out++ = nextFolded(s, bytes.size(), i);
    return out;
}

void appendFoldedUtf8(std::u32string &out, std::string_view bytes)
{
    const std::size_t start = out.size();
    out.resize(start + bytes.size());
    out.resize(std::size_t(foldUtf8(bytes, out.data() + start) - out.data()));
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
    measure();
}

LikePattern LikePattern::fromUtf8(std::string_view bytes)
{
    LikePattern pattern;
    appendFoldedUtf8(pattern.m_folded, bytes);
    pattern.measure();
    return pattern;
}

void LikePattern::measure()
{
    for (const char32_t c : m_folded)
        m_least += c != U'%';
    while (m_literal < m_folded.size() && m_folded[m_literal] != U'%' && m_folded[m_literal] != U'_')
        ++m_literal;
}

bool LikePattern::matches(const QString &text) const
{
    std::u32string t;
    appendFolded(t, text);
    return matchesFolded(t, 0);
}

bool LikePattern::matchesUtf8(std::string_view bytes) const
{
    // Most searches start with letters: a text is turned away at its first
    // letter that differs, before the rest of it is read.
    const auto *s = reinterpret_cast<const unsigned char *>(bytes.data());
    std::size_t i = 0;
    for (std::size_t k = 0; k < m_literal; ++k) {
        if (i >= bytes.size() || nextFolded(s, bytes.size(), i) != m_folded[k])
            return false;
    }
    // One buffer for the rest of every text the search compares: no allocation per row.
    static thread_local std::u32string buffer;
    if (buffer.size() < bytes.size())
        buffer.resize(bytes.size());
    const char32_t *end = foldUtf8(bytes.substr(i), buffer.data());
    return matchesFolded(std::u32string_view(buffer.data(), std::size_t(end - buffer.data())), m_literal);
}

bool LikePattern::matchesFolded(std::u32string_view t, std::size_t from) const
{
    // The pattern from `from` on against the whole text: the characters
    // before `from` are letters the text's start has matched already.
    if (t.size() + from < m_least)
        return false;
    const std::u32string &p = m_folded;
    std::size_t pi = from, ti = 0, starT = 0;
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
