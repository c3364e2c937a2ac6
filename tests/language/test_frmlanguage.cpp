/*
 * Tests the language window: which native and learning rows are open, the flags each side shows,
 * what is stored and when, the hover and click pictures, the help text and the character button,
 * and a first run reached through the start menu. Each test builds a TestServices whose state
 * holds the preset pair, constructs frmLanguage on its services and then reads back state,
 * settings, played cues or opened dialogs. The namespace helpers find controls by object name and
 * reduce them to strings or booleans that the tests compare. Windows that take pointer input must
 * be shown and exposed before clicks or moves are sent.
 */
#include "fixture.h"
#include "pointer.h"

#include "language/frmlanguage.h"
#include "menu/frmstart.h"
#include "smallwindows/frmhelp.h"

#include "kontura/cmdgrafbutton.h"

#include <QLabel>
#include <QTest>

namespace {

// Looks up a picture by object name; it gives null when the window has no such label, which the
// callers below treat as closed, absent or hidden.
QLabel *image(const QWidget &window, const QString &name)
{
    return window.findChild<QLabel *>(name);
}

// The centre is taken from the control's geometry, so it is in its parent's coordinates; a missing
// control gives the point (0, 0).
QPoint centreOf(const QWidget &window, const QString &name)
{
    const QWidget *control = window.findChild<QWidget *>(name);
    return control ? control->geometry().center() : QPoint();
}

// Rows are numbered in flag order, so row 0 is German and row 4 Russian on the native side.
QPoint nativeButton(const QWidget &window, int row)
{
    return centreOf(window, QStringLiteral("imgWordLeftBlank%1").arg(row));
}

// Same row numbering as the native side; row 1 is English and row 5 Spanish.
QPoint learningButton(const QWidget &window, int row)
{
    return centreOf(window, QStringLiteral("imgRightBlank%1").arg(row));
}

// Rows whose button is open, as a string of 0/1 in flag order (DE EN FR UZ RU SP).
QString openRows(const QWidget &window, const QString &side)
{
    QString rows;
    for (int row = 0; row < 6; ++row) {
        const QLabel *button = image(window, side + QString::number(row));
        // A row whose label cannot be found counts as closed, so a missing button shows up as a
        // '0' rather than a crash.
        rows += button && button->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    }
    return rows;
}

bool showsFlag(const QWidget &window, const QString &name, const QString &code)
{
    const QLabel *flag = image(window, name);
    if (!flag)
        return false;
    // A code with no flag, such as the two blanks used for nothing chosen, must leave the flag
    // empty; any other code must match the start menu's flag pixel for pixel.
    const int index = languages::flagIndex(code);
    if (index < 0)
        return flag->pixmap().isNull();
    return flag->pixmap().toImage() == frmstart::imgFlagLeft(index).toImage();
}

bool shown(const QWidget &window, const QString &name)
{
    // isVisible is false while the window itself is hidden, so this only reports pictures of a
    // shown window.
    const QLabel *picture = image(window, name);
    return picture && picture->isVisible();
}

// Every hover picture that is shown, by name.
QStringList hoverPictures(const QWidget &window)
{
    // The order is fixed: native words, learning words, cities, then the OK and help pictures,
    // which is why expected lists read word first, city second.
    QStringList names;
    for (const QString &family :
         {QStringLiteral("imgWordLeft"), QStringLiteral("imgWordRight"), QStringLiteral("imgCity")}) {
        for (int row = 0; row < 6; ++row) {
            if (shown(window, family + QString::number(row)))
                names << family + QString::number(row);
        }
    }
    for (const QString &name : {QStringLiteral("imgRightRed"), QStringLiteral("imgRightClick"),
                                QStringLiteral("imgQuestionRed"), QStringLiteral("imgQuestionClick")}) {
        if (shown(window, name))
            names << name;
    }
    return names;
}

QString stored(TestServices &t, const QString &key)
{
    // A key that was never written reads back as an empty string, which the tests use to tell
    // stored from merely held in memory.
    return t.settings->ReadSetting(key);
}

} // namespace

class TestFrmLanguage : public QObject
{
    Q_OBJECT

private slots:
    void loadKeepsTheSidesApart_data();
    void loadKeepsTheSidesApart();
    void choicesAreStoredAtOnce();
    void closedButtonTakesNoClick();
    void hoverShowsNameAndCity();
    void okAndHelpPictures();
    void okStoresThePresetPair();
    void help_data();
    void help();
    void characterButtonStopsFirst();
    void firstRunThroughTheMenu();
};

