/*
 * Computes the theme grid's geometry in twips from the constants in its header and gives the theme
 * window's title and help text by language. Themes are numbered from 1 and fill seven columns
 * before wrapping to the next row. The picture and name rectangles are both placed from the frame
 * rectangle.
 */
#include "themes/themegrid.h"

#include "core/module1.h"
#include "smallwindows/languagetext.h"

#include <QHash>

#include <cmath>

namespace themegrid {

// Theme 9 sits in column 1, row 1: left 1510 + 50 = 1560, top 1507 + 20 = 1527, size 1470 by 1200.
QRect frameRect(int theme)
{
    const int column = (theme - 1) % Columns;
    const int row = (theme - 1) / Columns;
    return QRect(column * ColumnPitch + FirstLeft, row * RowPitch + FirstTop, FrameWidth, FrameHeight);
}

QRect pictureRect(int theme)
{
    const QRect frame = frameRect(theme);
    // For theme 9 the picture starts 90 twips inside the frame, at 1650, 1617.
    return QRect(frame.left() + PictureInset, frame.top() + PictureInset, PictureWidth, PictureHeight);
}

QRect nameRect(int theme)
{
    const QRect frame = frameRect(theme);
    // The name lies 10 twips below the frame; theme 9's name is at 1560, 2737.
    return QRect(frame.left(), frame.top() + FrameHeight + NameGap, FrameWidth, NameHeight);
}

// With 35 themes the last name ends at 6048 + 1200 + 10 + 255 + 50 = 7563, under the 7575
// viewport, so 7575 is returned; 36 themes start a sixth row and give 9070.
int gridHeight(int count, int viewportHeight)
{
    if (count < 1)
        return viewportHeight;
    const int bottom = nameRect(count).top() + NameHeight + BottomMargin;
    return bottom > viewportHeight ? bottom : viewportHeight;
}

int markedTheme(const QString &lastTheme, int count)
{
    // A stored number that names no tile (0, negative, past the last theme)
    // marks the first theme, so the frame always sits on a tile.
    const int theme = themeFromSetting(lastTheme);
    // Only numbers above count are replaced: with 5 themes, a setting that themeFromSetting reads
    // as 9 marks theme 1.
    return theme <= count ? theme : 1;
}

QString title(const QString &primary)
{
    static const QHash<QString, QString> titles = {
        {QStringLiteral("EN"), QStringLiteral("Please choose preferred Theme.")},
        {QStringLiteral("UZ"), QStringLiteral("O'rganilayotgan mavzuni tanlang.")},
        {QStringLiteral("FR"), QStringLiteral("Choisissez le thème que vous souhaitez étudier")},
        {QStringLiteral("DE"), QStringLiteral("Wählen Sie das Thema.")},
        {QStringLiteral("RU"), QStringLiteral("Выберите изучаемую тему.")},
        {QStringLiteral("SP"), QStringLiteral("Por favor, escoge el tema preferido.")},
    };
    // A language code missing from the table gets this English text.
    return titles.value(primary, QStringLiteral("Please, Choose the Theme you want to learn."));
}

QString helpText(const QString &primary)
{
    const QChar cr(13);
    if (primary == QLatin1String("UZ"))
        return QStringLiteral("Mavzu yordami:") + cr
            + QStringLiteral(
                   "Bu yerda siz o'zingiz xohlagan mavzuni tanlaysiz. Tanlangan mavzuning so'zlari "
                   "o'rganish, test, yozish va o'yin bo'limlarida aks etadi. Mavzu tanlash uchun "
                   "mavzuning nomi yuqorisidagi rasmga bosing. Tanlangan mavzuning atrofi qizaradi. "
                   "Boshqa mavzular uchun pastga tushing. Tanlab bo'lganingizdan so'ng asosiy menyuga "
                   "qaytish uchun OK tugmasini bosing.");
    // French separates title and body with 72 blanks through blankSeparatedHelp, UZ with a
    // carriage return.
    if (primary == QLatin1String("FR"))
        return blankSeparatedHelp(QStringLiteral("Aide Sujet:"), 72,
            QStringLiteral(
                   "Choisissez le sujet que vous souhaitez étudier. Les mots clés des sujets proposés "
                   "vont apparaître sous les sections Apprentissage, Test, Dactylo et Jeu. Pour "
                   "choisir un sujet, cliquez sur l'image associée. Faites défiler vers le bas pour "
                   "d'autres sujets. Quand vous aurez choisi, cliquez sur le bouton OK pour retourner "
                   "au menu principal."));
    // Every language other than UZ and FR, DE and RU included, gets the English help.
    return QStringLiteral("Topic help:") + cr
        + QStringLiteral(
               "Here you choose the topic you want. The words of selected topic will appear on "
               "sections learn, test, typing and game. To choose a topic just click on the picture "
               "above the name of the topic. The selected topic's frame becomes red. Scroll down "
               "for more topics. When you are done just click on the OK button to return to the "
               "main menu.");
}

} // namespace themegrid
