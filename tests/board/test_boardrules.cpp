/*
 * Unit tests, run without a GUI, of the board's pure rules and texts. They cover card geometry in
 * twips and its pixel rounding, the card-area height and scroll thumb by card count, popup
 * placement against the viewport, captions and help texts by language code, the Blink toggle
 * counter, and ShuffleCards driven by a FakeRandom. Most checks are data-driven: each _data slot
 * adds rows that QFETCH or QTEST read in the matching test slot.
 */
#include "board/boardrules.h"
#include "board/boardtexts.h"
#include "core/quiz/choicetable.h"

#include "fakes.h"

#include <QtTest>

using namespace boardrules;

class TestBoardRules : public QObject
{
    Q_OBJECT

private slots:
    void shuffleCardsReseedsForOrderAndChoices();
    void cardGrid_data();
    void cardGrid();
    void cardAreaAndThumb_data();
    void cardAreaAndThumb();
    void popupPlacement_data();
    void popupPlacement();
    void captionsByLanguage_data();
    void captionsByLanguage();
    void helpTexts_data();
    void helpTexts();
    void blinkCountsSixTogglesAcrossAPause();
};

void TestBoardRules::cardGrid_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<QRect>("picture");
    QTest::addColumn<QRect>("pixelPicture");
    // Cards sit 1915 twips apart across and 1795 down, five to a row, with pictures of 1815 x 1695
    // twips. At 15 twips per pixel, 1815/15 = 121 and 1695/15 = 113. Positions are rounded:
    // 1915/15 = 127.7 becomes 128, and 7660/15 = 510.7 becomes 511.
    QTest::addRow("card 1") << 1 << QRect(0, 0, 1815, 1695) << QRect(0, 0, 121, 113);
    QTest::addRow("card 2") << 2 << QRect(1915, 0, 1815, 1695) << QRect(128, 0, 121, 113);
    QTest::addRow("card 5, fifth column") << 5 << QRect(7660, 0, 1815, 1695) << QRect(511, 0, 121, 113);
    // Card 6 gives (6-1)/5 = row 1 and column 0, so top = 1795 twips, and 1795/15 = 119.7 rounds
    // to 120 px.
    QTest::addRow("card 6, second row") << 6 << QRect(0, 1795, 1815, 1695) << QRect(0, 120, 121, 113);
    QTest::addRow("card 10, fifth column") << 10 << QRect(7660, 1795, 1815, 1695) << QRect(511, 120, 121, 113);
    // Card 21 is row 4: 4 * 1795 = 7180 twips, and 7180/15 = 478.7 rounds to 479 px.
    QTest::addRow("card 21, fifth row") << 21 << QRect(0, 7180, 1815, 1695) << QRect(0, 479, 121, 113);
}

void TestBoardRules::cardGrid()
{
    QFETCH(int, card);
    QFETCH(QRect, picture);
    QFETCH(QRect, pixelPicture);
    QCOMPARE(cardPicture(card), picture);
    QCOMPARE(pixels(cardPicture(card)), pixelPicture);
    // The primary word's label shares the picture's top-left corner.
    QCOMPARE(primaryLabelTopLeft(card), picture.topLeft());
    // The secondary word's one line sits on the picture's bottom edge.
    QCOMPARE(secondaryLabelTopLeft(card), QPoint(picture.left(), picture.top() + 1695 - 210));
}

void TestBoardRules::cardAreaAndThumb_data()
{
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("thumb");
    // Up to 20 cards (four rows) the area keeps a height of 7200 twips and the thumb stays hidden,
    // even with no cards at all.
    QTest::addRow("no words") << 0 << 7200 << false;
    QTest::addRow("1 word") << 1 << 7200 << false;
    QTest::addRow("4 words") << 4 << 7200 << false;
    QTest::addRow("5 words") << 5 << 7200 << false;
    QTest::addRow("20 words, four rows") << 20 << 7200 << false;
    // From 21 cards a fifth row appears: 4 * 1795 + 1695 = 8875, and the thumb shows. With 26
    // cards a sixth row gives 5 * 1795 + 1695 = 10670.
    QTest::addRow("21 words, a fifth row") << 21 << 4 * 1795 + 1695 << true;
    QTest::addRow("25 words") << 25 << 8875 << true;
    QTest::addRow("26 words") << 26 << 5 * 1795 + 1695 << true;
}

void TestBoardRules::cardAreaAndThumb()
{
    QFETCH(int, cards);
    QFETCH(int, height);
    QFETCH(bool, thumb);
    QCOMPARE(cardAreaHeight(cards), height);
    QCOMPARE(thumbVisible(cards), thumb);
}