// Each side closes the language chosen on the other: English native with Russian learnt closes
// native row 4 and learning row 1, giving 111101 and 101111.
void TestFrmLanguage::loadKeepsTheSidesApart_data()
{
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QString>("secondary");
    QTest::addColumn<QString>("nativeOpen");
    QTest::addColumn<QString>("learningOpen");
    QTest::addRow("English native, Russian learnt") << "EN"
                                                    << "RU"
                                                    << "111101"
                                                    << "101111";
    QTest::addRow("Uzbek native, Spanish learnt") << "UZ"
                                                  << "SP"
                                                  << "111110"
                                                  << "111011";
    // Both sides blank gives no flag index, so every row stays open on both sides.
    QTest::addRow("nothing chosen closes nothing") << "  "
                                                   << "  "
                                                   << "111111"
                                                   << "111111";
    // German native closes only learning row 0; the blank learning choice closes nothing on the
    // native side.
    QTest::addRow("only the native side chosen") << "DE"
                                                 << "  "
                                                 << "111111"
                                                 << "011111";
}

void TestFrmLanguage::loadKeepsTheSidesApart()
{
    QFETCH(QString, primary);
    QFETCH(QString, secondary);
    TestServices t;
    t.state.PrimaryLanguage = primary;
    t.state.SecondaryLanguage = secondary;
    // The window is not shown, so these checks cover what construction alone sets up.
    frmLanguage window(t.services);
    QTEST(openRows(window, QStringLiteral("imgWordLeftBlank")), "nativeOpen");
    QTEST(openRows(window, QStringLiteral("imgRightBlank")), "learningOpen");
    QVERIFY(showsFlag(window, QStringLiteral("imgLeftFlagReal"), primary));
    QVERIFY(showsFlag(window, QStringLiteral("imgRightFlagReal"), secondary));
    QCOMPARE(window.windowTitle(), QStringLiteral(".:: Tolvamo ::. Language Section"));
}

void TestFrmLanguage::choicesAreStoredAtOnce()
{
    TestServices t;
    t.state.PrimaryLanguage = QStringLiteral("EN");
    t.state.SecondaryLanguage = QStringLiteral("RU");
    frmLanguage window(t.services);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Choosing German stores it at once but writes nothing for the learning side, which still
    // holds the unstored preset.
    clickAt(&window, nativeButton(window, 0)); // German
    QCOMPARE(t.state.PrimaryLanguage, QStringLiteral("DE"));
    QCOMPARE(stored(t, QStringLiteral("Primary Language")), QStringLiteral("DE"));
    QCOMPARE(stored(t, QStringLiteral("Secondary Language")), QString());
    QVERIFY(showsFlag(window, QStringLiteral("imgLeftFlagReal"), QStringLiteral("DE")));
    // German now closes learning row 0, and English, no longer native, opens again at row 1.
    QCOMPARE(openRows(window, QStringLiteral("imgRightBlank")), QStringLiteral("011111"));

    clickAt(&window, learningButton(window, 1)); // English
    QCOMPARE(t.state.SecondaryLanguage, QStringLiteral("EN"));
    QCOMPARE(stored(t, QStringLiteral("Secondary Language")), QStringLiteral("EN"));
    QVERIFY(showsFlag(window, QStringLiteral("imgRightFlagReal"), QStringLiteral("EN")));
    // Choosing English to learn closes native row 1; the learning side keeps German closed, so it
    // stays 011111.
    QCOMPARE(openRows(window, QStringLiteral("imgWordLeftBlank")), QStringLiteral("101111"));
    QCOMPARE(openRows(window, QStringLiteral("imgRightBlank")), QStringLiteral("011111"));
    // One click sound per accepted choice, and neither choice closes the window.
    QCOMPARE(t.cues.files(), (QStringList{QStringLiteral("Click.wav"), QStringLiteral("Click.wav")}));
    QVERIFY(window.isVisible());
}

void TestFrmLanguage::closedButtonTakesNoClick()
{
    TestServices t;
    t.state.PrimaryLanguage = QStringLiteral("EN");
    t.state.SecondaryLanguage = QStringLiteral("RU");
    frmLanguage window(t.services);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Russian is being learnt, so it cannot be the native language too.
    clickAt(&window, nativeButton(window, 4));
    // The closed row plays no cue, shows no hover picture and changes neither memory nor settings.
    QCOMPARE(t.state.PrimaryLanguage, QStringLiteral("EN"));
    QCOMPARE(stored(t, QStringLiteral("Primary Language")), QString());
    QVERIFY(t.cues.played.isEmpty());
    QVERIFY(hoverPictures(window).isEmpty());
    QVERIFY(showsFlag(window, QStringLiteral("imgLeftFlagReal"), QStringLiteral("EN")));
}

