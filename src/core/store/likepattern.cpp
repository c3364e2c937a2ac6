#include "core/store/likepattern.h"

#include <QByteArray>
#include <QChar>

#include <algorithm>
#include <array>

namespace {

constexpr char32_t SmallYo = 0x0451; // ё
constexpr char32_t SmallIe = 0x0435; // е

// The folded character that starts at byte i of UTF-8 bytes; i moves past
// it. A byte that starts no well-formed character counts as one U+FFFD.
char32_t nextFolded(const unsigned char *s, std::size_t n, std::size_t &i)
{
    const unsigned char lead = s[i];
    if (lead < 0x80) {
        ++i;
        return LikePattern::folded(lead);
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
    return LikePattern::folded(c);
}

std::u32string foldedUtf8(std::string_view bytes)
{
    std::u32string out;
    out.reserve(bytes.size());
    const auto *s = reinterpret_cast<const unsigned char *>(bytes.data());
    for (std::size_t i = 0; i < bytes.size();)
        out += nextFolded(s, bytes.size(), i);
    return out;
}

// The characters of a text that take part in a match, folded: as many as
// fit in LongestText UTF-16 units, the measure every cut text of the store
// has, so that a search sees the text the list shows.
struct ShownText
{
    std::array<char32_t, LikePattern::LongestText> chars;
    std::size_t size = 0;

    explicit ShownText(std::string_view bytes)
    {
        const auto *s = reinterpret_cast<const unsigned char *>(bytes.data());
        std::size_t units = 0;
        for (std::size_t i = 0; i < bytes.size();) {
            const char32_t c = nextFolded(s, bytes.size(), i);
            units += c > 0xFFFF ? 2 : 1;
            if (units > LikePattern::LongestText)
                break;
            chars[size++] = c;
        }
    }
    std::u32string_view view() const { return {chars.data(), size}; }
};

// A piece longer than this cannot stand in any text the match reads.
constexpr std::size_t MostWords = (LikePattern::LongestText + 63) / 64;

} // namespace

char32_t LikePattern::folded(char32_t c)
{
    if (c < 0x80)
        return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
    const char32_t caseFolded = QChar::toCaseFolded(c);
    return caseFolded == SmallYo ? SmallIe : caseFolded;
}

LikePattern::LikePattern(const QString &pattern)
{
    const QByteArray utf8 = pattern.toUtf8();
    split(foldedUtf8(std::string_view(utf8.constData(), std::size_t(utf8.size()))));
}

LikePattern LikePattern::fromUtf8(std::string_view bytes)
{
    LikePattern pattern;
    pattern.split(foldedUtf8(bytes));
    return pattern;
}

void LikePattern::split(const std::u32string &folded)
{
    m_pieces.emplace_back();
    for (const char32_t c : folded) {
        if (c == U'%') {
            m_pieces.emplace_back();
            continue;
        }
        m_pieces.back().chars += c;
        ++m_least;
    }
    // A text longer than the match reads never needs a piece that long.
    if (m_least > LongestText)
        return;
    for (Piece &piece : m_pieces)
        piece.prepare();
}

void LikePattern::Piece::prepare()
{
    words = (chars.size() + 63) / 64;
    letters.clear();
    for (const char32_t c : chars) {
        if (c != U'_')
            letters.push_back(c);
    }
    std::sort(letters.begin(), letters.end());
    letters.erase(std::unique(letters.begin(), letters.end()), letters.end());
    masks.assign(letters.size() * words, 0);
    wildcard.assign(words, 0);
    for (std::size_t k = 0; k < chars.size(); ++k) {
        const std::uint64_t bit = std::uint64_t(1) << (k % 64);
        if (chars[k] == U'_') {
            wildcard[k / 64] |= bit;
            continue;
        }
        const auto letter = std::lower_bound(letters.begin(), letters.end(), chars[k]);
        masks[std::size_t(letter - letters.begin()) * words + k / 64] |= bit;
    }
}

const std::uint64_t *LikePattern::Piece::maskOf(char32_t c) const
{
    const auto letter = std::lower_bound(letters.begin(), letters.end(), c);
    if (letter == letters.end() || *letter != c)
        return nullptr;
    return masks.data() + std::size_t(letter - letters.begin()) * words;
}

bool LikePattern::Piece::matchesAt(const char32_t *text) const
{
    for (std::size_t k = 0; k < chars.size(); ++k) {
        if (chars[k] != U'_' && chars[k] != text[k])
            return false;
    }
    return true;
}

std::size_t LikePattern::Piece::findEnd(std::u32string_view text, std::size_t from) const
{
    // Bit k of the state: the piece's first k + 1 characters end at the
    // character just read. Every place the piece could start is followed at
    // once, so each character of the text is read one time.
    if (words == 0 || words > MostWords)
        return std::u32string_view::npos;
    std::array<std::uint64_t, MostWords> state{};
    const std::size_t last = chars.size() - 1;
    for (std::size_t i = from; i < text.size(); ++i) {
        const std::uint64_t *mask = maskOf(text[i]);
        std::uint64_t carry = 1;
        for (std::size_t w = 0; w < words; ++w) {
            const std::uint64_t next = state[w] >> 63;
            state[w] = ((state[w] << 1) | carry) & ((mask ? mask[w] : 0) | wildcard[w]);
            carry = next;
        }
        if ((state[last / 64] >> (last % 64)) & 1)
            return i + 1;
    }
    return std::u32string_view::npos;
}

bool LikePattern::matches(const QString &text) const
{
    QString shown = text.left(qsizetype(LongestText));
    if (!shown.isEmpty() && shown.back().isHighSurrogate())
        shown.chop(1);
    const QByteArray utf8 = shown.toUtf8();
    return matchesUtf8(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

bool LikePattern::matchesUtf8(std::string_view bytes) const
{
    // A text has at least one byte for each of its characters.
    if (m_least > LongestText || bytes.size() < m_least)
        return false;
    return matchesFolded(ShownText(bytes).view());
}

bool LikePattern::matchesFolded(std::u32string_view t) const
{
    if (t.size() < m_least)
        return false;
    const Piece &first = m_pieces.front();
    if (m_pieces.size() == 1)
        return t.size() == first.chars.size() && first.matchesAt(t.data());
    // The first piece at the start, then each piece between two "%" at the
    // first place it stands after the one before (leaving the most room for
    // the rest), and the last piece at the end, after them all.
    if (!first.matchesAt(t.data()))
        return false;
    std::size_t at = first.chars.size();
    for (std::size_t p = 1; p + 1 < m_pieces.size(); ++p) {
        if (m_pieces[p].chars.empty())
            continue;
        at = m_pieces[p].findEnd(t, at);
        if (at == std::u32string_view::npos)
            return false;
    }
    const Piece &end = m_pieces.back();
    return t.size() - at >= end.chars.size() && end.matchesAt(t.data() + t.size() - end.chars.size());
}
