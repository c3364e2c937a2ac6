// The theme grid's layout and the theme window's texts.
#include "themes/themegrid.h"

#include <QTest>

class TestThemeGrid : public QObject
{
    Q_OBJECT

private slots:
    void tilePositions_data();
    void tilePositions();
    void pixels();
    void gridHeight_data();
    void gridHeight();
    void markedTheme_data();
    void markedTheme();
    void titles_data();
    void titles();
    void helpTexts();
};

// Tiles sit seven to a row. Columns are 1510 twips apart from x = 50 (50 + 6 × 1510 = 9110), and
// rows are 1507 twips apart from y = 20 (20 + 1507 = 1527, and + 1507 = 3034).
void TestThemeGrid::tilePositions_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QPoint>("frame");
    QTest::addRow("theme 1 opens the grid") << 1 << QPoint(50, 20);
    QTest::addRow("theme 7 ends the first row") << 7 << QPoint(9110, 20);
    QTest::addRow("theme 8 starts the second row") << 8 << QPoint(50, 1527);
    QTest::addRow("theme 14 ends the second row") << 14 << QPoint(9110, 1527);
    QTest::addRow("theme 21 ends the third row") << 21 << QPoint(9110, 3034);
}

void TestThemeGrid::tilePositions()
{
    QFETCH(int, theme);
    QFETCH(QPoint, frame);
    // Every part of a tile is placed from its frame's top-left corner: the picture sits 90 twips
    // in on both axes, and the name strip sits 1210 twips below with the frame's full width.
    QCOMPARE(themegrid::frameRect(theme), QRect(frame, QSize(1470, 1200)));
    QCOMPARE(themegrid::pictureRect(theme), QRect(frame + QPoint(90, 90), QSize(1305, 1050)));
    QCOMPARE(themegrid::nameRect(theme), QRect(frame + QPoint(0, 1210), QSize(1470, 255)));
}

void TestThemeGrid::pixels()
{
    // 1527 twips are 101.8 pixels; sizes are whole pixels.
    QCOMPARE(::pixels(themegrid::frameRect(8)), QRect(3, 102, 98, 80));
    // At 15 twips a pixel, theme 14's x of 9110 twips is 607.33 pixels and rounds to 607, and the
    // 1470 × 1200 twip frame is 98 × 80 pixels.
    QCOMPARE(::pixels(themegrid::frameRect(14)), QRect(607, 102, 98, 80));
    // Theme 1's name strip starts at y = 20 + 1210 = 1230 twips, which is 82 pixels, and its 255
    // twips are 17 pixels.
    QCOMPARE(::pixels(themegrid::nameRect(1)), QRect(3, 82, 98, 17));
}

// The height never drops below the 7575-twip viewport, and five rows need only 4 × 1507 + 1535 =
// 7563. A sixth row adds its top, its 1200-twip frame, a 10-twip gap, the 255-twip name and a
// 50-twip margin, so 36 themes give 5 × 1507 + 1535 = 9070.
void TestThemeGrid::gridHeight_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("height");
    QTest::addRow("no theme: the viewport") << 0 << 7575;
    QTest::addRow("one theme: the viewport") << 1 << 7575;
    QTest::addRow("five full rows still fit") << 35 << 7575;
    QTest::addRow("a sixth row overflows") << 36 << 5 * 1507 + 20 + 1200 + 10 + 255 + 50;
    QTest::addRow("ten rows") << 70 << 9 * 1507 + 1535;
}

void TestThemeGrid::gridHeight()
{
    QFETCH(int, count);
    QFETCH(int, height);
    QCOMPARE(themegrid::gridHeight(count), height);
}

// The stored value is read as a number; blanks around it and text after it are allowed, and it is
// rounded half to even, so "4.5" gives 4 and "5.6" gives 6. Anything empty, unreadable or outside
// 1..count falls back to theme 1.
void TestThemeGrid::markedTheme_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("theme");
    QTest::addRow("nothing stored") << QString() << 10 << 1;
    QTest::addRow("zero") << "0" << 10 << 1;
    QTest::addRow("a theme") << "5" << 10 << 5;
    QTest::addRow("the last theme") << "10" << 10 << 10;
    QTest::addRow("beyond the last theme") << "11" << 10 << 1;
    QTest::addRow("negative") << "-3" << 10 << 1;
    QTest::addRow("blanks around") << "  4 " << 10 << 4;
    QTest::addRow("half rounds to even") << "4.5" << 10 << 4;
    QTest::addRow("a fraction rounds") << "5.6" << 10 << 6;
    QTest::addRow("text after the number") << "3 themes" << 10 << 3;
    QTest::addRow("not a number") << "Animals" << 10 << 1;
}

void TestThemeGrid::markedTheme()
{
    QFETCH(QString, stored);
    QFETCH(int, count);
    QFETCH(int, theme);
    QCOMPARE(themegrid::markedTheme(stored, count), theme);
}

void TestThemeGrid::titles_data()
{
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QString>("title");
    QTest::addRow("EN") << "EN" << "Please choose preferred Theme.";
    QTest::addRow("RU") << "RU" << "Выберите изучаемую тему.";
    QTest::addRow("FR") << "FR" << "Choisissez le thème que vous souhaitez étudier";
    QTest::addRow("DE") << "DE" << "Wählen Sie das Thema.";
    QTest::addRow("UZ") << "UZ" << "O'rganilayotgan mavzuni tanlang.";
    QTest::addRow("SP") << "SP" << "Por favor, escoge el tema preferido.";
    // A blank language code gets a default English wording that differs from the "EN" row.
    QTest::addRow("not chosen") << "  " << "Please, Choose the Theme you want to learn.";
}

void TestThemeGrid::titles()
{
    QFETCH(QString, primary);
    QFETCH(QString, title);
    QCOMPARE(themegrid::title(primary), title);
}

// German, Russian and Spanish must give the English help word for word. Only the French help
// differs in layout: it holds no carriage return and puts a run of 72 blanks after its heading,
// where the other languages break the line with \r.
void TestThemeGrid::helpTexts()
{
    const QString english = themegrid::helpText(QStringLiteral("EN"));
    QVERIFY(english.startsWith(QStringLiteral("Topic help:\rHere you choose the topic you want.")));
    QVERIFY(english.endsWith(QStringLiteral("to return to the main menu.")));
    for (const char *code : {"DE", "RU", "SP"})
        QCOMPARE(themegrid::helpText(QString::fromLatin1(code)), english);
    QVERIFY(themegrid::helpText(QStringLiteral("UZ")).startsWith(QStringLiteral("Mavzu yordami:\rBu yerda")));
    const QString french = themegrid::helpText(QStringLiteral("FR"));
    QVERIFY(french.startsWith(QStringLiteral("Aide Sujet:") + QString(72, QLatin1Char(' ')) + QStringLiteral("Choisissez")));
    QVERIFY(!french.contains(QChar(13)));
    QVERIFY(french.contains(QStringLiteral("étudier")));
}

QTEST_APPLESS_MAIN(TestThemeGrid)
#include "test_themegrid.moc"
