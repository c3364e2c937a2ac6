#pragma once

#include "core/store/connection.h"

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A pattern of the vocabulary's `like`, folded once and matched against many
// texts: "%" stands for any run of characters, "_" for any one character and
// every other character for itself without regard to case (Latin, accented
// and Cyrillic letters alike), with "ё" and "е" as one letter, as Russian
// readers type them. The database hands texts over as UTF-8, so a text is
// matched from its bytes without being made into a QString.
//
// A text is matched as it leaves the store, in its first `LongestText`
// characters: a search finds what the list shows, and a text of megabytes
// from a damaged file costs no more than a word. Each text is read once from
// its start: the pieces of the pattern between its "%" signs are looked for
// one after the other, each with all its places tried at once (bit-parallel),
// so no text and pattern can make the match go back and forth.
class LikePattern
{
public:
    // The characters of a text that take part in the match.
    static constexpr std::size_t LongestText = std::size_t(Connection::LongestText);

    explicit LikePattern(const QString &pattern);
    static LikePattern fromUtf8(std::string_view bytes);

    bool matches(const QString &text) const;
    bool matchesUtf8(std::string_view bytes) const;

    // A character as the match compares it: case folded, "ё" as "е".
    static char32_t folded(char32_t c);

private:
    // The characters between two "%" signs (or an end of the pattern); "_"
    // matches any one character.
    struct Piece
    {
        std::u32string chars;
        // Bit k of word k / 64 is set in the mask of a character when the
        // piece's character k is that character or "_".
        std::size_t words = 0;
        std::vector<char32_t> letters;       // the piece's own characters, sorted, once each
        std::vector<std::uint64_t> masks;    // `words` for each of `letters`
        std::vector<std::uint64_t> wildcard; // the places of "_"

        void prepare();
        const std::uint64_t *maskOf(char32_t c) const;
        bool matchesAt(const char32_t *text) const;
        // The end of the first place from `from` on where the piece stands
        // in `text`; npos when there is none.
        std::size_t findEnd(std::u32string_view text, std::size_t from) const;
    };

    LikePattern() = default;
    void split(const std::u32string &folded);
    bool matchesFolded(std::u32string_view text) const;

    // pieces.front() stands at the text's start and pieces.back() at its end;
    // with one piece only (no "%") the text is that piece.
    std::vector<Piece> m_pieces;
    // The characters a text needs at least: one for each but "%".
    std::size_t m_least = 0;
};
