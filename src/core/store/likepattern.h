#pragma once

#include <QString>

#include <string>
#include <string_view>

// A pattern of the vocabulary's `like`, folded once and matched against many
// texts: "%" stands for any run of characters, "_" for any one character and
// every other character for itself without regard to case (Latin, accented
// and Cyrillic letters alike). The database hands texts over as UTF-8, so a
// text is matched from its bytes without being made into a QString.
class LikePattern
{
public:
    explicit LikePattern(const QString &pattern);
    static LikePattern fromUtf8(std::string_view bytes);

    bool matches(const QString &text) const;
    bool matchesUtf8(std::string_view bytes) const;

private:
    LikePattern() = default;
    void measure();
    bool matchesFolded(std::u32string_view text, std::size_t from) const;

    std::u32string m_folded;
    // The characters a text needs at least: one for each but "%".
    std::size_t m_least = 0;
    // How many letters the pattern starts with before its first wildcard.
    std::size_t m_literal = 0;
};
