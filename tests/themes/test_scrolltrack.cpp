// The scroll track and thumb shared by the theme grid and the picture board.
#include "core/ui/scrolltrack.h"
#include "pointer.h"

#include <QApplication>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QTest>

namespace {

// The two tracks of the program: the theme grid's and the board's.
constexpr int ThemeTrack = 514, ThemeThumb = 30;
constexpr int BoardTrack = 476, BoardThumb = 20;

void send(QWidget &widget, QEvent::Type type, int y, Qt::MouseButton button, Qt::MouseButtons held)
{
    sendMouse(&widget, type, QPoint(5, y), button, held);
}

void press(QWidget &w, int y, Qt::MouseButton b = Qt::LeftButton) { send(w, QEvent::MouseButtonPress, y, b, b); }
void release(QWidget &w, int y, Qt::MouseButton b = Qt::LeftButton) { send(w, QEvent::MouseButtonRelease, y, b, Qt::NoButton); }
void moveHeld(QWidget &w, int y) { send(w, QEvent::MouseMove, y, Qt::NoButton, Qt::LeftButton); }
void moveFree(QWidget &w, int y) { send(w, QEvent::MouseMove, y, Qt::NoButton, Qt::NoButton); }

// Turns the wheel over widget by angle eighths of a degree (120 a notch;
// positive: up). Qt hands a wheel that a child of the viewport leaves on to
// the viewport; here it is given to the viewport or the track directly.
void turnWheel(QWidget *widget, int angle)
{
    QWheelEvent wheel(QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)), QPoint(), QPoint(0, angle),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

} // namespace

class TestScrollTrack : public QObject
{
    Q_OBJECT

private slots:
    void clampsThumb_data();
    void clampsThumb();
    void percent_data();
    void percent();
    void contentTop_data();
    void contentTop();
    void colour_data();
    void colour();

    void trackClickPlacesThumbOnly();
    void dragContinuesFromTrackClick();
    void dragMovesThumbTopToPointer();
    void dragWithoutLeftButtonChangesNothing();
    void boardFollowsOnEveryThumbMove();
    void pressOnTrackDoesNotDragThumb();
    void hiddenThumbIgnoresMoves();
    void colourStaysOffTheThumb();
    void wheelStep_data();
    void wheelStep();
    void wheelOverContentMovesByRows();
    void wheelAddsUpFineTurns();
    void wheelWithHiddenThumbChangesNothing();
};

void TestScrollTrack::clampsThumb_data()
{
    QTest::addColumn<int>("track");
    QTest::addColumn<int>("thumb");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("clamped");
    QTest::addRow("theme: above the track") << ThemeTrack << ThemeThumb << -7 << 0;
    QTest::addRow("theme: inside") << ThemeTrack << ThemeThumb << 200 << 200;
    QTest::addRow("theme: at the bottom") << ThemeTrack << ThemeThumb << 484 << 484;
    QTest::addRow("theme: below the bottom") << ThemeTrack << ThemeThumb << 500 << 484;
    QTest::addRow("board: below the bottom") << BoardTrack << BoardThumb << 470 << 456;
    QTest::addRow("board in twips: below") << BoardTrack * 15 << BoardThumb * 15 << 7000 << 6840;
    QTest::addRow("thumb taller than track") << 20 << 30 << 5 << 0;
}

void TestScrollTrack::clampsThumb()
{
    QFETCH(int, track);
    QFETCH(int, thumb);
    QFETCH(int, top);
    QFETCH(int, clamped);
    QCOMPARE(scrolltrack::clampThumbTop(top, track, thumb), clamped);
    QCOMPARE(scrolltrack::dragThumbTop(top - 3, 3, track, thumb), clamped);
}

