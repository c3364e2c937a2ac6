/*
 * Tests loading a JSON window description onto a Qt window. An example description is written to a
 * temporary file and loaded onto a dialog, and the window, its background label and its buttons,
 * labels and images are checked against the JSON. Other cases cover broken descriptions, missing
 * pictures, colour parsing through JsonPropertyBag, saving a button's properties back, and loading
 * each small-window resource. initTestCase must point the program folder at the pictures first.
 * Every test that needs the example builds its own LoadedExample, so no window state carries over
 * between tests.
 */
#include "fixture.h"
#include "pointer.h"

#include "core/programfolder.h"
#include "core/ui/controlcharset.h"
#include "core/ui/jsonpropertybag.h"
#include "core/ui/windowdescription.h"
#include "kontura/cmdgrafbutton.h"

#include <QDialog>
#include <QJsonDocument>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A description written to a file for one test.
class DescriptionFile
{
public:
    // Writes the given bytes to window.json inside a fresh temporary directory; if the file cannot
    // be opened nothing is written, so the description loaded from path() has no file behind it.
    explicit DescriptionFile(const QByteArray &json)
    {
        QFile file(path());
        if (file.open(QIODevice::WriteOnly))
            file.write(json);
    }
    // The file lives inside m_dir, so it is removed together with the directory when this object
    // is destroyed.
    QString path() const { return m_dir.filePath(QStringLiteral("window.json")); }

private:
    QTemporaryDir m_dir;
};

// Covers a label with a font charset, a button with every persisted key and its colours written
// three ways (#RRGGBB string, 0x hex string, decimal number), a button with no properties for the
// defaults, and a hidden stretched image.
const QByteArray ExitLike = R"({
    "window": {"size": [250, 100], "background": "@frmexit_background", "cursor": "arrow", "title": "T"},
    "controls": [
        {"name": "lblExit", "class": "Label", "geometry": [22, 16, 207, 29],
         "properties": {"Caption": "Question", "ForeColor": "#FFFFFF", "Alignment": "center",
                        "Font": {"name": "Times New Roman", "size": 14.25, "bold": true, "charset": 204}}},
        {"name": "cmdYes", "class": "Kontura.cmdGrafButton", "geometry": [22, 58, 91, 35],
         "properties": {"PictureUp": "@caption_small_up", "PictureMove": "@caption_small_hover",
                        "PictureDown": "@caption_small_down", "Caption": "Yes", "AlignText": 4,
                        "ToolTipText": "tip", "MousePointer": 1,
                        "Font": {"name": "Times New Roman", "size": 14.25, "bold": true},
                        "ForeColor": "#0000FF", "ForeColorMove": "0x80000012", "ForeColorDown": 8421631}},
        {"name": "cmdBare", "class": "Kontura.cmdGrafButton", "geometry": [0, 0, 45, 45]},
        {"name": "imgHidden", "class": "Image", "geometry": [1, 2, 66, 28],
         "properties": {"Picture": "@flag_FR", "Stretch": true, "Visible": false}}
    ]
})";

// The example description loaded on a dialog of its own.
struct LoadedExample
{
    // Member order matters: file and window are constructed before description, which needs the
    // file's path and the host window. Destruction runs in reverse, so the temporary file goes
    // last.
    DescriptionFile file{ExitLike};
    QDialog window;
    WindowDescription description = WindowDescription::load(file.path(), &window);
};

} // namespace

class TestWindowDescription : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void buildsTheWindow();
    void buttonGetsItsPersistedProperties();
    void absentKeysGiveTheButtonsDefaults();
    void labelsAndImages();
    void brokenDescriptions_data();
    void brokenDescriptions();
    void missingPicture();
    void colours_data();
    void colours();
    void savingWritesPicturesBackByName();
    void everySmallWindowDescriptionLoads_data();
    void everySmallWindowDescriptionLoads();
};

void TestWindowDescription::initTestCase()
{
    // The check below stops the run early when the pictures cannot be found, instead of letting
    // every picture comparison fail later.
    setProgramFolder(QStringLiteral(TOLVAMO_PROGRAM_DIR));
    QVERIFY2(!programPicture(QStringLiteral("caption_small_up")).isNull(),
             "the program's pictures are drawn");
}

