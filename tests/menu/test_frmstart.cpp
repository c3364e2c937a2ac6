#include "fixture.h"
#include "pointer.h"

#include "menu/frmstart.h"
#include "smallwindows/frmexit.h"
#include "smallwindows/frmhelp.h"

#include "core/ui/controlcharset.h"
#include "core/characterplace.h"
#include "kontura/cmdgrafbutton.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

QPoint centreOf(const QWidget *control)
{
    return control->geometry().center();
}

// The board's mode as the recordings show it.
QString modeName(BoardMode mode)
{
    switch (mode) {
    case BoardMode::Practice:
        return QStringLiteral("Practice");
    case BoardMode::Test:
        return QStringLiteral("Test");
    case BoardMode::None:
        break;
    }
    return QString();
}

// A section window stand-in that records its opening.
SectionWindows::Factory recording(const QString &name, QStringList &opened, const Module1 &state)
{
    return [name, &opened, &state](QWidget *parent) {
        opened << name + QLatin1Char('|') + modeName(state.BoardMode);
        auto window = std::make_unique<QDialog>(parent);
        window->setObjectName(name);
        return window;
    };
}

// Answers the exit question with Yes or No.
void answerExit(TestServices &t, bool yes)
{
    t.dialogs.onExec = [yes](QDialog &dialog) {
        auto *exit = qobject_cast<frmExit *>(&dialog);
        QVERIFY(exit);
        pressButton(exit->button(yes ? QStringLiteral("cmdYes") : QStringLiteral("cmdNo")));
    };
}

// Presses one of the menu's picture buttons, by name, as a user would.
void pressMenuButton(const frmstart &menu, const QString &name)
{
    pressButton(qobject_cast<kontura::cmdGrafButton *>(menu.control(name)));
}

QString lblBig(const frmstart &menu, int item)
{
    auto *label = qobject_cast<QLabel *>(menu.control(QStringLiteral("lblBig%1").arg(item)));
    return label ? label->text() : QStringLiteral("<missing>");
}

QString smallCaption(const frmstart &menu, int item)
{
    auto *button =
        qobject_cast<kontura::cmdGrafButton *>(menu.control(QStringLiteral("picSmall%1").arg(item)));
    return button ? button->Caption() : QStringLiteral("<missing>");
}

bool shown(const frmstart &menu, const QString &name)
{
    const QWidget *control = menu.control(name);
    return control && control->isVisible();
}

QColor captionColour(const frmstart &menu, int item)
{
    auto *label = qobject_cast<QLabel *>(menu.control(QStringLiteral("lblBig%1").arg(item)));
    return label ? label->palette().color(QPalette::WindowText) : QColor();
}

bool showsFlag(const frmstart &menu, const QString &name, const QString &code)
{
    auto *image = qobject_cast<QLabel *>(menu.control(name));
    const int index = languages::flagIndex(code);
    return image && index >= 0 && image->pixmap().toImage() == frmstart::imgFlagLeft(index).toImage();
}

void storePair(TestServices &t, const QString &primary, const QString &secondary)
{
    t.settings->WriteSetting(QStringLiteral("Primary Language"), primary);
    t.settings->WriteSetting(QStringLiteral("Secondary Language"), secondary);
}

// Shows a loaded menu; once it has been painted the character comes on and
// greets. True when both happened.
bool shownAndGreeted(frmstart &menu, TestServices &t)
{
    menu.show();
    return QTest::qWaitForWindowExposed(&menu) &&
           QTest::qWaitFor([&t] { return t.character().calls.contains(QStringLiteral("play Greet")); });
}

// A menu started with English native and Russian learnt, shown on the
// screen and greeted from, with every section window a recording stand-in.
struct StartedMenu
{
    StartedMenu() : menu(t.services, recordingSections())
    {
        storePair(t, QStringLiteral("EN"), QStringLiteral("RU"));
    }

    SectionWindows recordingSections()
    {
        SectionWindows sections;
        sections.language = recording(QStringLiteral("language"), opened, t.state);
        sections.themes = recording(QStringLiteral("themes"), opened, t.state);
        sections.practice = recording(QStringLiteral("practice"), opened, t.state);
        sections.dictionary = recording(QStringLiteral("dictionary"), opened, t.state);
        sections.test = recording(QStringLiteral("test"), opened, t.state);
        sections.typing = recording(QStringLiteral("typing"), opened, t.state);
        sections.train = recording(QStringLiteral("train"), opened, t.state);
        return sections;
    }