void TestBoardRules::popupPlacement_data()
{
    // A popup of 140 x 150 in a viewport 471 high over a card area 666 wide.
    QTest::addColumn<QPoint>("picture");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<int>("areaTop");
    QTest::addColumn<QPoint>("expected");
    // The popup opens at the picture's corner plus the pointer offset, in card-area coordinates,
    // unless it would cross the viewport's bottom or right edge.
    QTest::addRow("room below and right") << QPoint(0, 0) << QPoint(30, 40) << 0 << QPoint(30, 40);
    // 359 + 60 = 419, and 419 + 150 = 569 exceeds the 471 viewport, so the popup is lifted by its
    // own height to 269.
    QTest::addRow("near the bottom opens upwards")
        << QPoint(128, 359) << QPoint(20, 60) << 0 << QPoint(148, 419 - 150);
    // 240 + 81 = 321, and 321 + 150 = 471 exactly, so touching the bottom edge still counts as
    // fitting.
    QTest::addRow("just fits above the bottom") << QPoint(0, 240) << QPoint(0, 81) << 0 << QPoint(0, 321);
    // With the area scrolled 200 up, 489 - 200 + 150 = 439 fits the viewport, so the popup keeps
    // its card-area position of 489.
    QTest::addRow("scrolled, the viewport's bottom counts")
        << QPoint(0, 479) << QPoint(10, 10) << -200 << QPoint(10, 489);
    // 649 - 200 + 150 = 599 exceeds 471, so the popup opens upwards at 649 - 150 = 499.
    QTest::addRow("scrolled and near the bottom")
        << QPoint(0, 599) << QPoint(10, 50) << -200 << QPoint(10, 649 - 150);
    QTest::addRow("fifth column near the right edge opens leftwards")
        << QPoint(511, 0) << QPoint(60, 10) << 0 << QPoint(571 - 140, 10);
    // 521 + 140 = 661 fits the 666-wide card area but not the 632-wide viewport; the viewport
    // width is the one that decides.
    QTest::addRow("fits the card area but not the narrower viewport: leftwards")
        << QPoint(511, 0) << QPoint(10, 10) << 0 << QPoint(521 - 140, 10);
    // 383 + 109 = 492, and 492 + 140 = 632 equals the viewport width, so it stays put.
    QTest::addRow("just fits the viewport") << QPoint(383, 0) << QPoint(109, 10) << 0 << QPoint(492, 10);
    // Both edges flip: 611 - 140 = 471 and 459 - 150 = 309.
    QTest::addRow("bottom right corner") << QPoint(511, 359) << QPoint(100, 100) << 0 << QPoint(471, 309);
}

void TestBoardRules::popupPlacement()
{
    QFETCH(QPoint, picture);
    QFETCH(QPoint, pointer);
    QFETCH(int, areaTop);
    QFETCH(QPoint, expected);
    // Every row shares one frame; only the picture corner, the pointer and the scroll offset vary.
    PopupFrame frame;
    frame.pictureTopLeft = picture;
    frame.pointerInElement = pointer;
    frame.cardAreaTop = areaTop;
    frame.viewportHeight = 471;
    frame.viewportWidth = 632;
    frame.cardAreaWidth = 666;
    frame.popup = QSize(140, 150);
    QCOMPARE(popupTopLeft(frame), expected);
}

void TestBoardRules::captionsByLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("found");
    QTest::addColumn<QString>("wrong");
    // The expected prefixes keep their trailing blanks exactly, since the board appends the theme
    // name and count straight after them.
    QTest::addRow("EN") << "EN" << "Theme: " << "Words: " << "Correct:" << "Wrong:";
    QTest::addRow("UZ") << "UZ" << "Mavzu: " << "So'zlar: " << "To'g'ri:" << "Noto'g'ri:";
    QTest::addRow("FR") << "FR" << "Sujet: " << "Mots: " << "Correct:" << "Faux:";
    QTest::addRow("DE") << "DE" << "Thema: " << u"Wörter: "_qs << "Richtig:" << "Falsch:";
    QTest::addRow("RU, no blank after the header colon")
        << "RU" << u"Тема:"_qs << u"Слова: "_qs << u"Правильно:"_qs << u"Неправильно:"_qs;
    QTest::addRow("SP, no blank after the count colon")
        << "SP" << "Tema: " << "Palabras:" << "Correcto:" << "Incorrecto:";
}

void TestBoardRules::captionsByLanguage()
{
    QFETCH(QString, code);
    const boardtexts::Captions captions = boardtexts::captionsFor(code);
    QVERIFY(captions.known);
    QTEST(captions.headerPrefix, "header");
    QTEST(captions.countPrefix, "count");
    QTEST(captions.found, "found");
    QTEST(captions.wrong, "wrong");
    // Codes match exactly. Lower case and blank codes are unknown, so the board keeps its design
    // texts.
    QVERIFY(!boardtexts::captionsFor(QStringLiteral("en")).known);
    QVERIFY(!boardtexts::captionsFor(QStringLiteral("  ")).known);
}