void TestWindowDescription::buildsTheWindow()
{
    LoadedExample example;
    QDialog &window = example.window;
    const WindowDescription &description = example.description;
    QVERIFY(description.isValid());
    // names() keeps the controls in the order they appear in the JSON.
    QCOMPARE(description.names(), (QStringList{"lblExit", "cmdYes", "cmdBare", "imgHidden"}));
    QCOMPARE(window.size(), QSize(250, 100));
    // Equal minimum and maximum sizes mean the window is fixed at the described size.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(window.windowType(), Qt::Dialog);
    QCOMPARE(window.windowTitle(), QStringLiteral("T"));
    // "arrow" is expected to become a 32x32 pixmap cursor rather than a standard cursor shape.
    QCOMPARE(window.cursor().pixmap().size(), QSize(32, 32));
    auto *background = window.findChild<QLabel *>(QStringLiteral("background"));
    QVERIFY(background);
    QCOMPARE(background->geometry(), QRect(0, 0, 250, 100));
    // The background covers the whole window but lets mouse events through, so it never takes
    // clicks meant for the controls.
    QVERIFY(background->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(description.control(QStringLiteral("cmdYes"))->objectName(), QStringLiteral("cmdYes"));
    // button() is typed: the name of a label gives nullptr, just as control() does for an unknown
    // name.
    QCOMPARE(description.button(QStringLiteral("lblExit")), nullptr);
    QCOMPARE(description.control(QStringLiteral("nothing")), nullptr);
}

void TestWindowDescription::buttonGetsItsPersistedProperties()
{
    LoadedExample example;
    kontura::cmdGrafButton *button = example.description.button(QStringLiteral("cmdYes"));
    QVERIFY(button);
    QCOMPARE(button->pos(), QPoint(22, 58));
    QCOMPARE(button->PictureUp().toImage(), programPicture(QStringLiteral("caption_small_up")).toImage());
    QCOMPARE(button->PictureMove().toImage(),
             programPicture(QStringLiteral("caption_small_hover")).toImage());
    QCOMPARE(button->PictureDown().toImage(), programPicture(QStringLiteral("caption_small_down")).toImage());
    QCOMPARE(button->size(), QSize(91, 35));
    QCOMPARE(button->Caption(), QStringLiteral("Yes"));
    // The numeric AlignText value 4 from the JSON maps to Bottom.
    QCOMPARE(button->AlignText(), kontura::cmdGrafButton::m_def_AlignText::Bottom);
    QCOMPARE(button->ToolTipText(), QStringLiteral("tip"));
    QCOMPARE(button->MousePointer(), qint16(1));
    QCOMPARE(button->Font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(button->Font().pointSizeF(), 14.25);
    QVERIFY(button->Font().bold());
    QCOMPARE(button->ForeColor(), kontura::Color(0x00FF0000)); // #0000FF is blue: 0x00BBGGRR
    // The hex string "0x80000012" is expected to equal kontura::ColorButtonText.
    QCOMPARE(button->ForeColorMove(), kontura::ColorButtonText);
    // The decimal 8421631 is 0x8080FF, kept as it is rather than reordered like a #RRGGBB string.
    QCOMPARE(button->ForeColorDown(), kontura::Color(0x008080FF));
    // With no hover or press, the colour in use is ForeColor.
    QCOMPARE(button->currentTextColor(), kontura::Color(0x00FF0000));
}

void TestWindowDescription::absentKeysGiveTheButtonsDefaults()
{
    LoadedExample example;
    QDialog &window = example.window;
    const WindowDescription &description = example.description;
    kontura::cmdGrafButton *button = description.button(QStringLiteral("cmdBare"));
    QVERIFY(button);
    QVERIFY(button->PictureUp().isNull());
    // cmdBare has no "properties" key, so every value below is the button's own default, and its
    // font falls back to the host window's family.
    QCOMPARE(button->Caption(), QStringLiteral("Тест"));
    QCOMPARE(button->AlignText(), kontura::cmdGrafButton::m_def_AlignText::Center);
    QCOMPARE(button->ForeColor(), kontura::ColorButtonText);
    QCOMPARE(button->ForeColorMove(), kontura::ColorWindowText);
    QCOMPARE(button->Font().family(), window.font().family());
    QVERIFY(button->Enabled());
}

void TestWindowDescription::labelsAndImages()
{
    LoadedExample example;
    QDialog &window = example.window;
    const WindowDescription &description = example.description;
    QLabel *label = description.label(QStringLiteral("lblExit"));
    QVERIFY(label);
    QCOMPARE(label->geometry(), QRect(22, 16, 207, 29));
    QCOMPARE(label->text(), QStringLiteral("Question"));
    QCOMPARE(label->font().pointSizeF(), 14.25);
    QVERIFY(label->font().bold());
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
    // "center" maps to horizontal centring only; the text stays at the top.
    QCOMPARE(label->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    // The charset 204 from the Font object is kept on the label, where controlCharset reads it
    // back.
    QCOMPARE(controlCharset(label), 204);
    QLabel *image = description.label(QStringLiteral("imgHidden"));
    QVERIFY(image);
    QVERIFY(image->hasScaledContents());
    // Stretch makes the pixmap take the control's 66x28 geometry.
    QCOMPARE(image->pixmap().size(), QSize(66, 28));
    // isVisible() is false for every widget of an unshown window, so visibility can only be
    // checked after show().
    window.show();
    QVERIFY(!image->isVisible());
    QVERIFY(label->isVisible());
}

// Only unreadable JSON or a root that is not an object makes the description invalid. An unknown
// class drops that control alone, and bad geometry or wrongly typed values still create the
// control.
void TestWindowDescription::brokenDescriptions_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("names");
    QTest::addRow("not JSON") << QByteArray("{ controls: [") << false << QStringList();
    QTest::addRow("not an object") << QByteArray("[1, 2]") << false << QStringList();
    QTest::addRow("unknown class left out")
        << QByteArray(R"({"controls": [{"name": "x", "class": "Nothing.Here"},
                                       {"name": "y", "class": "Label", "geometry": [0, 0, 5, 5]}]})")
        << true << QStringList{"y"};
    QTest::addRow("bad geometry and values")
        << QByteArray(R"({"controls": [{"name": "b", "class": "Kontura.cmdGrafButton", "geometry": [1],
                                        "properties": {"ForeColor": "#12", "AlignText": "left",
                                                       "Enabled": "yes", "Font": 3}}]})")
        << true << QStringList{"b"};
}