    bool start()
    {
        return menu.Form_Load() && shownAndGreeted(menu, t);
    }

    TestServices t;
    QStringList opened; // "section|BoardMode" of each section window made
    frmstart menu;
};

} // namespace

class TestFrmStart : public QObject
{
    Q_OBJECT

private slots:
    void resolutionQuestion_data();
    void resolutionQuestion();
    void startUpLoadsPlacesAndShowsTheCharacter();
    void firstRunOpensTheLanguageScreenFirst();
    void greeting_data();
    void greeting();
    void captionsFollowTheNativeLanguage_data();
    void captionsFollowTheNativeLanguage();
    void activationRefreshesCaptionsAndFlags();
    void borrowedPictures();
    void hoverRule();
    void sectionsOpenModally_data();
    void sectionsOpenModally();
    void aboutOpensModally();
    void missingSectionsDoNothing();
    void help_data();
    void help();
    void characterButtonStopsFirst();
    void leaving_data();
    void leaving();
    void leavingAnsweredNo();
    void nothingOpensWhileWaving();
};

void TestFrmStart::resolutionQuestion_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("goesOn");
    QTest::addRow("800 x 600: no question") << QSize(800, 600) << false << QMessageBox::No << true;
    QTest::addRow("1024 x 768, Yes") << QSize(1024, 768) << true << QMessageBox::Yes << true;
    QTest::addRow("800 x 1024, Yes") << QSize(800, 1024) << true << QMessageBox::Yes << true;
    QTest::addRow("1280 x 600, Yes") << QSize(1280, 600) << true << QMessageBox::Yes << true;
    QTest::addRow("1024 x 768, No ends") << QSize(1024, 768) << true << QMessageBox::No << false;
}

void TestFrmStart::resolutionQuestion()
{
    QFETCH(QSize, screen);
    QFETCH(bool, asked);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, goesOn);
    TestServices t;
    storePair(t, QStringLiteral("EN"), QStringLiteral("RU"));
    t.dialogs.screen = screen;
    t.dialogs.answers = {answer};
    frmstart menu(t.services);
    QCOMPARE(menu.Form_Load(), goesOn);
    QCOMPARE(t.dialogs.messages.size(), asked ? 1 : 0);
    if (asked) {
        const FakeDialogs::Message &message = t.dialogs.messages.first();
        QCOMPARE(message.icon, QMessageBox::Information);
        QCOMPARE(message.title, QString());
        QCOMPARE(message.text,
                 QStringLiteral("For best performance, please, make sure your screen resolution is "
                                "800x600 !!!\r\nDo you wish to continue with this resolution ?"));
        QCOMPARE(message.buttons, QMessageBox::Yes | QMessageBox::No);
    }
    // No ends the program before the character is loaded.
    QCOMPARE(t.agent.loads.size(), goesOn ? 1 : 0);
}

void TestFrmStart::startUpLoadsPlacesAndShowsTheCharacter()
{
    TestServices t;
    storePair(t, QStringLiteral("EN"), QStringLiteral("RU"));
    t.settings->WriteSetting(QStringLiteral("Last_Theme"), QStringLiteral("2"));
    QVERIFY(t.useNumberedDatabase(3, 2));
    frmstart menu(t.services);
    QVERIFY(menu.Form_Load());
    QCOMPARE(t.agent.loads, QStringList{QStringLiteral("Merlin|Merlin.acs")});
    QCOMPARE(t.state.Character, &t.character());
    // Placed at once, 451, 2 from the menu's corner, on the screen only after the menu.
    const QPoint place = menu.pos() + QPoint(451, 2);
    const QString placed = QStringLiteral("position %1,%2").arg(place.x()).arg(place.y());
    QCOMPARE(t.character().calls, QStringList{placed});
    QVERIFY(shownAndGreeted(menu, t));
    const QStringList calls = t.character().calls;
    QCOMPARE(calls.first(), placed);
    QVERIFY(calls.indexOf(QStringLiteral("show")) < calls.indexOf(QStringLiteral("play Greet")));
    QCOMPARE(t.state.CurrentTheme, qint16(2));
    QVERIFY(t.dialogs.opened.isEmpty());
}

