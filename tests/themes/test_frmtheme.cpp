// The theme window driven as a user would: opening, choosing, OK, help,
// scrolling and the pointer.
#include "themes/frmtheme.h"
#include "themes/themegrid.h"

#include "core/ui/controlcharset.h"
#include "core/ui/programcursor.h"
#include "core/ui/scrolltrack.h"
#include "fixture.h"
#include "kontura/cmdgrafbutton.h"
#include "pointer.h"

#include <QLabel>
#include <QScreen>
#include <QTest>

namespace {

bool sameCursor(const QCursor &a, const QCursor &b)
{
    return a.shape() == b.shape()
        && (a.shape() != Qt::BitmapCursor || a.pixmap().cacheKey() == b.pixmap().cacheKey());
}

// The stored value "Last_Theme" as the window left it.
QString lastTheme(TestServices &t)
{
    return t.settings->ReadSetting(QStringLiteral("Last_Theme"));
}

} // namespace

class TestFrmTheme : public QObject
{
    Q_OBJECT

private slots:
    void opensCentredWithTheGrid();
    void gridHeight_data();
    void gridHeight();
    void redFrameFromSetting_data();
    void redFrameFromSetting();
    void clickChoosesThemeAtOnce();
    void okLoadsThemeNameAndCloses();
    void storedThemeTheDatabaseLacks_data();
    void storedThemeTheDatabaseLacks();
    void names_data();
    void names();
    void noThemes();
    void readErrorIsNoEmptyList();
    void help_data();
    void help();
    void dragScrollsGridAndColoursTrack();
    void fewThemesKeepGridInPlace();
    void pointerOverPictures();
};

void TestFrmTheme::opensCentredWithTheGrid()
{
    TestServices t;
    QVERIFY(t.useNumberedDatabase(21, 1));
    t.state.PrimaryLanguage = QStringLiteral("EN");
    frmTheme window(t.services);
    QVERIFY(window.themesFound());
    QCOMPARE(window.themeCount(), 21);
    // Centred like every other window, so it stands over the menu on any screen.
    QCOMPARE(window.geometry().center(), window.screen()->geometry().center());
    QCOMPARE(window.size(), QSize(800, 600));
    for (int i : {1, 7, 8, 14, 21}) {
        QCOMPARE(window.imgBlue(i)->geometry(), pixels(themegrid::frameRect(i)));
        QCOMPARE(window.imgPic(i)->geometry(), pixels(themegrid::pictureRect(i)));
        QCOMPARE(window.lblTheme(i)->geometry(), pixels(themegrid::nameRect(i)));
        QVERIFY(!window.imgPic(i)->pixmap().isNull());
    }
    QCOMPARE(window.imgBlue(8)->pos(), QPoint(3, 102));
    QCOMPARE(window.imgBlue(21)->pos(), QPoint(607, 202));
    QVERIFY(!window.imgBlue(22));
    QCOMPARE(window.lblTheme(7)->text(), QStringLiteral("theme7"));
    QCOMPARE(window.label(QStringLiteral("lblChoose"))->text(), QStringLiteral("Please choose preferred Theme."));
    QCOMPARE(window.label(QStringLiteral("lblChoose2"))->text(), QStringLiteral("Please choose preferred Theme."));
}

void TestFrmTheme::gridHeight_data()
{
    QTest::addColumn<int>("themes");
    QTest::addColumn<int>("height");
    QTest::addRow("few themes: as tall as the viewport") << 3 << 505;
    QTest::addRow("six rows: the last name and a margin") << 36 << 605; // 9070 twips
}

void TestFrmTheme::gridHeight()
{
    QFETCH(int, themes);
    QFETCH(int, height);
    TestServices t;
    QVERIFY(t.useNumberedDatabase(themes, 0));
    frmTheme window(t.services);
    QCOMPARE(window.Picture2()->height(), height);
    QCOMPARE(window.Picture2()->pos(), QPoint(0, 0));
}

void TestFrmTheme::redFrameFromSetting_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("theme");
    QTest::addRow("nothing stored") << QString() << 1;
    QTest::addRow("zero") << "0" << 1;
    QTest::addRow("beyond the last theme") << "40" << 1;
    QTest::addRow("negative") << "-2" << 1;
    QTest::addRow("a theme on the second row") << "9" << 9;
}

