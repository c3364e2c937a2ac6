/*
 * Supplies the board's texts that depend on the language. captionsFor looks the primary language
 * code up in a six-row table and copies the matching row into a Captions value. helpText picks a
 * help text by board mode and language: the Uzbek and English pairs are joined with a carriage
 * return, and the French pairs go through blankSeparatedHelp with a fixed count of blanks. Every
 * other code gets the English help. A code missing from the table gets empty captions with known
 * set to false.
 */
#include "board/boardtexts.h"

#include "smallwindows/languagetext.h"

namespace boardtexts {

namespace {

// The English practice help. It is joined by titled() and shown for every language without a help
// text of its own.
const char16_t PracticeEnglishTitle[] = u"Learning help:";
const char16_t PracticeEnglishBody[] =
    u"This section is for learning and memorizing new words. On top of the picture the word is "
    u"your in your primary (native) language. On bottom the translation will appear if you "
    u"click on the picture and disappear if it is already displayed. On top left side of the "
    u"window the selected topic and the number of the words in this topic are displayed. On "
    u"bottom right side there are two buttons: Left is to mix pictures and clear the words on "
    u"the bottom of the pictures. Right is to go main menu. You can use following learning "
    u"method: Click on the picture. The foreign word will appear. Memorize it in association "
    u"with the picture. Click again to the picture and translation will disappear. Do the same "
    u"with 4 more words (The number of the words may vary depending on your memorizing "
    u"capabilities) Then come back to the first picture you clicked. Before clicking guess the "
    u"word then click to know if your guess was correct. Move to the next words.";

// The Uzbek pairs are joined by titled(), as the English ones are.
const char16_t PracticeUzbekTitle[] = u"Til";
const char16_t PracticeUzbekBody[] =
    u"Bu bo'lim yangi so'zlarni o'rganish va yodlash uchun. Rasmlarning yuqori qismidagi so'z "
    u"sizning ona tilingizda beriladi. Agar rasmga bosilsa tarjima paydo bo'ladi yoki tarjima "
    u"aks etgan bo'lsa g'oyib bo'ladi. Oynaning yuqori chap burchagida tanlangan mavzu va "
    u"mavzudagi so'zlar soni ko'rsatiladi. Quyi o'ng burchakda ikkita tugma bor: Chap "
    u"tomondagisi rasmlarni aralashtirish va rasm ostidagi so'zlarni tozalash uchun. O'ng "
    u"tomondagisi asosiy menyuga qaytish uchun. Siz ushbu o'rganish metodni qo'llashingiz "
    u"mumkin: Rasmga bosing. Xorijiy so'z paydo bo'ladi. Uni rasmga bog'lagan holda yodlang. "
    u"Rasmga yana bosing va tarjima g'oyib bo'ladi. Xuddi shunday yana 4 ta (So'zlar soni "
    u"sizning yodlash qobiliyatingizga qarab har xil bo'lishi mumkin) so'z bilan bajaring. Keyin "
    u"birinchi bosgan rasmingizga qayting. Bosishdan oldin so'zni topishga harakat qiling va "
    u"tekshirib ko'rish uchun bosing. Keyingi so'zlarga o'ting.";

// The French pairs are not joined by titled(). blankSeparated() puts their own blank count between
// title and body.
const char16_t PracticeFrenchTitle[] = u"Aide Apprentissage:";
const char16_t PracticeFrenchBody[] =
    u"Cette section permet d'apprendre et de retenir de nouveaux mots. Le mot dans votre langue "
    u"natale se situera au-dessus de l'image. En dessous, la traduction du mot apparaitra si "
    u"vous cliquez sur l'image et disparaitra si vous cliquez à nouveau. En haut à gauche, vous "
    u"verrez le nom du sujet choisi ainsi que le nombre de mots à étudier. En bas à droite, "
    u"vous verrez deux boutons. Le bouton le plus à gauche permet de mélanger les images et de "
    u"faire disparaitre les traductions. Le bouton à droite permet de revenir au menu "
    u"principal. Cliquez sur l'image. La traduction du mot apparaît. Retenez-la en l'associant "
    u"à l'image. Cliquez à nouveau et la traduction disparait. Procédez de même pour 4 autres "
    u"images ( ce nombre peut varier selon votre degré d'apprentissage). Revenez alors à la "
    u"première image. Essayez de vous rappeler de la traduction avant de cliquer sur l'image. "
    u"Continuez avec les mots suivants.";

// The English test help, chosen when the board mode is Test and the language is neither FR nor UZ.
const char16_t TestEnglishTitle[] = u"Test help";
const char16_t TestEnglishBody[] =
    u"This section is to test your knowledge.On top of the picture the word is displayed in "
    u"your primary (native) language. On top left side of the window the selected topic and the "
    u"number of the words in this topic are displayed. On bottom right side there is a button "
    u"to mix pictures and clear the foreign words and test results. In the box above these two "
    u"buttons the number of right and wrong answers will be displayed. When you click on a "
    u"picture, four choices will be shown in a small box for you to choose the correct "
    u"translation. To choose left click on a word. If it's wrong picture blinks or if it's "
    u"correct that answer will appear on the bottom of the picture.";

const char16_t TestUzbekTitle[] = u"Test";
const char16_t TestUzbekBody[] =
    u"Bu bo'lim sizning bilimingizni sinab ko'radi.  Rasmlarning yuqori qismidagi so'z sizning "
    u"ona tilingizda beriladi.Oynaning yuqori chap burchagida tanlangan mavzu va mavzudagi "
    u"so'zlar soni ko'rsatiladi. Quyi o'ng burchakda ikkita tugma bor: Chap tomondagisi "
    u"rasmlarni aralashtirish va rasm ostidagi so'zlarni tozalash uchun. O'ng tomondagisi asosiy "
    u"menyuga qaytish uchun. Bu ikki oynaning tepa qismidagi maydonda to'g'ri va noto'g'ri "
    u"javoblarning soni ko'rsatiladi. Rasmga o'ng tugma bilan bossangiz, to'rtta variantdan "
    u"to'g'ri tarjimani tanlashingiz lozim bo'lgan kichkina oyna chiqadi. Tanlash uchun chap "
    u"tugmani bosing. Agar noto'g'ri bo'lsa rasm o'chib-yonadi yoki to'g'ri bo'lsa rasm ostida "
    u"o'sha so'z paydo bo'ladi.";

const char16_t TestFrenchTitle[] = u"Aide Test:";
const char16_t TestFrenchBody[] =
    u"Cette section permet de tester vos connaissances. En haut de l'image, le mot apparaît "
    u"dans votre langue natale. En haut à gauche, vous verrez le nom du sujet choisi ainsi que "
    u"le nombre de mots à étudier. En bas à droite, vous verrez deux boutons. Le bouton le plus "
    u"à gauche permet de mélanger les images, de faire disparaitre les traductions et les "
    u"réponses du test. Le bouton à droite permet de revenir au menu principal. Le nombre de "
    u"réponses correctes ou erronées s'affiche en haut de ces boutons. En cliquant droit sur le "
    u"bouton, quatre propositions vous seront faites: pour en sélectionner une, cliquez gauche "
    u"sur le mot. Si le mot est incorrect, l'image clignote, sinon le mot s'affiche.";

// The French help texts are held whole: title, blanks, body.
constexpr int PracticeFrenchBlanks = 56;
// Each count goes to blankSeparatedHelp together with its own title and body; the two are never
// swapped.
constexpr int TestFrenchBlanks = 71;

// QChar(13) is the carriage return between title and body. Both literals are converted from UTF-16
// as they stand.
QString titled(const char16_t *title, const char16_t *body)
{
    return QString::fromUtf16(title) + QChar(13) + QString::fromUtf16(body);
}

// Converts the literals and leaves all spacing to blankSeparatedHelp.
QString blankSeparated(const char16_t *title, int blanks, const char16_t *body)
{
    return blankSeparatedHelp(QString::fromUtf16(title), blanks, QString::fromUtf16(body));
}

} // namespace

Captions captionsFor(const QString &primaryLanguage)
{
    // One row per language code. Its fields are the code, then the header prefix, the word-count
    // prefix and the two counter captions, in the order the Captions initializer takes them.
    struct Row
    {
        const char16_t *code, *header, *count, *found, *wrong;
    };
    // Built once and kept for later calls; each field is a null-terminated UTF-16 literal.
    static const Row rows[] = {
        {u"EN", u"Theme: ", u"Words: ", u"Correct:", u"Wrong:"},
        {u"UZ", u"Mavzu: ", u"So'zlar: ", u"To'g'ri:", u"Noto'g'ri:"},
        {u"FR", u"Sujet: ", u"Mots: ", u"Correct:", u"Faux:"},
        {u"DE", u"Thema: ", u"Wörter: ", u"Richtig:", u"Falsch:"},
        {u"RU", u"Тема:", u"Слова: ", u"Правильно:", u"Неправильно:"},
        {u"SP", u"Tema: ", u"Palabras:", u"Correcto:", u"Incorrecto:"},
    };
    // The search is linear and the comparison is exact and case-sensitive. For example, "en"
    // matches no row and falls through to the empty result.
    for (const Row &row : rows) {
        if (primaryLanguage == QString::fromUtf16(row.code)) {
            // The braces fill Captions in declaration order: known, then headerPrefix,
            // countPrefix, found and wrong.
            return {true, QString::fromUtf16(row.header), QString::fromUtf16(row.count),
                    QString::fromUtf16(row.found), QString::fromUtf16(row.wrong)};
        }
    }
    // A default Captions: known is false and every string is empty, so setCaptions leaves the
    // design texts in place.
    return {};
}

QString helpText(BoardMode boardMode, const QString &primaryLanguage)
{
    // Any mode other than Test, including None, gets the practice text.
    const bool test = boardMode == BoardMode::Test;
    // French is checked first and is the only language that gets the blank-separated form.
    if (primaryLanguage == QLatin1String("FR")) {
        return test ? blankSeparated(TestFrenchTitle, TestFrenchBlanks, TestFrenchBody)
                    : blankSeparated(PracticeFrenchTitle, PracticeFrenchBlanks, PracticeFrenchBody);
    }
    if (primaryLanguage == QLatin1String("UZ"))
        return test ? titled(TestUzbekTitle, TestUzbekBody) : titled(PracticeUzbekTitle, PracticeUzbekBody);
    // English, German, Russian and Spanish users read the English text.
    return test ? titled(TestEnglishTitle, TestEnglishBody) : titled(PracticeEnglishTitle, PracticeEnglishBody);
}

} // namespace boardtexts