void TestFrmStart::firstRunOpensTheLanguageScreenFirst()
{
    TestServices t;
    QStringList opened;
    SectionWindows sections;
    sections.language = recording(QStringLiteral("language"), opened, t.state);
    QString primaryWhenOpen, secondaryWhenOpen, storedWhenOpen;
    bool characterShownWhenOpen = true;
    t.dialogs.onExec = [&](QDialog &) {
        primaryWhenOpen = t.state.PrimaryLanguage;
        secondaryWhenOpen = t.state.SecondaryLanguage;
        storedWhenOpen = t.settings->ReadSetting(QStringLiteral("Primary Language")) +
                         t.settings->ReadSetting(QStringLiteral("Secondary Language"));
        characterShownWhenOpen = t.character().shown;
    };
    frmstart menu(t.services, sections);
    QVERIFY(!menu.isVisible());
    QVERIFY(menu.Form_Load());
    QCOMPARE(opened, QStringList{QStringLiteral("language|")});
    QCOMPARE(primaryWhenOpen, QStringLiteral("EN"));
    QCOMPARE(secondaryWhenOpen, QStringLiteral("RU"));
    QCOMPARE(storedWhenOpen, QString());
    QVERIFY(!characterShownWhenOpen);
    // Leaving the screen without a choice stores nothing, and the menu
    // speaks English with the preset pair.
    QCOMPARE(t.settings->ReadSetting(QStringLiteral("Primary Language")), QString());
    QCOMPARE(lblBig(menu, 1), QStringLiteral("Language"));
    QVERIFY(showsFlag(menu, QStringLiteral("imgPLanguage"), QStringLiteral("EN")));
    QVERIFY(showsFlag(menu, QStringLiteral("imgSLanguage"), QStringLiteral("RU")));
    QVERIFY(shownAndGreeted(menu, t));
    QVERIFY(t.character().calls.contains(QStringLiteral("speak Hello")));
}

void TestFrmStart::greeting_data()
{
    QTest::addColumn<QString>("primary");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("languageId");
    QTest::addColumn<QString>("spoken");
    const double minute = 60;
    const double hour = 3600;
    QTest::addRow("German at 05:59 only greets") << "DE" << 5 * hour + 59 * minute << "languageId 1031"
                                                 << "";
    QTest::addRow("German at 06:00") << "DE" << 6 * hour << "languageId 1031"
                                     << "speak Guten Morgen";
    QTest::addRow("German at 11:59") << "DE" << 11 * hour + 59 * minute << "languageId 1031"
                                     << "speak Guten Morgen";
    QTest::addRow("German at 12:00") << "DE" << 12 * hour << "languageId 1031"
                                     << "speak Guten Tag";
    QTest::addRow("German at 18:00") << "DE" << 18 * hour << "languageId 1031"
                                     << "speak Guten Abend";
    QTest::addRow("German at 23:59") << "DE" << 23 * hour + 59 * minute << "languageId 1031"
                                     << "speak Guten Abend";
    QTest::addRow("Uzbek through the Russian voice") << "UZ" << 12 * hour << "languageId 1049"
                                                     << "speak Ассалому Алайкум";
    QTest::addRow("Russian") << "RU" << 12 * hour << "languageId 1049"
                             << "speak Привет";
    QTest::addRow("English") << "EN" << 3 * hour << "languageId 1033"
                             << "speak Hello";
    QTest::addRow("French") << "FR" << 12 * hour << "languageId 1036"
                            << "speak Bonjour";
    QTest::addRow("Spanish") << "SP" << 12 * hour << "languageId 3082"
                             << "speak Hola";
}

void TestFrmStart::greeting()
{
    QFETCH(QString, primary);
    QFETCH(double, seconds);
    QFETCH(QString, languageId);
    QFETCH(QString, spoken);
    TestServices t;
    storePair(t, primary, primary == QLatin1String("RU") ? QStringLiteral("EN") : QStringLiteral("RU"));
    t.clock.seconds = seconds;
    frmstart menu(t.services);
    QVERIFY(menu.Form_Load());
    QVERIFY(shownAndGreeted(menu, t));
    const QStringList calls = t.character().calls;
    QCOMPARE(t.character().callsStartingWith(QStringLiteral("languageId ")), QStringList{languageId});
    // Spoken as it stands: no speed tag.
    QCOMPARE(t.character().callsStartingWith(QStringLiteral("speak ")),
             spoken.isEmpty() ? QStringList() : QStringList{spoken});
    QCOMPARE(calls.last(), QStringLiteral("play Greet"));
    // Uzbek is spoken through the Russian voice but read in its own letters.
    if (primary == QLatin1String("UZ"))
        QCOMPARE(t.character().balloonTexts, QStringList{QStringLiteral("Assalomu alaykum")});
}