void TestFrmLanguage::hoverShowsNameAndCity()
{
    TestServices t;
    t.state.PrimaryLanguage = QStringLiteral("EN");
    t.state.SecondaryLanguage = QStringLiteral("RU");
    frmLanguage window(t.services);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Used as a point over no button, so moving there must clear every hover picture.
    const QPoint background(400, 580);

    moveTo(&window, nativeButton(window, 2)); // French
    QCOMPARE(hoverPictures(window),
             (QStringList{QStringLiteral("imgWordLeft2"), QStringLiteral("imgCity2")}));
    moveTo(&window, background);
    QVERIFY(hoverPictures(window).isEmpty());

    // Moving straight from the background to a learning row shows that side's word and the shared
    // city picture of the same row.
    moveTo(&window, learningButton(window, 5)); // Spanish
    QCOMPARE(hoverPictures(window),
             (QStringList{QStringLiteral("imgWordRight5"), QStringLiteral("imgCity5")}));
    // A quick pointer that skips the gap still shows one row only.
    moveTo(&window, learningButton(window, 3));
    QCOMPARE(hoverPictures(window),
             (QStringList{QStringLiteral("imgWordRight3"), QStringLiteral("imgCity3")}));

    // A closed button is background: English cannot be learnt by an English speaker.
    moveTo(&window, learningButton(window, 1));
    QVERIFY(hoverPictures(window).isEmpty());
}

void TestFrmLanguage::okAndHelpPictures()
{
    TestServices t;
    t.state.PrimaryLanguage = QStringLiteral("EN");
    t.state.SecondaryLanguage = QStringLiteral("RU");
    frmLanguage window(t.services);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // OK and help are found by name and hit at their centres.
    const QPoint ok = centreOf(window, QStringLiteral("imgRight"));
    const QPoint help = centreOf(window, QStringLiteral("imgQuestion"));

    moveTo(&window, help);
    QCOMPARE(hoverPictures(window), QStringList{QStringLiteral("imgQuestionRed")});
    moveTo(&window, ok);
    QCOMPARE(hoverPictures(window), QStringList{QStringLiteral("imgRightRed")});
    // Pressing OK adds the click picture to the red hover one; the release then accepts and hides
    // the window.
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, ok);
    QCOMPARE(hoverPictures(window),
             (QStringList{QStringLiteral("imgRightRed"), QStringLiteral("imgRightClick")}));
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, ok);
    QVERIFY(!window.isVisible());
    // isVisibleTo checks the click picture's own state, since the hidden window makes every
    // isVisible false.
    QVERIFY(!image(window, QStringLiteral("imgRightClick"))->isVisibleTo(&window));
}

void TestFrmLanguage::okStoresThePresetPair()
{
    TestServices t;
    // The pair the menu presets on a first run: in memory, not stored.
    t.state.PrimaryLanguage = QStringLiteral("EN");
    t.state.SecondaryLanguage = QStringLiteral("RU");
    frmLanguage window(t.services);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Nothing is written before OK, even though both languages are set in memory.
    QCOMPARE(stored(t, QStringLiteral("Primary Language")), QString());
    clickAt(&window, centreOf(window, QStringLiteral("imgRight")));
    // Accepting the dialog is what writes the pair to the settings.
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QVERIFY(!window.isVisible());
    QCOMPARE(stored(t, QStringLiteral("Primary Language")), QStringLiteral("EN"));
    QCOMPARE(stored(t, QStringLiteral("Secondary Language")), QStringLiteral("RU"));
    QVERIFY(!image(window, QStringLiteral("imgRightClick"))->isVisibleTo(&window));
}

void TestFrmLanguage::help_data()
{
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("start");
    // Languages without their own help text read the English one, as the following rows for
    // Russian, German and Spanish show.
    QTest::addRow("English") << "EN"
                             << "Language:"
                             << "On the left side choose your native language.";
    QTest::addRow("Russian reads English") << "RU"
                                           << "Language:"
                                           << "On the left side choose your native language.";
    QTest::addRow("German reads English") << "DE"
                                          << "Language:"
                                          << "On the left side choose your native language.";
    QTest::addRow("Spanish reads English") << "SP"
                                           << "Language:"
                                           << "On the left side choose your native language.";
    // The Uzbek body keeps its leading blank, so startsWith must match it exactly.
    QTest::addRow("Uzbek, with its leading blank") << "UZ"
                                                   << "Til:"
                                                   << " Chap tomondan ona tilingizni tanlang.";
    QTest::addRow("French") << "FR"
                            << "Aide Langue:"
                            << "Choisissez votre langue natale";
}