void TestFrmTheme::redFrameFromSetting()
{
    QFETCH(QString, stored);
    QFETCH(int, theme);
    TestServices t;
    QVERIFY(t.useNumberedDatabase(10, 0));
    if (!stored.isNull())
        t.settings->WriteSetting(QStringLiteral("Last_Theme"), stored);
    frmTheme window(t.services);
    QCOMPARE(window.markedTheme(), theme);
    QCOMPARE(window.imgRed()->geometry(), window.imgBlue(theme)->geometry());
    // Opening reads the setting and leaves it and the selection alone.
    QCOMPARE(lastTheme(t), stored.isNull() ? QString() : stored);
    QCOMPARE(t.state.CurrentTheme, 0);
    QVERIFY(t.cues.played.isEmpty());
}

void TestFrmTheme::clickChoosesThemeAtOnce()
{
    TestServices t;
    QVERIFY(t.useNumberedDatabase(10, 0));
    t.state.PrimaryLanguage = QStringLiteral("EN");
    t.state.CurrentThemeName = QStringLiteral("theme1");
    {
        frmTheme window(t.services);
        window.show();
        QTest::mouseClick(window.imgPic(9), Qt::LeftButton);
        QCOMPARE(lastTheme(t), QStringLiteral("9"));
        QCOMPARE(t.state.CurrentTheme, 9);
        QCOMPARE(t.state.CurrentThemeName, QStringLiteral("theme1")); // only OK reloads it
        QCOMPARE(t.cues.files(), QStringList{QStringLiteral("Click.wav")});
        QCOMPARE(window.imgRed()->geometry(), window.imgBlue(9)->geometry());

        // The frame around a picture chooses too; a right click does not.
        QTest::mouseClick(window.imgBlue(3), Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(lastTheme(t), QStringLiteral("3"));
        QTest::mouseClick(window.imgPic(4), Qt::RightButton);
        QCOMPARE(lastTheme(t), QStringLiteral("3"));
        QCOMPARE(t.state.CurrentTheme, 3);
        QCOMPARE(t.cues.played.size(), 2);
    }
    // Leaving without OK keeps the choice.
    frmTheme again(t.services);
    QCOMPARE(again.markedTheme(), 3);
}

void TestFrmTheme::okLoadsThemeNameAndCloses()
{
    TestServices t;
    QVERIFY(t.useNumberedDatabase(10, 0));
    t.state.PrimaryLanguage = QStringLiteral("EN");
    t.dialogs.onExec = [](QDialog &dialog) {
        auto &window = static_cast<frmTheme &>(dialog);
        QTest::mouseClick(window.imgPic(2), Qt::LeftButton);
        pressButton(window.button(QStringLiteral("cmdOk")));
    };
    std::unique_ptr<QDialog> window = makeThemeWindow(t.services, nullptr);
    QVERIFY(window);
    QCOMPARE(t.services.dialogs.exec(*window), int(QDialog::Accepted));
    QCOMPARE(t.dialogs.opened, QStringList{QStringLiteral("frmTheme")});
    QCOMPARE(t.state.CurrentTheme, 2);
    QCOMPARE(t.state.CurrentThemeName, QStringLiteral("theme2"));
}

void TestFrmTheme::storedThemeTheDatabaseLacks_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addRow("36") << "36";
    QTest::addRow("99") << "99";
}

// Theme 1 is in force from the start and framed, and OK keeps it.
void TestFrmTheme::storedThemeTheDatabaseLacks()
{
    QFETCH(QString, stored);
    TestServices t;
    QVERIFY(t.useNumberedDatabase(10, 0));
    t.state.PrimaryLanguage = QStringLiteral("EN");
    t.settings->WriteSetting(QStringLiteral("Last_Theme"), stored);
    LoadCurrentTheme(t.services); // as the menu does when it starts
    QCOMPARE(t.state.CurrentTheme, 1);
    QCOMPARE(t.state.CurrentThemeName, QStringLiteral("theme1"));

    t.dialogs.onExec = [](QDialog &dialog) {
        auto &window = static_cast<frmTheme &>(dialog);
        QCOMPARE(window.markedTheme(), 1);
        QCOMPARE(window.imgRed()->geometry(), window.imgBlue(1)->geometry());
        pressButton(window.button(QStringLiteral("cmdOk")));
    };
    std::unique_ptr<QDialog> window = makeThemeWindow(t.services, nullptr);
    QVERIFY(window);
    QCOMPARE(t.services.dialogs.exec(*window), int(QDialog::Accepted));
    QCOMPARE(t.state.CurrentTheme, 1);
    QCOMPARE(t.state.CurrentThemeName, QStringLiteral("theme1"));
}