void TestFrmStart::captionsFollowTheNativeLanguage_data()
{
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QStringList>("big");
    QTest::addColumn<QStringList>("small");
    QTest::addColumn<int>("charset");
    QTest::addRow("English") << "EN" << QStringList{"Language", "Themes", "Practice", "Dictionary", "Exams"}
                             << QStringList{"Test", "Typing", "Game"} << 0;
    QTest::addRow("German") << "DE" << QStringList{"Sprache", "Thema", "Lernen", "Wörterbuch", "Prüfungen"}
                            << QStringList{"Test", "Schreiben", "Spiel"} << 0;
    QTest::addRow("French") << "FR"
                            << QStringList{"Langue", "Thèmes", "Apprentissage", "Dictionnaire", "Examens"}
                            << QStringList{"Test", "Dactylo", "Jeu"} << 0;
    QTest::addRow("Spanish") << "SP" << QStringList{"Idioma", "Tema", "Aprender", "Diccionario", "Exámenes"}
                             << QStringList{"Test", "Mecanografía", "Juego"} << 0;
    QTest::addRow("Russian, Cyrillic") << "RU" << QStringList{"Язык", "Тема", "Изучать", "Словарь", "Экзамен"}
                                       << QStringList{"Тест", "Печать", "Игра"} << 204;
    QTest::addRow("Uzbek") << "UZ" << QStringList{"Til", "Mavzu", "O'rganish", "Lug'at", "Imtihon"}
                           << QStringList{"Sinov", "Yozish", "O'yin"} << 0;
}

void TestFrmStart::captionsFollowTheNativeLanguage()
{
    QFETCH(QString, primary);
    QFETCH(QStringList, big);
    QFETCH(QStringList, small);
    QFETCH(int, charset);
    TestServices t;
    t.state.PrimaryLanguage = primary;
    t.state.SecondaryLanguage = QStringLiteral("SP");
    frmstart menu(t.services);
    menu.Form_Activate();
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(lblBig(menu, i), big.at(i - 1));
    for (int i = 1; i <= 3; ++i) {
        QCOMPARE(smallCaption(menu, i), small.at(i - 1));
        QCOMPARE(controlCharset(menu.control(QStringLiteral("picSmall%1").arg(i))), charset);
    }
    QCOMPARE(controlCharset(menu.control(QStringLiteral("lblBig1"))), charset);
    QVERIFY(showsFlag(menu, QStringLiteral("imgPLanguage"), primary));
    QVERIFY(showsFlag(menu, QStringLiteral("imgSLanguage"), QStringLiteral("SP")));
    // The About button keeps its own caption in every language.
    auto *about = qobject_cast<kontura::cmdGrafButton *>(menu.control(QStringLiteral("cmdGrafButton1")));
    QVERIFY(about);
    QCOMPARE(about->Caption(), QStringLiteral("About "));
}

void TestFrmStart::activationRefreshesCaptionsAndFlags()
{
    StartedMenu started;
    QVERIFY(started.start());
    TestServices &t = started.t;
    frmstart &menu = started.menu;
    menu.Form_Activate();
    QCOMPARE(lblBig(menu, 2), QStringLiteral("Themes"));
    // The language screen changes the pair; the menu shows it once it is active again.
    t.dialogs.onExec = [&](QDialog &) {
        t.state.PrimaryLanguage = QStringLiteral("FR");
        t.state.SecondaryLanguage = QStringLiteral("DE");
    };
    clickAt(&menu, centreOf(menu.control(QStringLiteral("imgBigBlank1"))));
    QCOMPARE(started.opened, QStringList{QStringLiteral("language|")});
    QCOMPARE(lblBig(menu, 2), QStringLiteral("Thèmes"));
    QCOMPARE(smallCaption(menu, 2), QStringLiteral("Dactylo"));
    QVERIFY(showsFlag(menu, QStringLiteral("imgPLanguage"), QStringLiteral("FR")));
    QVERIFY(showsFlag(menu, QStringLiteral("imgSLanguage"), QStringLiteral("DE")));
    // A pair outside the six leaves captions and flags as they were.
    t.dialogs.onExec = [&](QDialog &) {
        t.state.PrimaryLanguage = languages::NotChosen;
        t.state.SecondaryLanguage = languages::NotChosen;
    };
    clickAt(&menu, centreOf(menu.control(QStringLiteral("imgBigBlank1"))));
    QCOMPARE(lblBig(menu, 2), QStringLiteral("Thèmes"));
    QVERIFY(showsFlag(menu, QStringLiteral("imgPLanguage"), QStringLiteral("FR")));
    QVERIFY(showsFlag(menu, QStringLiteral("imgSLanguage"), QStringLiteral("DE")));
}

