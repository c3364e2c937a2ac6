/*
 * Pure lookup and arithmetic rules behind the main menu: captions, greeting and help text keyed by
 * the two-letter native language code, the screen-size check, the hover rule for the highlights,
 * and the timing of the farewell wave. Nothing here touches a widget. The only state is the
 * function-local static tables, which are built on first use and then shared by every call. The
 * menu window passes in the language, the hour, the screen size, the pointer's spot and clock
 * readings, and applies the results itself.
 */
#include "menu/menurules.h"

#include "smallwindows/languagetext.h"

#include <QHash>

#include <cmath>

namespace menurules {

namespace {

// Used only to unwrap a negative elapsed time when the clock passes midnight during the wave.
constexpr double SecondsPerDay = 24 * 3600;
// How long the farewell wave lasts before waveOver reports it finished.
constexpr double WaveSeconds = 3;

// Built once, on the first call, and shared after that. Keys are matched exactly, so a lowercase
// or unknown code finds no entry and captionsFor returns none.
const QHash<QString, Captions> &captionTable()
{
    static const QHash<QString, Captions> table{
        {QStringLiteral("EN"),
         {{QStringLiteral("Language"), QStringLiteral("Themes"), QStringLiteral("Practice"),
           QStringLiteral("Dictionary"), QStringLiteral("Exams")},
          {QStringLiteral("Test"), QStringLiteral("Typing"), QStringLiteral("Game")}}},
        {QStringLiteral("DE"),
         {{QStringLiteral("Sprache"), QStringLiteral("Thema"), QStringLiteral("Lernen"),
           QStringLiteral("Wörterbuch"), QStringLiteral("Prüfungen")},
          {QStringLiteral("Test"), QStringLiteral("Schreiben"), QStringLiteral("Spiel")}}},
        {QStringLiteral("FR"),
         {{QStringLiteral("Langue"), QStringLiteral("Thèmes"), QStringLiteral("Apprentissage"),
           QStringLiteral("Dictionnaire"), QStringLiteral("Examens")},
          {QStringLiteral("Test"), QStringLiteral("Dactylo"), QStringLiteral("Jeu")}}},
        {QStringLiteral("SP"),
         {{QStringLiteral("Idioma"), QStringLiteral("Tema"), QStringLiteral("Aprender"),
           QStringLiteral("Diccionario"), QStringLiteral("Exámenes")},
          {QStringLiteral("Test"), QStringLiteral("Mecanografía"), QStringLiteral("Juego")}}},
        {QStringLiteral("RU"),
         {{QStringLiteral("Язык"), QStringLiteral("Тема"), QStringLiteral("Изучать"),
           QStringLiteral("Словарь"), QStringLiteral("Экзамен")},
          {QStringLiteral("Тест"), QStringLiteral("Печать"), QStringLiteral("Игра")}}},
        {QStringLiteral("UZ"),
         {{QStringLiteral("Til"), QStringLiteral("Mavzu"), QStringLiteral("O'rganish"),
           QStringLiteral("Lug'at"), QStringLiteral("Imtihon")},
          {QStringLiteral("Sinov"), QStringLiteral("Yozish"), QStringLiteral("O'yin")}}},
    };
    return table;
}

// Help items follow one another with an empty line between them.
QString helpItems(const QStringList &items)
{
    // Two carriage returns per join: helpLines turns each one into a newline, which leaves one
    // empty line between items.
    return items.join(QStringLiteral("\r\r"));
}

} // namespace

std::optional<Captions> captionsFor(const QString &primaryLanguage)
{
    // Both the lookup and the end iterator come from the same static table, so comparing them is
    // valid.
    const auto found = captionTable().constFind(primaryLanguage);
    if (found == captionTable().constEnd())
        return std::nullopt;
    return *found;
}

// Only German looks at the hour. Uzbek uses the same speech id as Russian, speaks a Cyrillic text,
// and shows the Latin form in the balloon.
std::optional<Greeting> greetingFor(const QString &primaryLanguage, int hour)
{
    if (primaryLanguage == QLatin1String("UZ"))
        return Greeting{1049, QStringLiteral("Ассалому Алайкум"), QStringLiteral("Assalomu alaykum")};
    if (primaryLanguage == QLatin1String("RU"))
        return Greeting{1049, QStringLiteral("Привет")};
    if (primaryLanguage == QLatin1String("EN"))
        return Greeting{1033, QStringLiteral("Hello")};
    if (primaryLanguage == QLatin1String("FR"))
        return Greeting{1036, QStringLiteral("Bonjour")};
    if (primaryLanguage == QLatin1String("SP"))
        return Greeting{3082, QStringLiteral("Hola")};
    if (primaryLanguage == QLatin1String("DE")) {
        // The hour runs from 0 to 23. For example, 14 falls in 12 to 17 and gives "Guten Tag".
        // Hours 0 to 5 match none of the three ranges and fall through.
        if (hour >= 6 && hour <= 11)
            return Greeting{1031, QStringLiteral("Guten Morgen")};
        if (hour >= 12 && hour <= 17)
            return Greeting{1031, QStringLiteral("Guten Tag")};
        if (hour >= 18 && hour <= 23)
            return Greeting{1031, QStringLiteral("Guten Abend")};
        // The greeting still carries German's id, so the speech language is set. Its text is
        // empty, so nothing is said.
        return Greeting{1031, QString()};
    }
    // Any code outside the six, including an empty one, gets no greeting.
    return std::nullopt;
}

QString helpText(const QString &primaryLanguage)
{
    // Only EN, UZ and FR have entries here. Every other code gets whatever languageText falls back
    // to.
    static const LanguageTexts texts{
        {QStringLiteral("EN"),
         helpItems({QStringLiteral("Language: Choose your native and learning languages."),
                    QStringLiteral("Themes: Choose the topic you are learning"),
                    QStringLiteral("Practice: Learn and memorize foreign words"),
                    QStringLiteral("Test: Test your knowledge"),
                    QStringLiteral("Typing: Learn how to type foreign words"),
                    QStringLiteral("Game: Teaching and interactive game")})},
        {QStringLiteral("UZ"),
         helpItems({QStringLiteral("Til: Ona tilingizni va o'rganmoqchi bo'lgan tillaringizni tanlang"),
                    QStringLiteral("Mavzu: O'rganmoqchi bo'lgan mavzuingizni tanlang"),
                    QStringLiteral("O'rganish: Xorijiy so'zlarni o'rganish va yodlash"),
                    QStringLiteral("Test: Bilimingizni sinab ko'ring"),
                    QStringLiteral("Yozish: Xorijiy so'zlarni yozishni o'rganish"),
                    QStringLiteral("O'yin: O'rgatuvchi va interaktiv o'yin")})},
        // French items stand one to a line, without the empty line between.
        {QStringLiteral("FR"),
         QStringList{QStringLiteral("Langue: Choisissez votre langue natale ainsi que la langue que vous "
                                    "souhaitez apprendre"),
                     QStringLiteral("Thèmes: Choisissez le thème que vous souhaitez étudier"),
                     QStringLiteral("Apprentissage: Apprendre et retenir des mots étrangers"),
                     QStringLiteral("Test: Testez vos connaissances"),
                     QStringLiteral("Dactylo: Apprendre à écrire des mots étrangers"),
                     QStringLiteral("Jeu: Jeu d'apprentissage interactif")}
             .join(QLatin1Char('\r'))},
    };
    return languageText(texts, primaryLanguage);
}

bool asksAboutResolution(const QSize &screen)
{
    // Only exactly 800 by 600 passes. Any other size, even 800 by 601, makes the menu ask
    // resolutionQuestion.
    return screen != QSize(800, 600);
}

QString resolutionQuestion()
{
    return QStringLiteral("For best performance, please, make sure your screen resolution is 800x600 !!!\r\n"
                          "Do you wish to continue with this resolution ?");
}

Highlight hover(Spot spot, Highlight before)
{
    // Background clears both the red item and the small items. SmallItems keeps the earlier
    // highlight, so moving from item 5 onto the small buttons keeps them visible. Item5 shows the
    // small items with no red item.
    switch (spot) {
    case Spot::Background:
        return {};
    case Spot::SmallItems:
        return before;
    case Spot::Item5:
        return {0, true};
    case Spot::Item1:
    case Spot::Item2:
    case Spot::Item3:
    case Spot::Item4:
        break;
    }
    // Item1 to Item4 map to 1 to 4 by their distance from Item1: for Item3 that is 3 - 1 + 1 = 3.
    // Reaching one of them hides the small items.
    return {int(spot) - int(Spot::Item1) + 1, false};
}

double waveStart(double secondsSinceMidnight)
{
    // The start is rounded to the whole second, so it can sit up to half a second after the real
    // moment; for example, 43200.6 becomes 43201.
    return std::round(secondsSinceMidnight);
}

bool waveOver(double start, double secondsSinceMidnight)
{
    // Example across midnight: with start 86399 and now 1.5, elapsed is -86397.5. Adding 86400
    // gives 2.5, so the wave is not over yet; at now 2 the result is 3 and the wave ends.
    double elapsed = secondsSinceMidnight - start;
    // Rounding may put the start up to half a second ahead; anything further
    // behind means the clock passed midnight.
    if (elapsed < -1)
        elapsed += SecondsPerDay;
    return elapsed >= WaveSeconds;
}

} // namespace menurules