void TestFrmTheme::names_data()
{
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("charset");
    QTest::addColumn<QString>("title");
    QTest::addRow("Russian: Cyrillic names and title") << "RU" << "тема4" << 204 << "Выберите изучаемую тему.";
    QTest::addRow("French: accented letters shown") << "FR" << "théme4" << 0
                                                    << "Choisissez le thème que vous souhaitez étudier";
    QTest::addRow("no language: the template text") << "  " << "1234567890123" << 0
                                                    << "Please, Choose the Theme you want to learn.";
}

void TestFrmTheme::names()
{
    QFETCH(QString, primary);
    QFETCH(QString, name);
    QFETCH(int, charset);
    QFETCH(QString, title);
    TestServices t;
    QVERIFY(t.useNumberedDatabase(5, 0));
    t.state.PrimaryLanguage = primary;
    frmTheme window(t.services);
    QCOMPARE(window.lblTheme(4)->text(), name);
    QCOMPARE(controlCharset(window.lblTheme(4)), charset);
    for (const QString &control : {QStringLiteral("lblChoose"), QStringLiteral("lblChoose2")}) {
        QCOMPARE(window.label(control)->text(), title);
        QCOMPARE(controlCharset(window.label(control)), charset);
    }
}

void TestFrmTheme::readErrorIsNoEmptyList()
{
    TestServices t;
    QVERIFY(t.useNumberedDatabase(3, 2));
    QVERIFY(t.de.Connection1.check());
    QVERIFY(runOnDatabase(Connection::dataSource(t.de.Connection1.ConnectionString), QStringLiteral("drop table tema")));
    // Opened immutable, the connection takes the file as it was when it
    // opened; it sees the damage once it opens again.
    t.de.Connection1.close();
    QVERIFY(!makeThemeWindow(t.services, nullptr));
    QCOMPARE(t.dialogs.messages.size(), 1);
    QCOMPARE(t.dialogs.messages.first().text, QStringLiteral("The vocabulary database cannot be read: no such table: tema"));
}

