#include "train/traintexts.h"

#include "smallwindows/languagetext.h"

namespace traintexts {

namespace {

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
    u"sur pause, cliquez sur 'pause' ou sur la barre espace.\"";
constexpr int FrenchBlanks = 75;

QString titled(const char16_t *title, const char16_t *body)
{
    return QString::fromUtf16(title) + QChar(13) + QString::fromUtf16(body);
}

} // namespace

Captions captionsFor(const QString &primaryLanguage)
{
    struct Row
    {
        const char16_t *code, *speed, *question, *found, *wrong;
    };
    static const Row rows[] = {
        {u"EN", u"Speed", u"Question:", u"Right:", u"Wrong:"},
        {u"DE", u"Schnelligkeit", u"Frage:", u"Richtig:", u"Falsch:"},
        {u"FR", u"Vitesse", u"Question:", u"Correct:", u"Faux:"},
        {u"UZ", u"Tezlik", u"Savol:", u"To'g'ri:", u"Noto'g'ri:"},
        {u"RU", u"Скорость:", u"Вопрос:", u"Правильно:", u"Неправильно:"},
        {u"SP", u"Velocidad", u"Pregunta:", u"Correcto:", u"Incorrecto:"},
    };
    for (const Row &row : rows) {
        if (primaryLanguage == QString::fromUtf16(row.code)) {
            return {true, QString::fromUtf16(row.speed), QString::fromUtf16(row.question),
                    QString::fromUtf16(row.found), QString::fromUtf16(row.wrong)};
        }
    }
    return {};
}

QString helpText(const QString &primaryLanguage)
{
    const LanguageTexts texts{
        {QStringLiteral("EN"), titled(EnglishTitle, EnglishBody)},
        {QStringLiteral("UZ"), titled(UzbekTitle, UzbekBody)},
        {QStringLiteral("FR"), QString::fromUtf16(FrenchTitle) + QString(FrenchBlanks, QLatin1Char(' '))
                                   + QString::fromUtf16(FrenchBody)},
    };
    return languageText(texts, primaryLanguage);
}

} // namespace traintexts