void TestScrollTrack::percent_data()
{
    QTest::addColumn<int>("track");
    QTest::addColumn<int>("thumb");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("p");
    QTest::addRow("theme: top") << ThemeTrack << ThemeThumb << 0 << 0;
    QTest::addRow("theme: under one hundredth") << ThemeTrack << ThemeThumb << 4 << 0;
    QTest::addRow("theme: one hundredth") << ThemeTrack << ThemeThumb << 5 << 1;
    QTest::addRow("theme: half way") << ThemeTrack << ThemeThumb << 242 << 50;
    QTest::addRow("theme: one pixel short of the bottom") << ThemeTrack << ThemeThumb << 483 << 99;
    QTest::addRow("theme: bottom") << ThemeTrack << ThemeThumb << 484 << 100;
    QTest::addRow("theme in twips: bottom") << ThemeTrack * 15 << ThemeThumb * 15 << 7260 << 100;
    QTest::addRow("board: half way") << BoardTrack << BoardThumb << 228 << 50;
    QTest::addRow("board: bottom") << BoardTrack << BoardThumb << 456 << 100;
    QTest::addRow("thumb fills the track") << 30 << 30 << 0 << 0;
}

void TestScrollTrack::percent()
{
    QFETCH(int, track);
    QFETCH(int, thumb);
    QFETCH(int, top);
    QFETCH(int, p);
    QCOMPARE(scrolltrack::percent(top, track, thumb), p);
}

void TestScrollTrack::contentTop_data()
{
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("content");
    QTest::addColumn<int>("viewport");
    QTest::addColumn<double>("top");
    QTest::addRow("top of the track") << 0 << 10000 << 7575 << 0.0;
    QTest::addRow("bottom shows the content's end") << 100 << 10000 << 7575 << -2425.0;
    QTest::addRow("hundredths of the overflow") << 37 << 10000 << 7575 << -897.25;
    QTest::addRow("content as tall as the viewport") << 60 << 7575 << 7575 << 0.0;
    QTest::addRow("content shorter than the viewport") << 60 << 7200 << 7575 << 0.0;
    QTest::addRow("board: 21 cards at the bottom") << 100 << 8875 << 7075 << -1800.0;
}

void TestScrollTrack::contentTop()
{
    QFETCH(int, p);
    QFETCH(int, content);
    QFETCH(int, viewport);
    QFETCH(double, top);
    QCOMPARE(scrolltrack::contentTop(p, content, viewport), top);
}

void TestScrollTrack::colour_data()
{
    QTest::addColumn<int>("p");
    QTest::addColumn<QColor>("colour");
    QTest::addRow("top: magenta") << 0 << QColor(255, 0, 255);
    QTest::addRow("bottom: yellow") << 100 << QColor(255, 255, 0);
    QTest::addRow("half way") << 50 << QColor(255, 127, 127);
    QTest::addRow("one hundredth") << 1 << QColor(255, 2, 252);
}

void TestScrollTrack::colour()
{
    QFETCH(int, p);
    QFETCH(QColor, colour);
    QCOMPARE(scrolltrack::trackColour(p), colour);
}

namespace {

// A theme-style track scrolling a 10000-twip grid in a 7575-twip viewport.
struct ThemeTrackFixture
{
    QWidget window;
    QWidget *content = new QWidget(&window);
    ScrollTrack *track = new ScrollTrack(&window);

    ThemeTrackFixture()
    {
        track->setTrackSize(QSize(15, ThemeTrack));
        track->setThumbSize(QSize(15, ThemeThumb));
        track->setColourFollowsThumb(true);
        track->setContent(content, 10000, 7575);
    }
};

} // namespace

void TestScrollTrack::trackClickPlacesThumbOnly()
{
    ThemeTrackFixture f;
    press(*f.track, 300, Qt::RightButton);
    release(*f.track, 300, Qt::RightButton);
    QCOMPARE(f.track->thumbTop(), 300);
    QCOMPARE(f.track->thumbTopTwips(), 4500);
    // The grid and the colour wait for the next drag.
    QCOMPARE(f.content->y(), 0);
    QCOMPARE(f.track->colour(), QColor(255, 0, 255));

    press(*f.track, 510);
    release(*f.track, 510);
    QCOMPARE(f.track->thumbTop(), 484);
}