void TestWindowDescription::brokenDescriptions()
{
    QFETCH(QByteArray, json);
    DescriptionFile file(json);
    // The host is a plain QWidget here, not a dialog.
    QWidget window;
    const WindowDescription description = WindowDescription::load(file.path(), &window);
    QTEST(description.isValid(), "valid");
    QTEST(description.names(), "names");
}

void TestWindowDescription::missingPicture()
{
    // Unknown picture names must leave the button's pictures null and the background label absent,
    // while the caption is still applied.
    DescriptionFile file(R"({
        "window": {"size": [100, 50], "background": "@no_such_background"},
        "controls": [{"name": "cmdX", "class": "Kontura.cmdGrafButton", "geometry": [5, 5, 45, 45],
                      "properties": {"PictureUp": "@no_such_picture", "PictureDown": "@no_such_picture",
                                     "Caption": "X"}}]})");
    QDialog window;
    const WindowDescription description = WindowDescription::load(file.path(), &window);
    kontura::cmdGrafButton *button = description.button(QStringLiteral("cmdX"));
    QVERIFY(button);
    QVERIFY(button->PictureUp().isNull());
    QCOMPARE(button->Caption(), QStringLiteral("X"));
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("background")), nullptr);
    window.show();
    // Pressing a button whose pictures are null must still work.
    pressButton(button);
    // error() names the file that could not be read.
    QVERIFY(WindowDescription::load(QStringLiteral(":/no/such.json"), &window).error().contains("such.json"));
}

