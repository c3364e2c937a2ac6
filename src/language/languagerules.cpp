#include "language/languagerules.h"

#include "core/store/languages.h"
#include "smallwindows/languagetext.h"

namespace languagerules {

QString codeOfRow(int row)
{
    return languages::FlagOrder.value(row);
}

bool rowOpen(int row, const QString &otherSideLanguage)
{
    return languages::flagIndex(otherSideLanguage) != row;
}

QString helpText(const QString &primaryLanguage)
{
    static const LanguageTexts texts{
        {QStringLiteral("EN"),
         QStringLiteral(
             "Language:\rOn the left side choose your native language. To do that just click on the "
             "appropriate "
             "button. Clicked button's text turns into red and on the left side of the earth on top will "
             "appear "
             "the flag of the country where most people speak in that language. On the right side choose the "
             "language you want to learn. Again to do that just click on the proper button. Clicked button's "
             "text "
             "turns into red and on the right side of the earth on top will appear the flag of the country "
             "where "
             "most people speak in that language. After choosing both languages click on the OK button to "
             "return "
             "to the main menu. You can change these settings any time.")},
        {QStringLiteral("UZ"),
         QStringLiteral(
             "Til:\r Chap tomondan ona tilingizni tanlang. Buning uchun kerakli tugma ustiga bosing. "
             "Bosilgan tugmaning rangi qizaradi va yuqoridagi yer sharining chap tomonida ushbu tilda eng "
             "ko'p so'zlashadigan davlatning bayrog'i paydo bo'ladi. O'ng tomondan o'rganayotgan tilingizni "
             "tanlang. Buning uchun yana kerakli tugma ustiga bosing. Bosilgan tugma qizaradi va yuqoridagi "
             "yer sharining o'ng tomonida ushbu tilda eng ko'p so'zlashadigan davlatning bayrog'i paydo "
             "bo'ladi. Ikkala tillar tanlangandan so'ng asosiy menyuga qaytish uchun OK tugmasini bosing. "
             "Siz bu o'rnatmalarni istagan paytingiz o'zgartirishingiz mumkin.")},
        {QStringLiteral("FR"),
         QStringLiteral(
             "Aide Langue:\rChoisissez votre langue natale en cliquant sur le bouton correspondant situé sur "
             "la gauche de l'écran. Le texte apparaît en rouge et un drapeau signale le pays où cette langue "
             "est le plus utilisée. Choisissez la langue que vous souhaitez apprendre en cliquant sur le "
             "bouton correspondant situé sur la droite de l'écran. Le texte apparaît en rouge et un drapeau "
             "signale le pays où cette langue est le plus utilisée. Après avoir choisi les deux langues, "
             "cliquez sur le bouton OK pour revenir au menu principal. Vous pouvez changer ces paramètres à "
             "tout moment.")},
    };
    return languageText(texts, primaryLanguage);
}

} // namespace languagerules
