#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// What the main menu shows and says, by native language, hour and pointer:
// plain rules that the menu window wires to its controls.
namespace menurules {

// The captions of the five big items and of the three small items.
struct Captions
{
    std::array<QString, 5> big;
    std::array<QString, 3> small;
};

// The captions for a native language; none for a language outside the six.
std::optional<Captions> captionsFor(const QString &primaryLanguage);

// What the character says when the menu opens: the speech language to set and
// the words to speak (empty: nothing is said). Every greeting ends with "Greet".
struct Greeting
{
    Greeting(int id, QString spoken, QString balloon = {})
        : languageId(id), text(std::move(spoken)), shown(std::move(balloon))
    {
    }

    int languageId = 0;
    QString text;
    QString shown; // the balloon's text where the voice needs another script
};

// The greeting for a native language at the given hour of the local clock
// (German follows the time of day and is silent from midnight to six);
// none for a language outside the six.
std::optional<Greeting> greetingFor(const QString &primaryLanguage, int hour);

// The menu's help text in the native language (German, Russian and Spanish
// users read the English one), items separated by carriage returns.
QString helpText(const QString &primaryLanguage);

// True when the screen is not the one the windows are drawn for.
bool asksAboutResolution(const QSize &screen);
// The question asked then.
QString resolutionQuestion();

// The pointer over the menu: nothing (background), one of the five big
// items, or the area around the small items (which changes nothing).
enum class Spot { Background, Item1, Item2, Item3, Item4, Item5, SmallItems };

// What the menu shows after the pointer reached a spot.
struct Highlight
{
    int redItem = 0;         // 1 to 4: that item is red; 0: none
    bool smallShown = false; // the three small items of item 5
};

// The hover rule: the highlight after moving onto spot, from the highlight before.
Highlight hover(Spot spot, Highlight before);

// The closing wave starts at the clock's whole second and lasts three seconds;
// the clock may pass midnight meanwhile.
double waveStart(double secondsSinceMidnight);
bool waveOver(double start, double secondsSinceMidnight);

} // namespace menurules
