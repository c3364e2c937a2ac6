/*
 * Builds the typing drill's texts for each language. inSix packs six UTF-16 literals into a
 * LanguageTexts keyed by the codes EN, DE, FR, UZ, RU and SP. The label table and the Start
 * button's two captions are each built from it once, in a function-local static, on first call.
 * Caption lookups pass the primary language code to languageText. Help text handles French on its
 * own through blankSeparatedHelp, and every other code goes to the shared ::helpText lookup over a
 * table that holds only the EN and UZ entries.
 */
#include "typing/typingtexts.h"

namespace typingtexts {

namespace {

// One text in the six languages, in the order EN, DE, FR, UZ, RU, SP.
LanguageTexts inSix(const char16_t *en, const char16_t *de, const char16_t *fr, const char16_t *uz,
                    const char16_t *ru, const char16_t *sp)
{
    // The argument order fixes which code each literal lands under, so swapping two arguments
    // silently gives one language another's caption. fromUtf16 on a bare char16_t pointer reads up
    // to the terminating zero of the literal.
    return {{QStringLiteral("EN"), QString::fromUtf16(en)}, {QStringLiteral("DE"), QString::fromUtf16(de)},
            {QStringLiteral("FR"), QString::fromUtf16(fr)}, {QStringLiteral("UZ"), QString::fromUtf16(uz)},
            {QStringLiteral("RU"), QString::fromUtf16(ru)}, {QStringLiteral("SP"), QString::fromUtf16(sp)}};
}

// Adjacent literals in the body join into one string with no line breaks; the title is kept apart
// and joined to the body by the shared help lookup.
const char16_t EnglishHelpTitle[] = u"Typing help:";
const char16_t EnglishHelpBody[] =
    u"Typing tests your writing skills of foreign words you learn. Repeat mode: Only once-The words "
    u"will be repeated only once. Repeat all until all found-All words will be repeated from the "
    u"beginning if you do any mistake. In this mode you have to write all words correct from the "
    u"beginning till the last one. Repeat only unfound words until all found-Unlike previous mode, in "
    u"this mode only unfound words will be repeated. You only work with the words you are having "
    u"problem. Time limit: To challenge yourself set time limit. Use slider to change limit. Show "
    u"answer: Correct answer will be shown shortly if you write wrong word. Choose this option to "
    u"reduce mistakes. In the left box you see the current/total questions, the number of wrong and "
    u"right answers.";

// The Uzbek body keeps its double blank before the last sentence exactly as written.
const char16_t UzbekHelpTitle[] = u"Yozish yordami";
const char16_t UzbekHelpBody[] =
    u"Ushbu bo'lim o'rganayotgan so'zlaringizni yoza olishingizni tekshiradi. Takrorlash usuli: Faqat "
    u"bir marta-So'zlar faqat bir marta qaytariladi. Hammasi topilguncha hammasini qaytar-Agar bitta "
    u"xato qilsangiz ham barcha so'zlar boshidan qaytariladi. Faqat topilmagan so'zlarni hammasi "
    u"topilguncha qaytar- Oldingi usuldan farqli, bu usulda faqatgina topilmagan so'zlar "
    u"qaytariladi. Siz faqatgina qiynalayotgan so'zlaringiz bilan ishlaysiz. Chegaralangan vaqt: "
    u"O'zingizni sinash uchun vaqtni chegaralang. Slayder yordamida limitni o'zgartirasiz. Javobini "
    u"ko'rsat: Agar so'zni noto'g'ri yozsangiz to'g'ri javob qisqa ko'rsatib o'tiladi. Xatolarni "
    u"kamaytirish uchun ushbuni tanlang.  Chap tomondagi oynada joriy/umumiy savollar, noto'g'ri va "
    u"to'g'ri javoblar sonini ko'rasiz.";

// The French text is held whole: its title, blanks that push the body onto
// the help window's next line, the body.
const char16_t FrenchHelpTitle[] = u"Aide de dactylographie:";
// The number of blanks blankSeparatedHelp puts between the French title and body; changing it
// moves where the body starts in the help window.
constexpr int FrenchHelpBlanks = 53;
const char16_t FrenchHelpBody[] =
    u"Cette section permet de tester vos connaissances écrites. Les modes de répétitions sont les "
    u"suivants : 1. Mode simple répétition :les mots sur lesquels vous serez testés ne vous seront "
    u"demandés qu'une fois. 2.Répétition complète des mots jusqu'à ce qu'ils soient tous corrects: "
    u"une erreur et vous recommencez tout! 3.Répétition des mots non trouvés précédemment: seuls les "
    u"mots incorrects auparavant vous seront redemandés. 4.Limite de temps: pour vous évaluer "
    u"imposez-vous une limite de temps avec les curseurs.  5. Réponses correctes: les réponses "
    u"correctes vous sont indiquées si vous vous trompez. Le nombre de réponses "
    u"correctes/incorrectes vous est indiqué.";

// The static is built once on the first call, and initialisation is thread-safe under C++11. The
// returned reference stays valid for the rest of the program.
const LanguageTexts &startTexts()
{
    static const LanguageTexts texts =
        inSix(u"Start", u"Starter", u"Commencer", u"Boshla", u"Старт", u"Inicio");
    return texts;
}

// German uses the same word as English here, so both codes map to "Stop".
const LanguageTexts &stopTexts()
{
    static const LanguageTexts texts = inSix(u"Stop", u"Stop", u"Arrêter", u"To'xta", u"Стоп", u"Detener");
    return texts;
}

} // namespace

// Each entry's first string is the object name of a label in the typing window, so a renamed
// control must be renamed here too, or it keeps its design-time caption. The vector is built once
// and then shared by reference.
const QVector<LabelText> &labelTexts()
{
    static const QVector<LabelText> texts{
        {QStringLiteral("lblQuestion"),
         inSix(u"Question:", u"Frage:", u"Question:", u"Savol:", u"Вопрос:", u"Pregunta:")},
        {QStringLiteral("lblFound"),
         inSix(u"Right:", u"Richtig:", u"Correct:", u"To'g'ri:", u"Правильно:", u"Correcto:")},
        {QStringLiteral("lblTry"),
         inSix(u"Wrong:", u"Falsch:", u"Faux:", u"Noto'g'ri:", u"Неправильно:", u"Incorrecto:")},
        {QStringLiteral("Label3"), inSix(u"Time limit", u"Zeitlimit", u"Limite de temps",
                                         u"Chegaralangan vaqt", u"Лимит времени", u"Plazo")},
        {QStringLiteral("Label2"),
         inSix(u"Show right answer", u"Zeige richtige Antwort", u"Indiquer la réponse correcte",
               u"To'g'ri javobni ko'rsat", u"Показать правильный ответ", u"Mostrar la respuesta correcta")},
        {QStringLiteral("lblMethod1"),
         inSix(u"Repeat only once", u"Wiederhole nur einmal", u"Répéter une fois", u"Faqat bir marta qaytar",
               u"Повторять только один раз", u"Repita solo una vez")},
        {QStringLiteral("lblMethod2"),
         inSix(u"Repeat all until all found", u"Wiederhole alle Wörter bis gefunden",
               u"Répéter jusqu'à ce que vous ayez trouvé", u"Hamma so'zlarni hammasi topilguncha qaytar",
               u"Повторять пока все слова не найдены", u"Repita todo hasta que encuentre todo")},
        {QStringLiteral("lblMethod3"),
         inSix(u"Repeat only unfound words until all found",
               u"Wiederhole nur ungefundene Wörter bis alles gefunden",
               u"Répéter les mots non trouvés jusqu'à ce que vous les trouviez",
               u"Faqat topilmagan so'zlarni hammasi topilguncha qaytar",
               u"Повторять только ненайденные слова пока все слова не найдены",
               u"Repita solo las palabras no encontradas, hasta encontrar todas")},
    };
    return texts;
}

QString startCaption(const QString &primaryLanguage)
{
    // Only the code chooses the caption; the drill's running state is not consulted here, and the
    // caller decides between start and stop.
    return languageText(startTexts(), primaryLanguage);
}

QString stopCaption(const QString &primaryLanguage)
{
    return languageText(stopTexts(), primaryLanguage);
}

QString helpText(const QString &primaryLanguage)
{
    // French is tested first and never reaches the table below. The comparison is exact, so "fr"
    // in lower case falls through to the shared lookup.
    if (primaryLanguage == QLatin1String("FR")) {
        return blankSeparatedHelp(QString::fromUtf16(FrenchHelpTitle), FrenchHelpBlanks,
                                  QString::fromUtf16(FrenchHelpBody));
    }
    // Built only on the first non-French call; French never needs it.
    static const QHash<QString, HelpText> texts{
        {QStringLiteral("EN"), {QString::fromUtf16(EnglishHelpTitle), QString::fromUtf16(EnglishHelpBody)}},
        {QStringLiteral("UZ"), {QString::fromUtf16(UzbekHelpTitle), QString::fromUtf16(UzbekHelpBody)}},
    };
    // The global-scope qualifier is needed. Inside this namespace, the unqualified name helpText
    // finds this function and hides the two-argument overload, so the call would not compile.
    return ::helpText(texts, primaryLanguage);
}

} // namespace typingtexts