void TestFrmStart::borrowedPictures()
{
    for (int i = 0; i < 6; ++i) {
        const QPixmap flag = frmstart::imgFlagLeft(i);
        QVERIFY2(!flag.isNull(), qPrintable(languages::FlagOrder.at(i)));
        QCOMPARE(flag.size(), QSize(66, 28));
    }
    QVERIFY(frmstart::imgFlagLeft(6).isNull());
    QVERIFY(frmstart::imgFlagLeft(-1).isNull());
    QCOMPARE(frmstart::picCursor().shape(), Qt::BitmapCursor);
    QCOMPARE(frmstart::picOPenhand().shape(), Qt::BitmapCursor);
    QCOMPARE(frmstart::picClosedHand().shape(), Qt::BitmapCursor);
}

void TestFrmStart::hoverRule()
{
    StartedMenu started;
    QVERIFY(started.start());
    frmstart &menu = started.menu;
    const QStringList small{QStringLiteral("picSmall1"), QStringLiteral("picSmall2"),
                            QStringLiteral("picSmall3")};
    const auto smallShown = [&] {
        return shown(menu, small[0]) && shown(menu, small[1]) && shown(menu, small[2]);
    };
    const auto smallHidden = [&] {
        return !shown(menu, small[0]) && !shown(menu, small[1]) && !shown(menu, small[2]);
    };
    const QPoint background(720, 120);
    QVERIFY(smallHidden());

    moveTo(&menu, centreOf(menu.control(QStringLiteral("imgBigBlank5"))));
    QVERIFY(smallShown());
    // Down through the area around the small items and onto Typing.
    moveTo(&menu, QPoint(450, 420));
    QVERIFY(smallShown());
    moveTo(&menu, centreOf(menu.control(QStringLiteral("picSmall2"))));
    QVERIFY(smallShown());
    moveTo(&menu, QPoint(450, 430));
    QVERIFY(smallShown());
    moveTo(&menu, background);
    QVERIFY(smallHidden());

    // Item 2 hides the small items and turns red; the background turns it blue again.
    moveTo(&menu, centreOf(menu.control(QStringLiteral("imgBigBlank5"))));
    QVERIFY(smallShown());
    moveTo(&menu, centreOf(menu.control(QStringLiteral("lblBig2"))));
    QVERIFY(smallHidden());
    QVERIFY(shown(menu, QStringLiteral("imgBigRed2")));
    QCOMPARE(captionColour(menu, 2), QColor(Qt::red));
    QCOMPARE(captionColour(menu, 1), QColor(Qt::blue));
    moveTo(&menu, centreOf(menu.control(QStringLiteral("imgBigBlank1"))));
    QVERIFY(shown(menu, QStringLiteral("imgBigRed1")));
    QVERIFY(!shown(menu, QStringLiteral("imgBigRed2")));
    QCOMPARE(captionColour(menu, 2), QColor(Qt::blue));
    moveTo(&menu, background);
    for (int i = 1; i <= 4; ++i) {
        QVERIFY(!shown(menu, QStringLiteral("imgBigRed%1").arg(i)));
        QCOMPARE(captionColour(menu, i), QColor(Qt::blue));
    }
}

void TestFrmStart::sectionsOpenModally_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("opened");
    QTest::addRow("Language") << "imgBigBlank1"
                              << "language|";
    QTest::addRow("Themes") << "imgBigBlank2"
                            << "themes|";
    QTest::addRow("Practice sets the board's mode") << "imgBigBlank3"
                                                    << "practice|Practice";
    QTest::addRow("Dictionary") << "imgBigBlank4"
                                << "dictionary|";
    QTest::addRow("Exams itself does nothing") << "imgBigBlank5"
                                               << "";
    QTest::addRow("Test sets the board's mode") << "picSmall1"
                                                << "test|Test";
    QTest::addRow("Typing") << "picSmall2"
                            << "typing|";
    QTest::addRow("Game") << "picSmall3"
                          << "train|";
}