// A #RRGGBB string is reordered to 0x00BBGGRR: "#FF0000" becomes 0x000000FF. A 0x hex string or a
// non-negative number is kept as given. A short #RGB form, a negative number, a word or a boolean
// is refused with colour 0.
void TestWindowDescription::colours_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<uint>("colour");
    QTest::addRow("#RRGGBB red") << QJsonValue("#FF0000") << true << 0x000000FFu;
    QTest::addRow("#RRGGBB light red") << QJsonValue("#FF8080") << true << 0x008080FFu;
    QTest::addRow("system colour in hex") << QJsonValue("0x80000008") << true << 0x80000008u;
    QTest::addRow("raw number") << QJsonValue(16711680) << true << 0x00FF0000u;
    QTest::addRow("short hex form refused") << QJsonValue("#F00") << false << 0u;
    QTest::addRow("negative refused") << QJsonValue(-1) << false << 0u;
    QTest::addRow("word refused") << QJsonValue("blue") << false << 0u;
    QTest::addRow("boolean refused") << QJsonValue(true) << false << 0u;
}

void TestWindowDescription::colours()
{
    QFETCH(QJsonValue, value);
    // A data tag is always set in this data-driven test, so ok starts false and rows expecting
    // true show that colorFromJson sets it.
    bool ok = !QTest::currentDataTag();
    const quint32 colour = JsonPropertyBag::colorFromJson(value, &ok);
    QTEST(ok, "ok");
    QTEST(uint(colour), "colour");
}

void TestWindowDescription::savingWritesPicturesBackByName()
{
    // The button loads a name-based picture, a caption and a colour, and is then saved into an
    // empty bag.
    JsonPropertyBag bag(QJsonDocument::fromJson(R"({"PictureUp": "@round_close_up", "Caption": "C",
                                                     "ForeColor": "#0000FF"})")
                            .object());
    QWidget host;
    kontura::cmdGrafButton button(&host);
    button.load(bag);
    JsonPropertyBag saved;
    button.save(saved);
    // Pictures are written back as their "@name" reference.
    QCOMPARE(saved.properties().value(QStringLiteral("PictureUp")).toString(),
             QStringLiteral("@round_close_up"));
    QCOMPARE(saved.properties().value(QStringLiteral("Caption")).toString(), QStringLiteral("C"));
    // ForeColor round-trips: "#0000FF" loads as 0x00FF0000 and the saved value parses back to the
    // same number.
    QCOMPARE(JsonPropertyBag::colorFromJson(saved.properties().value(QStringLiteral("ForeColor"))),
             quint32(0x00FF0000));
    // A key that was never loaded stays absent from the saved properties.
    QVERIFY(!saved.properties().contains(QStringLiteral("PictureDown")));
    QVERIFY(!saved.properties().contains(QStringLiteral("ForeColorMove"))); // equal to its default
}

// Each small-window resource is listed with the size its window must get.
void TestWindowDescription::everySmallWindowDescriptionLoads_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    QTest::addRow("exit") << ":/smallwindows/frmexit.json" << QSize(250, 100);
    QTest::addRow("game over") << ":/smallwindows/frmgameover.json" << QSize(251, 100);
    QTest::addRow("help") << ":/smallwindows/frmhelp.json" << QSize(305, 352);
    QTest::addRow("about") << ":/smallwindows/frmabout.json" << QSize(305, 352);
}

void TestWindowDescription::everySmallWindowDescriptionLoads()
{
    QFETCH(QString, resource);
    QDialog window;
    const WindowDescription description = WindowDescription::load(resource, &window);
    QVERIFY2(description.isValid(), qPrintable(description.error()));
    QTEST(window.size(), "size");
    QVERIFY(window.findChild<QLabel *>(QStringLiteral("background")));
    // Every button in a shipped description must have its up picture resolved.
    for (const QString &name : description.names()) {
        if (kontura::cmdGrafButton *button = description.button(name))
            QVERIFY2(!button->PictureUp().isNull(), qPrintable(name));
    }
}

QTEST_MAIN(TestWindowDescription)
#include "test_windowdescription.moc"