void TestFrmTheme::noThemes()
{
    TestServices t;
    QVERIFY(t.useDatabase({}, {}));
    QVERIFY(!makeThemeWindow(t.services, nullptr));
    QCOMPARE(t.dialogs.messages.size(), 1);
    const FakeDialogs::Message &message = t.dialogs.messages.first();
    QCOMPARE(message.icon, QMessageBox::Critical);
    QCOMPARE(message.title, QStringLiteral("Error"));
    QCOMPARE(message.text, QStringLiteral("There are no themes found"));
    QCOMPARE(message.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(t.dialogs.opened.isEmpty());

    // Run directly, the window closes by itself without showing.
    frmTheme window(t.services);
    QVERIFY(!window.themesFound());
    QCOMPARE(window.exec(), int(QDialog::Rejected));
}

void TestFrmTheme::help_data()
{
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QString>("start");
    QTest::addRow("English") << "EN" << "Topic help:\nHere you choose";
    QTest::addRow("German gets English") << "DE" << "Topic help:\nHere you choose";
    QTest::addRow("Uzbek") << "UZ" << "Mavzu yordami:\nBu yerda";
    QTest::addRow("French") << "FR" << "Aide Sujet:       ";
}

void TestFrmTheme::help()
{
    QFETCH(QString, primary);
    QFETCH(QString, start);
    TestServices t;
    QVERIFY(t.useNumberedDatabase(3, 0));
    t.state.PrimaryLanguage = primary;
    QString shown;
    t.dialogs.onExec = [&shown](QDialog &dialog) {
        if (QLabel *text = dialog.findChild<QLabel *>(QStringLiteral("lblHelp")))
            shown = text->text();
    };
    frmTheme window(t.services);
    window.show();
    pressButton(window.button(QStringLiteral("cmdQuestion")));
    QCOMPARE(t.dialogs.opened, QStringList{QStringLiteral("frmHelp")});
    QVERIFY2(shown.startsWith(start), qPrintable(shown));
}

void TestFrmTheme::dragScrollsGridAndColoursTrack()
{
    TestServices t;
    QVERIFY(t.useNumberedDatabase(50, 0)); // 8 rows: 8 * 1507 + 1535 - 7575 twips overflow
    frmTheme window(t.services);
    window.show();
    ScrollTrack *track = window.picMain();
    QCOMPARE(track->pos(), QPoint(773, 74));
    QCOMPARE(track->size(), QSize(15, 514));

    // A click on the track puts the thumb there; the grid waits for a drag.
    sendMouse(track, QEvent::MouseButtonPress, {7, 242}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(track, QEvent::MouseButtonRelease, {7, 242}, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(track->thumbTopTwips(), 242 * 15);
    QCOMPARE(window.Picture2()->y(), 0);

    // The drag goes on from there.
    sendMouse(track, QEvent::MouseButtonPress, {7, 250}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(track, QEvent::MouseMove, {7, 250}, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(track->thumbTop(), 250);
    QCOMPARE(track->percent(), 51);
    const int overflow = 7 * 1507 + 1535 - 7575;
    QCOMPARE(window.Picture2()->y(), qRound(-51 * overflow / 100.0 / 15));
    sendMouse(track, QEvent::MouseMove, {7, 900}, Qt::NoButton, Qt::LeftButton);
    sendMouse(track, QEvent::MouseButtonRelease, {7, 900}, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(track->percent(), 100);
    QCOMPARE(window.Picture2()->y(), qRound(-overflow / 15.0));
    QCOMPARE(track->colour(), QColor(255, 255, 0));
    // The last name is in view at the bottom.
    const QRect lastName = window.lblTheme(50)->geometry().translated(window.Picture2()->pos());
    QVERIFY(window.Picture2()->parentWidget()->rect().contains(lastName));
}

void TestFrmTheme::fewThemesKeepGridInPlace()
{
    TestServices t;
    QVERIFY(t.useNumberedDatabase(4, 0));
    frmTheme window(t.services);
    window.show();
    ScrollTrack *track = window.picMain();
    QCOMPARE(track->colour(), QColor(255, 0, 255));
    sendMouse(track, QEvent::MouseButtonPress, {7, 10}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(track, QEvent::MouseMove, {7, 400}, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(track->thumbTop(), 400);
    QCOMPARE(window.Picture2()->y(), 0);
    QCOMPARE(track->colour(), scrolltrack::trackColour(82));
}

void TestFrmTheme::pointerOverPictures()
{
    TestServices t;
    QVERIFY(t.useNumberedDatabase(4, 0));
    frmTheme window(t.services);
    window.show();
    const QCursor arrow = programCursor(ProgramCursor::Arrow);
    const QCursor open = programCursor(ProgramCursor::OpenHand);
    const QCursor closed = programCursor(ProgramCursor::ClosedHand);
    QVERIFY(sameCursor(window.cursor(), arrow));

    QLabel *picture = window.imgPic(2);
    sendMouse(picture, QEvent::MouseMove, {10, 10}, Qt::NoButton, Qt::NoButton);
    QVERIFY(sameCursor(window.cursor(), open));
    sendMouse(picture, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(sameCursor(window.cursor(), closed));
    sendMouse(picture, QEvent::MouseMove, {12, 10}, Qt::NoButton, Qt::LeftButton);
    QVERIFY(sameCursor(window.cursor(), closed));
    sendMouse(picture, QEvent::MouseButtonRelease, {12, 10}, Qt::LeftButton, Qt::NoButton);
    sendMouse(picture, QEvent::MouseMove, {13, 10}, Qt::NoButton, Qt::NoButton);
    QVERIFY(sameCursor(window.cursor(), open));
    // Only the background brings the arrow back.
    sendMouse(&window, QEvent::MouseMove, {15, 300}, Qt::NoButton, Qt::NoButton);
    QVERIFY(sameCursor(window.cursor(), arrow));
}

QTEST_MAIN(TestFrmTheme)
#include "test_frmtheme.moc"