void TestFrmLanguage::help()
{
    QFETCH(QString, primary);
    QFETCH(QString, heading);
    QFETCH(QString, start);
    TestServices t;
    t.state.PrimaryLanguage = primary;
    // The learning side is set to a different language so that the pair is never the same language
    // twice.
    t.state.SecondaryLanguage = primary == QLatin1String("RU") ? QStringLiteral("EN") : QStringLiteral("RU");
    QString text;
    // The hook runs while the help dialog is executed, the only moment its label can be read.
    t.dialogs.onExec = [&](QDialog &dialog) {
        auto *helpWindow = qobject_cast<frmHelp *>(&dialog);
        QVERIFY(helpWindow);
        text = helpWindow->label(QStringLiteral("lblHelp"))->text();
    };
    frmLanguage window(t.services);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // After the help dialog returns, the question click picture is gone and the language window is
    // still open.
    clickAt(&window, centreOf(window, QStringLiteral("imgQuestion")));
    QCOMPARE(t.dialogs.opened, QStringList{QStringLiteral("frmHelp")});
    QCOMPARE(text.section(QLatin1Char('\n'), 0, 0), heading);
    QVERIFY2(text.section(QLatin1Char('\n'), 1).startsWith(start), qPrintable(text));
    QVERIFY(!shown(window, QStringLiteral("imgQuestionClick")));
    QVERIFY(window.isVisible());
}

void TestFrmLanguage::characterButtonStopsFirst()
{
    TestServices t;
    t.loadCharacter();
    t.character().show();
    // Calls from loading and showing are cleared so that only what the button triggers is
    // compared.
    t.character().calls.clear();
    frmLanguage window(t.services);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *cmdAgent = window.button(QStringLiteral("cmdAgent"));
    QVERIFY(cmdAgent);
    // The character is stopped before it is hidden, in that order.
    pressButton(cmdAgent);
    QCOMPARE(t.character().calls, (QStringList{QStringLiteral("stop"), QStringLiteral("hide")}));
}

void TestFrmLanguage::firstRunThroughTheMenu()
{
    TestServices t;
    SectionWindows sections;
    // The menu builds its language section through this factory, so the window shares the test's
    // services.
    sections.language = [&t](QWidget *parent) { return std::make_unique<frmLanguage>(t.services, parent); };
    QString nativeOpen, learningOpen, storedBeforeOk;
    bool flagsPreset = false;
    // Runs while the menu's language dialog is executed: it records the preset rows, flags and
    // settings, then clicks OK to end the dialog.
    t.dialogs.onExec = [&](QDialog &dialog) {
        QVERIFY(qobject_cast<frmLanguage *>(&dialog));
        nativeOpen = openRows(dialog, QStringLiteral("imgWordLeftBlank"));
        learningOpen = openRows(dialog, QStringLiteral("imgRightBlank"));
        flagsPreset = showsFlag(dialog, QStringLiteral("imgLeftFlagReal"), QStringLiteral("EN")) &&
                      showsFlag(dialog, QStringLiteral("imgRightFlagReal"), QStringLiteral("RU"));
        // Both keys read empty here, so their concatenation is empty only if neither was stored
        // before OK.
        storedBeforeOk =
            stored(t, QStringLiteral("Primary Language")) + stored(t, QStringLiteral("Secondary Language"));
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        clickAt(&dialog, centreOf(dialog, QStringLiteral("imgRight")));
    };
    frmstart menu(t.services, sections);
    // Form_Load opens the language dialog exactly once and returns after the hook has clicked OK.
    QVERIFY(menu.Form_Load());
    QCOMPARE(t.dialogs.opened, QStringList{QStringLiteral("frmLanguage")});
    QCOMPARE(nativeOpen, QStringLiteral("111101"));
    QCOMPARE(learningOpen, QStringLiteral("101111"));
    QVERIFY(flagsPreset);
    QCOMPARE(storedBeforeOk, QString());
    QCOMPARE(stored(t, QStringLiteral("Primary Language")), QStringLiteral("EN"));
    QCOMPARE(stored(t, QStringLiteral("Secondary Language")), QStringLiteral("RU"));
    // Activating the menu fills in its item labels and the two language flags from the stored
    // pair.
    menu.Form_Activate();
    auto *item1 = qobject_cast<QLabel *>(menu.control(QStringLiteral("lblBig1")));
    QVERIFY(item1);
    QCOMPARE(item1->text(), QStringLiteral("Language"));
    const auto flagOf = [&](const QString &name) {
        return qobject_cast<QLabel *>(menu.control(name))->pixmap().toImage();
    };
    // In flag order English is index 1 and Russian index 4, so the menu shows the pair that OK
    // stored.
    QCOMPARE(flagOf(QStringLiteral("imgPLanguage")), frmstart::imgFlagLeft(1).toImage());
    QCOMPARE(flagOf(QStringLiteral("imgSLanguage")), frmstart::imgFlagLeft(4).toImage());
}

QTEST_MAIN(TestFrmLanguage)
#include "test_frmlanguage.moc"