void TestBoardRules::helpTexts_data()
{
    QTest::addColumn<BoardMode>("mode");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    // Character 13 (carriage return) separates the help title from its body in every language
    // except French.
    const QString cr(QChar(13));
    const QString practice = "Learning help:" + cr + "This section is for learning";
    const QString test = "Test help" + cr + "This section is to test your knowledge.On top";
    // German, Russian and Spanish users all get the English texts.
    for (const char *code : {"EN", "DE", "RU", "SP"}) {
        QTest::addRow("Practice %s", code) << BoardMode::Practice << code << practice << "Move to the next words.";
        QTest::addRow("Test %s", code) << BoardMode::Test << code << test << "on the bottom of the picture.";
    }
    QTest::addRow("Practice UZ") << BoardMode::Practice << "UZ" << "Til" + cr + "Bu bo'lim yangi"
                                 << "Keyingi so'zlarga o'ting.";
    QTest::addRow("Test UZ, two blanks after the first sentence")
        << BoardMode::Test << "UZ" << "Test" + cr + "Bu bo'lim sizning bilimingizni sinab ko'radi.  Rasmlarning"
        << u"o'sha so'z paydo bo'ladi."_qs;
    QTest::addRow("Practice FR") << BoardMode::Practice << "FR"
                                 << "Aide Apprentissage:" + QString(56, ' ') + "Cette section permet"
                                 << "Continuez avec les mots suivants.";
    QTest::addRow("Test FR") << BoardMode::Test << "FR" << "Aide Test:" + QString(71, ' ') + "Cette section permet"
                             << "sinon le mot s'affiche.";
}

void TestBoardRules::helpTexts()
{
    QFETCH(BoardMode, mode);
    QFETCH(QString, code);
    QFETCH(QString, start);
    QFETCH(QString, end);
    const QString text = boardtexts::helpText(mode, code);
    QVERIFY2(text.startsWith(start), qPrintable(text.left(120)));
    QVERIFY2(text.endsWith(end), qPrintable(text.right(60)));
    // The French texts are whole; only the others carry a carriage return.
    QCOMPARE(text.count(QChar(13)), code == "FR" ? 0 : 1);
    if (code == "FR")
        QVERIFY(text.contains(mode == BoardMode::Test ? u"apparaît dans votre langue"_qs : u"Procédez de même"_qs));
}

void TestBoardRules::blinkCountsSixTogglesAcrossAPause()
{
    boardrules::Blink blink;
    // Before start, ticks toggle nothing.
    QCOMPARE(blink.tick(1000), 0);
    blink.start();
    // At 51 ms per toggle, 254 ms gives 4 toggles with 50 ms left over.
    QCOMPARE(blink.tick(4 * 51 + 50), 4);
    // Stopped and started again (a closing question answered No), it goes on
    // from its count: two more toggles end it.
    blink.stop();
    QCOMPARE(blink.tick(1000), 0);
    blink.start();
    // The 50 ms left before the stop is not carried over: 50 more ms gives no toggle, where
    // carrying it would make 100 ms and one toggle.
    QCOMPARE(blink.tick(50), 0);
    // Only 2 of the 6 toggles remain, so 1000 ms yields 2 and the blink stops by itself.
    QCOMPARE(blink.tick(1000), 2);
    QVERIFY(!blink.running());
    // A reset forgets the count: the next blink toggles six times again.
    blink.start();
    // One toggle taken, then reset clears the count, so the next run delivers the full six.
    QCOMPARE(blink.tick(51), 1);
    blink.reset();
    blink.start();
    QCOMPARE(blink.tick(1000), 6);
}

void TestBoardRules::shuffleCardsReseedsForOrderAndChoices()
{
    FakeRandom random;
    // Values are drawn in order from this list. The expected order is a list of 1-based card
    // numbers.
    random.values = {0.0, 0.9, 0.5, 0.0, 0.5, 0.5};
    QVector<int> order;
    ChoiceTable table;
    ShuffleCards(3, random, order, table);
    QCOMPARE(order, (QVector<int>{2, 3, 1}));
    // The generator is reseeded twice, once for the card order and once for the choice table, as
    // the test's name says.
    QCOMPARE(random.reseeds, 2);
    QCOMPARE(table.cards(), 3);

    // With zero cards the order is emptied and the table holds no cards, even though both held
    // three before.
    ShuffleCards(0, random, order, table);
    QVERIFY(order.isEmpty());
    QCOMPARE(table.cards(), 0);
}

QTEST_GUILESS_MAIN(TestBoardRules)
#include "test_boardrules.moc"
