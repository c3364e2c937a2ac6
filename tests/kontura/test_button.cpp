// The picture button's properties, persistence, shape and caption as a host
// sees them.
#include "buttonfixture.h"

#include "kontura/controlfactory.h"
#include "kontura/propertybag.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using kontura::cmdGrafButton;
using Align = cmdGrafButton::m_def_AlignText;

namespace {

// A property bag that keeps values by key and records every read and write.
class RecordingBag final : public kontura::PropertyBag
{
public:
    QVariant readProperty(const QString &key, const QVariant &defaultValue) override
    {
        reads << key;
        readDefaults.insert(key, defaultValue);
        return values.value(key, defaultValue);
    }
    void writeProperty(const QString &key, const QVariant &value, const QVariant &defaultValue) override
    {
        writes << key;
        values.insert(key, value);
        writeDefaults.insert(key, defaultValue);
    }

    QVariantMap values;
    QStringList reads;
    QStringList writes;
    QVariantMap readDefaults;
    QVariantMap writeDefaults;
};

const QStringList persistedKeys{"MouseIcon",   "PictureUp",     "Enabled",      "MousePointer", "ToolTipText",
                                "PictureDown", "PictureMove",   "Caption",      "AlignText",    "Font",
                                "ForeColor",   "ForeColorMove", "ForeColorDown"};

// The bounding box of the pixels of image that differ from its top-left one.
QRect inkBox(const QImage &image)
{
    const QRgb ground = image.pixel(0, 0);
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != ground)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Every pixel of the button's area that its shape leaves out.
int cutPixels(const cmdGrafButton &button)
{
    const QRegion cut = QRegion(button.hDC()->rect()) - button.mask();
    int count = 0;
    for (const QRect &r : cut)
        count += r.width() * r.height();
    return count;
}

QFont crispFont(int pointSize)
{
    QFont font(QStringLiteral("Liberation Sans"), pointSize, QFont::Bold);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace

class TestButton : public QObject
{
    Q_OBJECT

private slots:
    void factoryKnowsTheClassName();
    void newButton();
    void loadWithAbsentKeys();
    void loadValuesAndSaveThemBack();
    void settersTellTheHost();
    void mousePointerSelectsTheCursor_data();
    void mousePointerSelectsTheCursor();
    void pictureUpSetAtRunTime();
    void foreColorMoveSetWhileHovered();
    void hoverMovesRepaintNothing();
    void hoverMoveRedrawsAfterAChange_data();
    void hoverMoveRedrawsAfterAChange();
    void textMeasuresFollowTheFont();
    void captionPlacement_data();
    void captionPlacement();
    void emptyCaptionDrawsNothing();
    void pictureWithoutWhiteGivesRectangle();
    void whiteAreasPassClicksToTheHost_data();
    void whiteAreasPassClicksToTheHost();
    void allWhitePictureTakesNoInput();
    void whiteCaptionIsCutAtTheNextPaintOnly();
    void largerDownPictureKeepsTheSizeUntilPainted();
    void hoverKeepsTheShape();
    void paintingComesToRest();
    void mouseUpHandlerDeletesTheButton();
    void mouseUpHandlerDeletesTheHostWindow();
    void hidingAHoveredButtonGivesThePointerBack();
};

void TestButton::factoryKnowsTheClassName()
{
    QWidget host;
    QWidget *control = kontura::createControl(QStringLiteral("Kontura.cmdGrafButton"), &host);
    QVERIFY(qobject_cast<cmdGrafButton *>(control));
    QCOMPARE(control->parent(), &host);
    QVERIFY(!kontura::createControl(QStringLiteral("Kontura.Other"), &host));
    QCOMPARE(kontura::controlClassNames(), QStringList{"Kontura.cmdGrafButton"});
}

void TestButton::newButton()
{
    ButtonFixture f;
    const cmdGrafButton &b = *f.button();
    QCOMPARE(b.size(), QSize(49, 25));
    QCOMPARE(b.Caption(), QStringLiteral("Тест"));
    QCOMPARE(b.AlignText(), Align::Center);
    QCOMPARE(b.ForeColor(), 0u);
    QCOMPARE(b.ForeColorMove(), 0x80000008u);
    QCOMPARE(b.ForeColorDown(), 0x80000008u);
    QVERIFY(b.Enabled());
    QCOMPARE(b.MousePointer(), qint16(0));
    QVERIFY(b.ToolTipText().isEmpty());
    QVERIFY(b.PictureUp().isNull() && b.PictureDown().isNull() && b.PictureMove().isNull());
    QCOMPARE(b.Font(), f.host()->font());
    // Nothing drawn: the area shows its menu-coloured background only.
    QVERIFY(!inkBox(*b.hDC()).isValid());
    QCOMPARE(b.TextWidth(QString()), 0.0f);
}

void TestButton::loadWithAbsentKeys()
{
    ButtonFixture f;
    QSignalSpy changes(f.button(), &cmdGrafButton::propertyChanged);
    RecordingBag bag;
    f.button()->load(bag);

    QCOMPARE(bag.reads, persistedKeys);
    const QVariantMap expectedDefaults{
        {"MouseIcon", QVariant()},     {"PictureUp", QVariant()},           {"Enabled", true},
        {"MousePointer", 0},           {"ToolTipText", QString()},          {"PictureDown", QVariant()},
        {"PictureMove", QVariant()},   {"Caption", QStringLiteral("Тест")}, {"AlignText", 3},
        {"Font", f.host()->font()},    {"ForeColor", 0x80000012u},          {"ForeColorMove", 0x80000008u},
        {"ForeColorDown", 0x80000008u}};
    for (const QString &key : persistedKeys)
        QVERIFY2(bag.readDefaults.value(key) == expectedDefaults.value(key), qPrintable(key));

    const cmdGrafButton &b = *f.button();
    QCOMPARE(b.ForeColor(), 0x80000012u);
    QCOMPARE(b.Caption(), QStringLiteral("Тест"));
    QCOMPARE(b.AlignText(), Align::Center);
    // Loading draws the caption in ForeColor, and tells the host nothing.
    QCOMPARE(b.currentTextColor(), 0x80000012u);
    QVERIFY(inkBox(*b.hDC()).isValid());
    QCOMPARE(changes.count(), 0);
}

void TestButton::loadValuesAndSaveThemBack()
{
    ButtonFixture f;
    RecordingBag bag;
    const QPixmap up = pictures::solid({80, 30}, Qt::darkBlue);
    const QPixmap down = pictures::solid({80, 30}, Qt::darkRed);
    const QFont font = crispFont(14);
    bag.values = {{"PictureUp", QVariant::fromValue(up)},
                  {"PictureDown", QVariant::fromValue(down)},
                  {"Enabled", false},
                  {"MousePointer", 11},
                  {"ToolTipText", QStringLiteral("Leave")},
                  {"Caption", QStringLiteral("Выход")},
                  {"AlignText", 1},
                  {"Font", font},
                  {"ForeColor", 0x00FFFFFFu},
                  // A host may hand a system colour over as a signed number.
                  {"ForeColorDown", int(0x80000012u)}};
    f.button()->load(bag);

    cmdGrafButton &b = *f.button();
    QCOMPARE(b.PictureUp().cacheKey(), up.cacheKey());
    QCOMPARE(b.PictureDown().cacheKey(), down.cacheKey());
    QVERIFY(b.PictureMove().isNull());
    QVERIFY(!b.Enabled());
    QCOMPARE(b.MousePointer(), qint16(11));
    QCOMPARE(b.ToolTipText(), QStringLiteral("Leave"));
    QCOMPARE(b.Caption(), QStringLiteral("Выход"));
    QCOMPARE(b.AlignText(), Align::Left);
    QCOMPARE(b.Font(), font);
    QCOMPARE(b.ForeColor(), 0x00FFFFFFu);
    QCOMPARE(b.ForeColorMove(), 0x80000008u);
    QCOMPARE(b.ForeColorDown(), 0x80000012u);

    RecordingBag saved;
    b.save(saved);
    QCOMPARE(saved.writes, persistedKeys);
    QCOMPARE(saved.writeDefaults.value("ForeColor"), QVariant(0x80000012u));
    QCOMPARE(saved.writeDefaults.value("Font"), QVariant(f.host()->font()));
    QCOMPARE(saved.writeDefaults.value("Caption"), QVariant(QStringLiteral("Тест")));
    QCOMPARE(saved.values.value("ForeColorDown"), QVariant(0x80000012u));
    QVERIFY(!saved.values.value("PictureMove").isValid());
    // A saved button loads as the same button.
    ButtonFixture g;
    saved.reads.clear();
    g.button()->load(saved);
    for (const char *property : {"Enabled", "MousePointer", "ToolTipText", "Caption", "AlignText", "Font",
                                 "ForeColor", "ForeColorMove", "ForeColorDown"}) {
        QVERIFY2(g.button()->property(property) == b.property(property), property);
    }
    QCOMPARE(g.button()->PictureUp().cacheKey(), up.cacheKey());
}

void TestButton::settersTellTheHost()
{
    ButtonFixture f;
    cmdGrafButton &b = *f.button();
    QSignalSpy changes(&b, &cmdGrafButton::propertyChanged);
    b.setEnabled(true);
    b.setMousePointer(1);
    b.setMouseIcon(pictures::solid({16, 16}, Qt::black));
    b.setPictureUp(pictures::solid({20, 20}, Qt::red));
    b.setPictureDown(QPixmap());
    b.setPictureMove(QPixmap());
    b.setCaption(QStringLiteral("A"));
    b.setAlignText(Align::Top);
    b.setFont(crispFont(10));
    b.setForeColor(0);
    b.setForeColorMove(0);
    b.setForeColorDown(0);
    b.setToolTipText(QStringLiteral("tip"));
    QStringList names;
    for (const auto &change : changes)
        names << change.at(0).toString();
    QCOMPARE(names, QStringList({"Enabled", "MousePointer", "MouseIcon", "PictureUp", "PictureDown",
                                 "PictureMove", "Caption", "AlignText", "Font", "ForeColor", "ForeColorMove",
                                 "ForeColorDown", "ToolTipText"}));
}

void TestButton::mousePointerSelectsTheCursor_data()
{
    QTest::addColumn<int>("pointer");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<int>("shape");

    QTest::addRow("0 default") << 0 << true << int(Qt::ArrowCursor);
    QTest::addRow("3 I-beam") << 3 << false << int(Qt::IBeamCursor);
    QTest::addRow("11 wait") << 11 << false << int(Qt::WaitCursor);
    QTest::addRow("99 the MouseIcon picture") << 99 << true << int(Qt::BitmapCursor);
    QTest::addRow("99 without a picture") << 99 << false << int(Qt::ArrowCursor);
}

void TestButton::mousePointerSelectsTheCursor()
{
    QFETCH(int, pointer);
    QFETCH(bool, icon);
    QFETCH(int, shape);

    ButtonFixture f;
    if (icon)
        f.button()->setMouseIcon(pictures::solid({16, 16}, Qt::black));
    f.button()->setMousePointer(qint16(pointer));
    const QWidget *area = f.button()->findChild<QWidget *>();
    QCOMPARE(int(area->cursor().shape()), shape);
}

void TestButton::pictureUpSetAtRunTime()
{
    ButtonFixture f;
    f.useThreeLooks();
    const QPixmap wider = pictures::solid({90, 44}, Qt::darkGreen);
    f.button()->setPictureUp(wider);
    QCOMPARE(f.button()->PictureUp().cacheKey(), wider.cacheKey());
    QCOMPARE(f.button()->size(), QSize(90, 44));
    QVERIFY((f.button()->mask() ^ QRegion(0, 0, 90, 44)).isEmpty());
    f.click({10, 10});
    QCOMPARE(f.button()->PictureUp().cacheKey(), wider.cacheKey());
}

void TestButton::foreColorMoveSetWhileHovered()
{
    ButtonFixture f;
    f.useThreeLooks();
    f.moveTo({10, 10});
    const kontura::Color hoverColor = f.button()->ForeColorMove();
    f.button()->setForeColorMove(0x00123456);
    QCOMPARE(f.button()->currentTextColor(), hoverColor);
    f.moveTo({12, 10});
    QCOMPARE(f.button()->currentTextColor(), 0x00123456u);
}

void TestButton::hoverMovesRepaintNothing()
{
    ButtonFixture f;
    f.useThreeLooks();
    f.moveTo({10, 10});
    QCoreApplication::processEvents();
    int paints = 0;
    QWidget *area = f.button()->findChild<QWidget *>();
    ButtonFixture::countPaints(area, &paints);
    f.moveTo({12, 10});
    f.moveTo({14, 12});
    QCoreApplication::processEvents();
    QCOMPARE(f.takeEvents(), QStringList({"Move", "Move", "Move"}));
    QCOMPARE(f.look(), QStringLiteral("hover"));
    QCOMPARE(paints, 0);
}

void TestButton::hoverMoveRedrawsAfterAChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::addRow("the host drew on the surface") << "draw";
    QTest::addRow("the inherited font grew") << "font";
}

void TestButton::hoverMoveRedrawsAfterAChange()
{
    QFETCH(QString, change);

    ButtonFixture f;
    f.useThreeLooks();
    f.moveTo({10, 10});
    const QRect caption = inkBox(*f.button()->hDC());
    QVERIFY(caption.isValid());
    f.moveTo({12, 10});
    if (change == QLatin1String("draw")) {
        QPainter painter(f.button()->hDC());
        painter.fillRect(0, 0, 5, 5, Qt::black);
    } else {
        f.host()->setFont(crispFont(24));
    }
    // The next move shows the hover look as it is drawn now.
    f.moveTo({14, 10});
    const QImage surface = *f.button()->hDC();
    if (change == QLatin1String("draw"))
        QCOMPARE(surface.pixel(1, 1), f.move.toImage().pixel(1, 1));
    else
        QVERIFY(inkBox(surface).width() > caption.width());
    QCOMPARE(f.look(), QStringLiteral("hover"));
}

void TestButton::textMeasuresFollowTheFont()
{
    ButtonFixture f;
    cmdGrafButton &b = *f.button();
    b.setFont(crispFont(10));
    const float width = b.TextWidth(QStringLiteral("Tolvamo"));
    QVERIFY(width > 0);
    QCOMPARE(b.TextWidth(QString()), 0.0f);
    b.setCaption(QStringLiteral("A much longer caption"));
    QCOMPARE(b.TextWidth(QStringLiteral("Tolvamo")), width);
    const float height = b.TextHeight(QStringLiteral("Tolvamo"));
    b.setFont(crispFont(20));
    QVERIFY(b.TextWidth(QStringLiteral("Tolvamo")) > width);
    QVERIFY(b.TextHeight(QStringLiteral("Tolvamo")) > height);
    // Twips: fifteen to the pixel.
    const QFontMetricsF metrics(b.Font(), &b);
    QCOMPARE(b.TextWidth(QStringLiteral("Tolvamo")),
             float(metrics.horizontalAdvance(QStringLiteral("Tolvamo")) * 15));
}

void TestButton::captionPlacement_data()
{
    QTest::addColumn<int>("align");
    QTest::addColumn<QString>("across"); // left, centre or right
    QTest::addColumn<QString>("down");   // top, middle or bottom

    QTest::addRow("0 top-left corner") << 0 << "left"
                                       << "top";
    QTest::addRow("1 left edge") << 1 << "left"
                                 << "middle";
    QTest::addRow("2 right edge") << 2 << "right"
                                  << "middle";
    QTest::addRow("3 centre") << 3 << "centre"
                              << "middle";
    QTest::addRow("4 bottom edge") << 4 << "centre"
                                   << "bottom";
    QTest::addRow("5 top edge") << 5 << "centre"
                                << "top";
    QTest::addRow("7 outside the list: top-left") << 7 << "left"
                                                  << "top";
}

void TestButton::captionPlacement()
{
    QFETCH(int, align);
    QFETCH(QString, across);
    QFETCH(QString, down);

    ButtonFixture f;
    cmdGrafButton &b = *f.button();
    b.setPictureUp(pictures::solid({200, 100}, QColor(200, 200, 120)));
    b.setFont(crispFont(12));
    b.setForeColor(0);
    b.setCaption(QStringLiteral("HOH"));
    // Setting AlignText moves the drawn caption at once.
    b.setAlignText(Align(align));
    const QRect ink = inkBox(*b.hDC());
    QVERIFY(ink.isValid());
    if (across == QLatin1String("left"))
        QVERIFY2(ink.left() <= 3, qPrintable(QString::number(ink.left())));
    else if (across == QLatin1String("right"))
        QVERIFY2(ink.right() >= 196, qPrintable(QString::number(ink.right())));
    else
        QVERIFY(qAbs(ink.center().x() - 100) <= 2);
    if (down == QLatin1String("top"))
        QVERIFY2(ink.top() <= 8, qPrintable(QString::number(ink.top())));
    else if (down == QLatin1String("bottom"))
        QVERIFY2(ink.bottom() >= 90, qPrintable(QString::number(ink.bottom())));
    else
        QVERIFY2(qAbs(ink.center().y() - 50) <= 4, qPrintable(QString::number(ink.center().y())));
}

void TestButton::emptyCaptionDrawsNothing()
{
    ButtonFixture f;
    f.button()->setPictureUp(pictures::solid({60, 30}, Qt::darkCyan));
    f.button()->setCaption(QString());
    f.button()->setForeColor(0x000000FF);
    QVERIFY(!inkBox(*f.button()->hDC()).isValid());
}

void TestButton::pictureWithoutWhiteGivesRectangle()
{
    ButtonFixture f;
    f.useThreeLooks();
    QVERIFY((f.button()->mask() ^ QRegion(0, 0, 60, 40)).isEmpty());
    f.click({10, 10});
    QCOMPARE(f.takeEvents(), QStringList({"Move", "Down1", "Up1", "Click"}));
}

void TestButton::whiteAreasPassClicksToTheHost_data()
{
    QTest::addColumn<QPixmap>("picture");
    QTest::addColumn<QPoint>("through");
    QTest::addColumn<QPoint>("on");

    QTest::addRow("white corners of a circle")
        << pictures::circleOnWhite(60, Qt::darkBlue) << QPoint(3, 3) << QPoint(30, 30);
    QPixmap holed = pictures::solid({60, 40}, Qt::darkRed);
    {
        QPainter painter(&holed);
        painter.fillRect(20, 10, 20, 20, Qt::white);
    }
    QTest::addRow("white hole") << holed << QPoint(30, 20) << QPoint(5, 5);
    QPixmap edge(60, 40);
    edge.fill(Qt::white);
    {
        QPainter painter(&edge);
        painter.fillRect(59, 0, 1, 40, Qt::black);
    }
    QTest::addRow("one column at the right edge") << edge << QPoint(30, 20) << QPoint(59, 20);
}

void TestButton::whiteAreasPassClicksToTheHost()
{
    QFETCH(QPixmap, picture);
    QFETCH(QPoint, through);
    QFETCH(QPoint, on);

    ButtonFixture f;
    f.button()->setPictureUp(picture);
    f.button()->setPictureDown(picture);
    f.click(through);
    QCOMPARE(f.hostPresses(), 1);
    f.click(on);
    QCOMPARE(f.hostPresses(), 1);
    QVERIFY(f.takeEvents().contains(QStringLiteral("Down1")));
}

void TestButton::allWhitePictureTakesNoInput()
{
    ButtonFixture f;
    f.button()->setPictureUp(pictures::solid({40, 40}, Qt::white));
    f.click({20, 20});
    QCOMPARE(f.hostPresses(), 1);
    QVERIFY(f.takeEvents().isEmpty());
}

void TestButton::whiteCaptionIsCutAtTheNextPaintOnly()
{
    ButtonFixture f;
    f.useThreeLooks({120, 50});
    cmdGrafButton &b = *f.button();
    b.setFont(crispFont(20));
    b.setForeColorDown(0x00FFFFFF);
    b.setForeColor(0x00FFFFFF);
    QCOMPARE(cutPixels(b), 0);

    f.moveTo({5, 5});
    f.press();
    QCOMPARE(cutPixels(b), 0);
    f.release();
    QCOMPARE(cutPixels(b), 0);
    // The button's own redraws are no paint request.
    QCoreApplication::processEvents();
    QCOMPARE(cutPixels(b), 0);
    b.repaint();
    QVERIFY(cutPixels(b) > 20);
    // The letters show the host through them and take no clicks.
    const QRegion letters = QRegion(b.rect()) - b.mask();
    QVERIFY(!letters.isEmpty());
    const QPoint inLetter = letters.begin()->topLeft();
    const int before = f.hostPresses();
    f.click(inLetter);
    QCOMPARE(f.hostPresses(), before + 1);
}

void TestButton::largerDownPictureKeepsTheSizeUntilPainted()
{
    ButtonFixture f;
    f.useThreeLooks({60, 40});
    f.down = pictures::solid({100, 60}, Qt::darkMagenta);
    f.button()->setPictureDown(f.down);
    f.moveTo({10, 10});
    f.press();
    QCOMPARE(f.button()->mask().boundingRect(), QRect(0, 0, 100, 60));
    QCOMPARE(f.button()->size(), QSize(60, 40));
    QCoreApplication::processEvents();
    QCOMPARE(f.button()->size(), QSize(60, 40));
    f.button()->repaint();
    QCOMPARE(f.button()->size(), QSize(100, 60));
    f.release();
}

void TestButton::hoverKeepsTheShape()
{
    ButtonFixture f;
    f.useThreeLooks();
    f.move = pictures::circleOnWhite(60, Qt::darkGreen);
    f.button()->setPictureMove(f.move);
    const QRegion shape = f.button()->mask();
    f.moveTo({30, 20});
    QCOMPARE(f.look(), QStringLiteral("hover"));
    QCoreApplication::processEvents();
    QVERIFY((f.button()->mask() ^ shape).isEmpty());
}

void TestButton::paintingComesToRest()
{
    // Applying the shape while painting must not keep asking for paints.
    ButtonFixture f;
    f.useThreeLooks();
    int paints = 0;
    QWidget *area = f.button()->findChild<QWidget *>();
    ButtonFixture::countPaints(area, &paints);
    f.button()->setForeColor(0x00FFFFFF); // the shape changes at the next paint
    f.button()->update();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QVERIFY(paints > 0);
    const int settled = paints;
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(paints, settled);
}

void TestButton::mouseUpHandlerDeletesTheButton()
{
    ButtonFixture f;
    f.useThreeLooks();
    QPointer<cmdGrafButton> button = f.button();
    QObject::connect(button, &cmdGrafButton::MouseUp, f.host(), [&] { delete button.data(); });
    f.click({10, 10});
    QVERIFY(!button);
    // The host goes on getting the pointer.
    f.moveTo({20, 20});
    f.press();
    f.release();
    QCOMPARE(f.hostPresses(), 1);
}

void TestButton::mouseUpHandlerDeletesTheHostWindow()
{
    auto *host = new QWidget;
    host->resize(200, 100);
    auto *button = new cmdGrafButton(host);
    button->setPictureUp(pictures::solid({60, 40}, Qt::darkBlue));
    QPointer<QWidget> guard = host;
    QObject::connect(button, &cmdGrafButton::MouseUp, button, [host] { delete host; });
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host));
    QWindow *window = host->windowHandle();
    QTest::mouseMove(window, {10, 10});
    QTest::mousePress(window, Qt::LeftButton, {}, {10, 10});
    QTest::mouseRelease(window, Qt::LeftButton, {}, {10, 10});
    QVERIFY(!guard);
}

void TestButton::hidingAHoveredButtonGivesThePointerBack()
{
    ButtonFixture f;
    f.useThreeLooks();
    f.moveTo({10, 10});
    QVERIFY(f.button()->holdsCapture());
    f.button()->hide();
    QVERIFY(!f.button()->holdsCapture());
    f.button()->show();
    QCOMPARE(f.look(), QStringLiteral("up"));
    f.moveTo({-20, -20});
    f.press();
    f.release();
    QCOMPARE(f.hostPresses(), 1);
}

QTEST_MAIN(TestButton)
#include "test_button.moc"