void TestFrmStart::sectionsOpenModally()
{
    QFETCH(QString, control);
    QFETCH(QString, opened);
    StartedMenu started;
    QStringList runModally;
    started.t.dialogs.onExec = [&](QDialog &dialog) { runModally << dialog.objectName(); };
    QVERIFY(started.start());
    frmstart &menu = started.menu;
    if (control.startsWith(QLatin1String("picSmall"))) {
        moveTo(&menu, centreOf(menu.control(QStringLiteral("imgBigBlank5"))));
        pressMenuButton(menu, control);
    } else {
        clickAt(&menu, centreOf(menu.control(control)));
    }
    QCOMPARE(started.opened, opened.isEmpty() ? QStringList() : QStringList{opened});
    QCOMPARE(runModally,
             opened.isEmpty() ? QStringList() : QStringList{opened.section(QLatin1Char('|'), 0, 0)});
}

void TestFrmStart::aboutOpensModally()
{
    StartedMenu started;
    QVERIFY(started.start());
    pressMenuButton(started.menu, QStringLiteral("cmdGrafButton1"));
    QCOMPARE(started.t.dialogs.opened, QStringList{QStringLiteral("frmAbout")});
    QVERIFY(started.opened.isEmpty());
}

void TestFrmStart::missingSectionsDoNothing()
{
    TestServices t;
    storePair(t, QStringLiteral("EN"), QStringLiteral("RU"));
    frmstart menu(t.services);
    QVERIFY(menu.Form_Load());
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    for (int i = 1; i <= 5; ++i)
        clickAt(&menu, centreOf(menu.control(QStringLiteral("imgBigBlank%1").arg(i))));
    moveTo(&menu, centreOf(menu.control(QStringLiteral("imgBigBlank5"))));
    for (int i = 1; i <= 3; ++i)
        pressMenuButton(menu, QStringLiteral("picSmall%1").arg(i));
    QVERIFY(t.dialogs.opened.isEmpty());
    QCOMPARE(t.state.BoardMode, BoardMode::None);
    QVERIFY(menu.isVisible());
}

void TestFrmStart::help_data()
{
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("lastLine");
    QTest::addColumn<int>("lines");
    QTest::addRow("English") << "EN"
                             << "Language: Choose your native and learning languages."
                             << "Game: Teaching and interactive game" << 11;
    QTest::addRow("German reads English") << "DE"
                                          << "Language: Choose your native and learning languages."
                                          << "Game: Teaching and interactive game" << 11;
    QTest::addRow("Russian reads English") << "RU"
                                           << "Language: Choose your native and learning languages."
                                           << "Game: Teaching and interactive game" << 11;
    QTest::addRow("Spanish reads English") << "SP"
                                           << "Language: Choose your native and learning languages."
                                           << "Game: Teaching and interactive game" << 11;
    QTest::addRow("Uzbek") << "UZ"
                           << "Til: Ona tilingizni va o'rganmoqchi bo'lgan tillaringizni tanlang"
                           << "O'yin: O'rgatuvchi va interaktiv o'yin" << 11;
    QTest::addRow("French, one item a line")
        << "FR"
        << "Langue: Choisissez votre langue natale ainsi que la langue que vous souhaitez apprendre"
        << "Jeu: Jeu d'apprentissage interactif" << 6;
}

void TestFrmStart::help()
{
    QFETCH(QString, primary);
    QFETCH(QString, firstLine);
    QFETCH(QString, lastLine);
    QFETCH(int, lines);
    TestServices t;
    t.state.PrimaryLanguage = primary;
    t.loadCharacter();
    QString text;
    t.dialogs.onExec = [&](QDialog &dialog) {
        auto *help = qobject_cast<frmHelp *>(&dialog);
        QVERIFY(help);
        text = help->label(QStringLiteral("lblHelp"))->text();
    };
    frmstart menu(t.services);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    pressMenuButton(menu, QStringLiteral("cmdQuestion"));
    const QStringList shownLines = text.split(QLatin1Char('\n'));
    QCOMPARE(shownLines.size(), lines);
    QCOMPARE(shownLines.first(), firstLine);
    QCOMPARE(shownLines.last(), lastLine);
}

