/*
 * Supplies the train game's captions and help text, keyed by the two-letter primary language code.
 * The captions come from a fixed table of six codes, and an unknown code gets a default Captions
 * whose known flag is false. English and Uzbek help go through the shared helpText lookup; French
 * help is built from its title, a fixed number of blanks and its body.
 */
#include "train/traintexts.h"

#include "smallwindows/languagetext.h"

#include <QHash>

namespace traintexts {

namespace {

// Kept as UTF-16 literals and turned into QString with fromUtf16 only when a help text is asked
// for.
const char16_t EnglishTitle[] = u"Game help:";
const char16_t EnglishBody[] =
    u"This game is also test. On top in cloud there is a word. On four wagons - four choices. Aim is "
    u"to shoot (to left click) on the wagon which has right translation. If correct yellow smiley "
    u"will appear or if wrong red smiley will appear. To set the speed of the train click on the "
    u"pictures of turtle, rabbit or leopard. In that box you also see the current/total questions, "
    u"the number of wrong and right answers. To pause the game click pause button or press SPACE BAR.";

const char16_t UzbekTitle[] = u"O'yin yordami:";
const char16_t UzbekBody[] =
    u"Bu o'yin ham test. Tepada bulut ichida so'z bor. To'rtta vagonda-4 ta variant. Vazifa to'g'ri "
    u"tarjimali vagonni otish (chap tugma bilan bosish). Agar to'g'ri bo'lsa sariq kulgich paydo "
    u"bo'ladi yoki noto'g'ri bo'lsa qizil kulgich paydo bo'ladi. Poyezd tezligini o'zgartirish uchun "
    u"toshbaqa, quyon yoki qoplon rasmlari ustiga bosing. O'sha oynada, shuningdek, joriy/umumiy "
    u"savollar, noto'g'ri va to'g'ri javoblar sonini ko'rasiz. O'yinda tanaffus uchun tanaffus "
    u"tugmasini yoki BOSh BELGIni bosing.";

const char16_t FrenchTitle[] = u"Aide Jeu:";
// The French text ends in a double quote of its own.
const char16_t FrenchBody[] =
    u"Ce jeu vous permettra également de vous tester. En haut, dans le nuage figure un mot. Dans les "
    u"quatre wagons, quatre traductions vous sont proposées. L'objectif est de tirer ( en cliquant "
    u"gauche) sur le bon wagon. Si votre réponse est bonne un smiley jaune s'affiche, dans le cas "
    u"contraire c'est un smiley rouge. Pour régler la vitesse du train, cliquez sur la tortue, le "
    u"lapin ou le léopard. Le nombre de réponses correctes/incorrectes vous est indiqué. Pour mettre "
    u"sur pause, cliquez sur 'pause' ou sur la barre espace.";
// The number of blanks that blankSeparatedHelp puts between the French title and body.
constexpr int FrenchBlanks = 75;

} // namespace

Captions captionsFor(const QString &primaryLanguage)
{
    // Built once, on the first call, as a function-local static.
    static const QHash<QString, Captions> byLanguage{
        {QStringLiteral("EN"), {true, u"Speed"_qs, u"Question:"_qs, u"Right:"_qs, u"Wrong:"_qs}},
        {QStringLiteral("DE"), {true, u"Schnelligkeit"_qs, u"Frage:"_qs, u"Richtig:"_qs, u"Falsch:"_qs}},
        {QStringLiteral("FR"), {true, u"Vitesse"_qs, u"Question:"_qs, u"Correct:"_qs, u"Faux:"_qs}},
        {QStringLiteral("UZ"), {true, u"Tezlik"_qs, u"Savol:"_qs, u"To'g'ri:"_qs, u"Noto'g'ri:"_qs}},
        {QStringLiteral("RU"), {true, u"Скорость:"_qs, u"Вопрос:"_qs, u"Правильно:"_qs, u"Неправильно:"_qs}},
        {QStringLiteral("SP"), {true, u"Velocidad"_qs, u"Pregunta:"_qs, u"Correcto:"_qs, u"Incorrecto:"_qs}},
    };
    // QHash::value returns a default Captions for a missing code, so known is false and every
    // caption is empty.
    return byLanguage.value(primaryLanguage);
}

QString helpText(const QString &primaryLanguage)
{
    // French is handled before the table and never reaches the shared lookup.
    if (primaryLanguage == QLatin1String("FR"))
        return blankSeparatedHelp(QString::fromUtf16(FrenchTitle), FrenchBlanks, QString::fromUtf16(FrenchBody));
    // Rebuilt on each call; it lists only English and Uzbek, and what any other code gets is
    // decided by the shared ::helpText.
    const QHash<QString, HelpText> texts{
        {QStringLiteral("EN"), {QString::fromUtf16(EnglishTitle), QString::fromUtf16(EnglishBody)}},
        {QStringLiteral("UZ"), {QString::fromUtf16(UzbekTitle), QString::fromUtf16(UzbekBody)}},
    };
    // The leading :: picks the global helpText with two arguments; this namespace's helpText of
    // the same name would otherwise be found first.
    return ::helpText(texts, primaryLanguage);
}

} // namespace traintexts
