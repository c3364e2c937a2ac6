#include "typing/typingrules.h"

#include "core/settingsstore.h"
#include "core/store/storedtext.h"
#include "core/store/typedtext.h"

#include <algorithm>
#include <cmath>

namespace typingrules {

QString withoutOuterSpaces(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

bool isBlankAnswer(const QString &typed)
{
    return withoutOuterSpaces(typedtext::cleaned(typed)).isEmpty();
}

namespace {

// One letter of the typed text against the answer's letter at its place,
// both as the learner reads them and without regard to case (one letter for
// one: "ß" is no "SS"). Russian readers write "е" for "ё"; the reverse is
// another word ("небо", "нёбо").
bool sameLetter(QChar typed, QChar answer)
{
    const QChar t = typed.toUpper();
    const QChar a = answer.toUpper();
    if (t == a)
        return true;
    if (typedtext::isApostrophe(a))
        return t == QLatin1Char('\'');
    return t == QChar(0x0415) && a == QChar(0x0401); // Е for Ё
}

} // namespace

bool isRightAnswer(const QString &typed, const QString &storedAnswer, int charset)
{
    const QString cleaned = typedtext::cleaned(typed);
    if (!storedtext::encodable(cleaned, charset))
        return false;
    const QString given = withoutOuterSpaces(cleaned);
    const QString answer = withoutOuterSpaces(storedtext::display(storedAnswer, charset));
    if (given.size() != answer.size())
        return false;
    for (qsizetype i = 0; i < given.size(); ++i) {
        if (!sameLetter(given.at(i), answer.at(i)))
            return false;
    }
    return true;
}

RepeatMode repeatModeFromSetting(const QString &value)
{
    // The mode is a whole number: a fraction rounds to the nearest, halves to even.
    const double mode = std::nearbyint(leadingNumber(value));
    if (mode == 2)
        return RepeatMode::AllUntilAllFound;
    if (mode == 3)
        return RepeatMode::UnfoundUntilAllFound;
    return RepeatMode::OnlyOnce;
}

bool switchFromSetting(const QString &value)
{
    return leadingNumber(value) == 1;
}

QString switchSetting(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

int barPosForClick(double x)
{
    if (!(x > 0)) // negative, or not a number
        return 0;
    return int(std::lround(std::min(x, double(MaxBarPos))));
}

int barPosForDrag(int barPos, int offset)
{
    return std::clamp(barPos + offset, 0, MaxBarPos);
}

int limitSeconds(double x)
{
    if (!(x > 0))
        return ShortestLimit;
    const double seconds = std::floor(std::min(x, double(TrackWidth)) / TwipsPerSecond) + ShortestLimit;
    return std::clamp(int(seconds), ShortestLimit, LongestLimit);
}

QString limitCaption(int seconds)
{
    return QString::number(seconds) + QStringLiteral(" sec");
}

double trackPlaceFromSetting(const QString &value)
{
    const double x = leadingNumber(value);
    if (!(x > 0))
        return 0;
    return std::min(x, double(TrackWidth - TwipsPerPixel));
}

void TypingDrill::start(const QVector<int> &order, RepeatMode mode)
{
    m_order = order;
    m_found = QVector<bool>(order.size(), false);
    m_mode = mode;
    m_position = order.isEmpty() ? 0 : 1;
    m_right = 0;
    m_wrong = 0;
}

int TypingDrill::word() const
{
    return m_position >= 1 && m_position <= count() ? m_order.at(m_position - 1) : 0;
}

bool TypingDrill::found(int position) const
{
    return position >= 1 && position <= count() && m_found.at(position - 1);
}

bool TypingDrill::allFound() const
{
    return std::all_of(m_found.cbegin(), m_found.cend(), [](bool f) { return f; });
}

int TypingDrill::firstUnfound(int from) const
{
    for (int p = std::max(from, 1); p <= count(); ++p) {
        if (!m_found.at(p - 1))
            return p;
    }
    return 0;
}

TypingDrill::Next TypingDrill::answer(bool right)
{
    if (m_position < 1 || m_position > count())
        return Next::End;
    m_found[m_position - 1] = right;
    if (right)
        ++m_right;
    else
        ++m_wrong;

    if (m_position < count()) {
        ++m_position;
        if (m_mode != RepeatMode::UnfoundUntilAllFound)
            return Next::Question;
        if (const int next = firstUnfound(m_position)) {
            m_position = next;
            return Next::Question;
        }
        m_position = count();
    }
    return endOfPass();
}

// Mode 2 ends after a pass in which every answer was right: the found flags
// hold each position's latest answer, so all of them are true exactly then.
// (Counting the right answers of all passes against N would, after a pass
// with a mistake, rarely reach N exactly and could repeat for ever.) In mode
// 3 every word found stays found, so all flags true is the same as N right
// answers.
TypingDrill::Next TypingDrill::endOfPass()
{
    switch (m_mode) {
    case RepeatMode::OnlyOnce:
        return Next::End;
    case RepeatMode::AllUntilAllFound:
        if (allFound())
            return Next::End;
        m_position = 1;
        return Next::Question;
    case RepeatMode::UnfoundUntilAllFound:
        if (const int next = firstUnfound(1)) {
            m_position = next;
            return Next::Question;
        }
        return Next::End;
    }
    return Next::End;
}

void Countdown::start(int limitSeconds)
{
    m_limit = std::max(limitSeconds, 1);
    m_left = m_limit;
    m_running = true;
}

Countdown::Tick Countdown::tick()
{
    if (!m_running)
        return {m_limit - m_left, false};
    --m_left;
    Tick tick{m_limit - m_left, m_left <= 0};
    if (tick.expired)
        m_running = false;
    return tick;
}

} // namespace typingrules