void TestScrollTrack::dragContinuesFromTrackClick()
{
    ThemeTrackFixture f;
    press(*f.track, 242);
    release(*f.track, 242);
    QCOMPARE(f.track->thumbTop(), 242);

    // Grab the thumb 10 px inside and move 1 px down: the thumb moves on from 242.
    press(*f.track, 252);
    moveHeld(*f.track, 253);
    release(*f.track, 253);
    QCOMPARE(f.track->thumbTop(), 253);
    QCOMPARE(f.track->percent(), 52);
    QCOMPARE(f.content->y(), qRound(-52 * 2425 / 100.0 / 15));
    QCOMPARE(f.track->colour(), scrolltrack::trackColour(52));
}

void TestScrollTrack::dragMovesThumbTopToPointer()
{
    ThemeTrackFixture f;
    QSignalSpy followed(f.track, &ScrollTrack::followed);
    press(*f.track, 10);
    moveHeld(*f.track, 600); // the thumb keeps the pointer outside the track
    QCOMPARE(f.track->thumbTop(), 484);
    QCOMPARE(f.track->percent(), 100);
    QCOMPARE(f.content->y(), -162); // -2425 twips
    QCOMPARE(f.track->colour(), QColor(255, 255, 0));
    moveHeld(*f.track, -40);
    QCOMPARE(f.track->thumbTop(), 0);
    QCOMPARE(f.content->y(), 0);
    QCOMPARE(f.track->colour(), QColor(255, 0, 255));
    QCOMPARE(followed.count(), 2);
}

void TestScrollTrack::dragWithoutLeftButtonChangesNothing()
{
    ThemeTrackFixture f;
    press(*f.track, 200);
    release(*f.track, 200);
    moveFree(*f.track, 210);
    press(*f.track, 210, Qt::RightButton);
    send(*f.track, QEvent::MouseMove, 260, Qt::NoButton, Qt::RightButton);
    QCOMPARE(f.track->thumbTop(), 200);
    QCOMPARE(f.track->percent(), 0);
    QCOMPARE(f.content->y(), 0);
}

void TestScrollTrack::boardFollowsOnEveryThumbMove()
{
    QWidget window;
    auto *content = new QWidget(&window);
    auto *track = new ScrollTrack(&window);
    track->setTrackSize(QSize(11, BoardTrack));
    track->setThumbSize(QSize(11, BoardThumb));
    track->setFollow(ScrollTrack::Follow::ThumbMove);
    track->setContent(content, 8875, 7075);
    const QColor before = track->colour();

    press(*track, 456);
    release(*track, 456);
    QCOMPARE(content->y(), 0); // follows at the next move over the thumb
    moveFree(*track, 100);     // not over the thumb
    QCOMPARE(content->y(), 0);
    moveFree(*track, 460);
    QCOMPARE(track->percent(), 100);
    QCOMPARE(content->y(), -120); // -1800 twips
    QCOMPARE(track->colour(), before);
}

void TestScrollTrack::pressOnTrackDoesNotDragThumb()
{
    ThemeTrackFixture f;
    press(*f.track, 100);
    moveHeld(*f.track, 300); // the track keeps the pointer, not the thumb
    release(*f.track, 300);
    QCOMPARE(f.track->thumbTop(), 100);
    QCOMPARE(f.content->y(), 0);
}

void TestScrollTrack::hiddenThumbIgnoresMoves()
{
    ThemeTrackFixture f;
    f.track->setThumbVisible(false);
    press(*f.track, 5);
    moveHeld(*f.track, 300);
    QCOMPARE(f.track->thumbTop(), 5);
    QCOMPARE(f.content->y(), 0);
}

void TestScrollTrack::colourStaysOffTheThumb()
{
    // A thumb with round corners: what they leave open shows the window, not
    // the track's colour.
    QWidget window;
    window.setAutoFillBackground(true);
    QPalette ground = window.palette();
    ground.setColor(QPalette::Window, Qt::darkGreen);
    window.setPalette(ground);
    QPixmap knob(15, 30);
    knob.fill(Qt::transparent);
    auto *track = new ScrollTrack(&window);
    track->setPictures(QPixmap(), knob);
    track->setTrackSize(QSize(15, 100));
    track->setThumbSize(QSize(15, 30));
    const QImage shot = window.grab(QRect(QPoint(), track->size())).toImage();
    QCOMPARE(shot.pixelColor(0, 0), QColor(Qt::darkGreen));
    QCOMPARE(shot.pixelColor(14, 29), QColor(Qt::darkGreen));
    QCOMPARE(shot.pixelColor(0, 30), track->colour());
}