void TestFrmStart::characterButtonStopsFirst()
{
    StartedMenu started;
    QVERIFY(started.start());
    TestServices &t = started.t;
    frmstart &menu = started.menu;
    auto *cmdAgent = qobject_cast<kontura::cmdGrafButton *>(menu.control(QStringLiteral("cmdAgent")));
    t.character().calls.clear();
    pressButton(cmdAgent);
    QCOMPARE(t.character().calls, (QStringList{QStringLiteral("stop"), QStringLiteral("hide")}));
    pressButton(cmdAgent);
    QCOMPARE(t.character().calls.mid(2), (QStringList{QStringLiteral("stop"), QStringLiteral("show")}));
}

void TestFrmStart::leaving_data()
{
    QTest::addColumn<bool>("characterShown");
    QTest::addColumn<double>("clockAtClose");
    QTest::addColumn<int>("waveMilliseconds");
    QTest::addRow("character hidden: at once") << false << 100.4 << 0;
    QTest::addRow("character shown: three seconds from the whole second") << true << 100.4 << 2600;
    QTest::addRow("half a second rounds up") << true << 100.6 << 3400;
    QTest::addRow("the wave passes midnight") << true << 86399.4 << 2600;
}

void TestFrmStart::leaving()
{
    QFETCH(bool, characterShown);
    QFETCH(double, clockAtClose);
    QFETCH(int, waveMilliseconds);
    StartedMenu started;
    QVERIFY(started.start());
    TestServices &t = started.t;
    frmstart &menu = started.menu;
    if (!characterShown)
        t.character().hide();
    t.character().calls.clear();
    t.clock.seconds = clockAtClose;
    QSignalSpy ends(&menu, &frmstart::programEnds);
    answerExit(t, true);
    pressMenuButton(menu, QStringLiteral("cmdClose"));
    if (waveMilliseconds > 0) {
        QCOMPARE(ends.count(), 0);
        menu.tick(waveMilliseconds - 1);
        QCOMPARE(ends.count(), 0);
        menu.tick(1);
    }
    QCOMPARE(ends.count(), 1);
    menu.tick(10000);
    QCOMPARE(ends.count(), 1);
    const QStringList expected = characterShown
                                     ? QStringList{QStringLiteral("stop"), QStringLiteral("play Sad"),
                                                   QStringLiteral("stop"), QStringLiteral("play Wave")}
                                     : QStringList{QStringLiteral("stop"), QStringLiteral("play Sad")};
    QCOMPARE(t.character().calls, expected);
}

void TestFrmStart::leavingAnsweredNo()
{
    StartedMenu started;
    QVERIFY(started.start());
    TestServices &t = started.t;
    frmstart &menu = started.menu;
    QSignalSpy ends(&menu, &frmstart::programEnds);
    answerExit(t, false);
    pressMenuButton(menu, QStringLiteral("cmdClose"));
    QCOMPARE(t.dialogs.opened, QStringList{QStringLiteral("frmExit")});
    QCOMPARE(ends.count(), 0);
    QVERIFY(!t.character().calls.contains(QStringLiteral("play Wave")));
    QVERIFY(menu.isVisible());
}

void TestFrmStart::nothingOpensWhileWaving()
{
    StartedMenu started;
    QVERIFY(started.start());
    TestServices &t = started.t;
    frmstart &menu = started.menu;
    t.clock.seconds = 100;
    answerExit(t, true);
    QSignalSpy ends(&menu, &frmstart::programEnds);
    pressMenuButton(menu, QStringLiteral("cmdClose"));
    // While the character waves the user clicks an item, the help and the About button.
    menu.tick(1000);
    clickAt(&menu, centreOf(menu.control(QStringLiteral("imgBigBlank1"))));
    pressMenuButton(menu, QStringLiteral("cmdQuestion"));
    pressMenuButton(menu, QStringLiteral("cmdGrafButton1"));
    pressMenuButton(menu, QStringLiteral("cmdClose"));
    QCOMPARE(ends.count(), 0);
    menu.tick(2000);
    QCOMPARE(ends.count(), 1);
    QCOMPARE(t.dialogs.opened, QStringList{QStringLiteral("frmExit")});
    QVERIFY(started.opened.isEmpty());
}

QTEST_MAIN(TestFrmStart)
#include "test_frmstart.moc"