Q_DECLARE_METATYPE(scrolltrack::WheelStep)

void TestScrollTrack::wheelStep_data()
{
    QTest::addColumn<int>("thumbTop");
    QTest::addColumn<int>("rows");
    QTest::addColumn<scrolltrack::WheelStep>("step");
    QTest::addColumn<int>("expected");
    // Theme grid: 10000 twips in 7575 (2425 overflow), rows 1507 apart.
    const scrolltrack::WheelStep theme{ThemeTrack, ThemeThumb, 10000, 7575, 1507};
    // Board of 21 cards: 8875 twips in 7075 (1800 overflow), rows 1795 apart.
    const scrolltrack::WheelStep board{BoardTrack, BoardThumb, 8875, 7075, 1795};
    QTest::newRow("grid one row down: 62 hundredths") << 0 << 1 << theme << 301;
    QTest::newRow("grid two rows down stop at the end") << 0 << 2 << theme << 484;
    QTest::newRow("grid up from the end to the nearest row") << 484 << -1 << theme << 301;
    QTest::newRow("grid up from between rows") << 150 << -1 << theme << 0;
    QTest::newRow("up at the top stays") << 0 << -1 << theme << 0;
    QTest::newRow("down at the end stays") << 484 << 1 << theme << 484;
    QTest::newRow("board's one row is all its overflow") << 0 << 1 << board << 456;
    QTest::newRow("board back up") << 456 << -1 << board << 0;
    QTest::newRow("content that fits does not move")
        << 0 << 1 << scrolltrack::WheelStep{ThemeTrack, ThemeThumb, 7000, 7575, 1507} << 0;
    QTest::newRow("rows finer than a hundredth still move one")
        << 0 << 1 << scrolltrack::WheelStep{ThemeTrack, ThemeThumb, 10000, 7575, 10} << 5;
}

void TestScrollTrack::wheelStep()
{
    QFETCH(int, thumbTop);
    QFETCH(int, rows);
    QFETCH(scrolltrack::WheelStep, step);
    QFETCH(int, expected);
    QCOMPARE(scrolltrack::thumbTopForRows(thumbTop, rows, step), expected);
}

void TestScrollTrack::wheelOverContentMovesByRows()
{
    ThemeTrackFixture f;
    f.track->setRowPitch(1507);
    QWidget *viewport = &f.window; // the grid's parent
    QSignalSpy followed(f.track, &ScrollTrack::followed);

    turnWheel(viewport, -120);
    QCOMPARE(f.track->thumbTop(), 301);
    QCOMPARE(f.track->percent(), 62);
    QCOMPARE(f.content->y(), qRound(-62 * 2425 / 100.0 / 15));
    QCOMPARE(f.track->colour(), scrolltrack::trackColour(62));

    turnWheel(f.track, 120); // over the track itself
    QCOMPARE(f.track->thumbTop(), 0);
    QCOMPARE(f.content->y(), 0);

    turnWheel(viewport, -240);
    QCOMPARE(f.track->thumbTop(), 484);
    QCOMPARE(f.content->y(), -162);
    QCOMPARE(followed.count(), 3);
}

void TestScrollTrack::wheelAddsUpFineTurns()
{
    ThemeTrackFixture f;
    f.track->setRowPitch(1507);
    turnWheel(&f.window, -60);
    QCOMPARE(f.track->thumbTop(), 0);
    turnWheel(&f.window, -60);
    QCOMPARE(f.track->thumbTop(), 301);
}

void TestScrollTrack::wheelWithHiddenThumbChangesNothing()
{
    ThemeTrackFixture f;
    f.track->setRowPitch(1507);
    f.track->setThumbVisible(false);
    turnWheel(&f.window, -120);
    QCOMPARE(f.track->thumbTop(), 0);
    QCOMPARE(f.content->y(), 0);
}

QTEST_MAIN(TestScrollTrack)
#include "test_scrolltrack.moc"
