/*
 * Renders the train over the program's own pictures and checks TrainScene's buffer against its
 * background. After moveTrain only the train's current place may differ, the returned rectangle
 * must cover both the old and the new place, and rows outside the train's band stay untouched.
 * drawWagon writes a picture and a word into every animation frame alike, drawFace lays a face
 * over exactly a wagon's target, and clearFrames brings back the bare frames. initTestCase sets
 * the program folder before any test calls programPictures.
 */
#include "train/trainrules.h"
#include "train/trainscene.h"

#include "core/programfolder.h"

#include <QtTest>

using namespace trainrules;

namespace {

// The horizontal band the train runs in, across the full window width; the train's rectangle is
// intersected with it before comparing.
const QRect TrainRows(0, TrainTop, WindowWidth, TrainHeight);

QImage solid(const QSize &size, const QColor &colour)
{
    // A uniformly filled image, so a drawn area can be compared pixel by pixel with a solid of the
    // same size.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// Columns [from, to) of the train's rows, from the buffer and from the background.
bool sameAsBackground(const TrainScene &scene, int from, int to)
{
    // Columns are clamped to the window, and an empty range counts as unchanged; that happens when
    // the train lies wholly off one side.
    from = std::max(from, 0);
    to = std::min(to, WindowWidth);
    if (from >= to)
        return true;
    const QRect part(from, TrainTop, to - from, TrainHeight);
    return scene.buffer().copy(part) == scene.background().copy(part);
}

QFont wagonFont()
{
    QFont font(QStringLiteral("Times New Roman"));
    // A 9-point bold font; the tests need only that every drawWagon call gets the same one.
    font.setPointSizeF(9);
    font.setBold(true);
    return font;
}

} // namespace

class TestTrainScene : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theProgramsPicturesAreThere();
    void noTrailBetweenTwoConsecutiveFrames_data();
    void noTrailBetweenTwoConsecutiveFrames();
    void aNewTrainLeavesNothingOfTheLastOne();
    void wagonsShowTheSameWordAndPictureInEveryFrame();
    void aFaceCoversExactlyTheTarget();
    void clearingTakesBackWordsPicturesAndFaces();
    void aLongWordIsCut();
};

void TestTrainScene::initTestCase()
{
    // programPictures reads from this folder, so it must be set before any test builds a scene.
    setProgramFolder(QStringLiteral(TOLVAMO_PROGRAM_DIR));
}

void TestTrainScene::theProgramsPicturesAreThere()
{
    const TrainScene::Pictures pictures = TrainScene::programPictures();
    QCOMPARE(pictures.background.size(), QSize(800, 600));
    for (const QImage &frame : pictures.frames) {
        QCOMPARE(frame.size(), QSize(TrainWidth, TrainHeight));
        // Transparent around the train, solid on it.
        QCOMPARE(qAlpha(frame.pixel(0, 0)), 0);
        // The centre of wagon 1's picture area is opaque in every frame; this is the spot a
        // wagon's picture covers.
        QCOMPARE(qAlpha(frame.pixel(wagonPicture(1).center())), 255);
    }
    QCOMPARE(pictures.smile.size(), QSize(117, 109));
    QCOMPARE(pictures.sad.size(), QSize(117, 109));
}

void TestTrainScene::noTrailBetweenTwoConsecutiveFrames_data()
{
    QTest::addColumn<int>("firstStep");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("left");
    QTest::addRow("turtle") << 2 << 2 << 100;
    QTest::addRow("rabbit") << 4 << 4 << 100;
    QTest::addRow("leopard") << 6 << 6 << 100;
    // A jump of 15 after a step of 2 checks that a sudden large move leaves no stripe of the old
    // train between its two places.
    QTest::addRow("leaving after a right hit") << 2 << 15 << 100;
    // Here part of the train lies outside the window; sameAsBackground and the intersection with
    // TrainRows clip to it.
    QTest::addRow("entering at the left edge") << 2 << 2 << -400;
    QTest::addRow("at the right edge") << 15 << 15 << 770;
}

void TestTrainScene::noTrailBetweenTwoConsecutiveFrames()
{
    QFETCH(int, firstStep);
    QFETCH(int, step);
    QFETCH(int, left);
    TrainScene scene(TrainScene::programPictures());
    // Three moves leave the train drawn at two earlier places first, so a trail left by either of
    // them would show in the last check.
    scene.moveTrain(QPoint(left - firstStep, TrainTop), 0);
    scene.moveTrain(QPoint(left, TrainTop), 1);
    const QRect changed = scene.moveTrain(QPoint(left + step, TrainTop), 2);
    const int x = left + step;
    // Everything left of the new x and right of the train's end matches the background; for turtle
    // that is columns 0..101 and from 102 + TrainWidth on.
    QVERIFY(sameAsBackground(scene, 0, x));
    QVERIFY(sameAsBackground(scene, x + TrainWidth, WindowWidth));
    // The train itself is there, and what changed covers its old and new place.
    const QRect train = QRect(x, TrainTop, TrainWidth, TrainHeight) & TrainRows;
    // The clipped train rectangle differs from the background, which shows the train really was
    // drawn and not only erased.
    QVERIFY(scene.buffer().copy(train) != scene.background().copy(train));
    QVERIFY(changed.contains(train));
    QVERIFY(changed.contains(QRect(left, TrainTop, TrainWidth, TrainHeight) & TrainRows));
    // Nothing outside the train's rows is ever touched.
    QCOMPARE(scene.buffer().copy(0, 0, 800, TrainTop), scene.background().copy(0, 0, 800, TrainTop));
}

void TestTrainScene::aNewTrainLeavesNothingOfTheLastOne()
{
    TrainScene scene(TrainScene::programPictures());
    scene.moveTrain(QPoint(790, TrainTop), 0);
    // After a move from 790 back to TrainStart, the whole band equals the background: the old
    // train is gone and a train at TrainStart shows nothing in the window.
    scene.moveTrain(QPoint(TrainStart, TrainTop), 1);
    QVERIFY(sameAsBackground(scene, 0, WindowWidth));
    // A further step of 2 may change only columns 0..1, so everything from column 2 on must still
    // be background.
    scene.moveTrain(QPoint(TrainStart + 2, TrainTop), 1);
    QVERIFY(sameAsBackground(scene, 2, WindowWidth));
}

void TestTrainScene::wagonsShowTheSameWordAndPictureInEveryFrame()
{
    TrainScene scene(TrainScene::programPictures());
    // Frame 0 is copied before drawing, as the reference for the bare wagon.
    const QImage bare = scene.frame(0);
    scene.drawWagon(2, solid(QSize(240, 224), Qt::magenta), QStringLiteral("Apple"), wagonFont());
    const QRect picture = wagonPicture(2);
    // A 60 by 14 rectangle from wagonPen(2) is enough to hold part of the drawn word.
    const QRect word(wagonPen(2), QSize(60, 14));
    QCOMPARE(scene.frame(0).pixelColor(picture.center()), QColor(Qt::magenta));
    QVERIFY(scene.frame(0).copy(word) != bare.copy(word));
    // Every animation frame gets the same picture and word, so nothing on the wagon flickers as
    // the frames cycle.
    for (int f = 1; f < Frames; ++f) {
        QCOMPARE(scene.frame(f).copy(picture), scene.frame(0).copy(picture));
        QCOMPARE(scene.frame(f).copy(word), scene.frame(0).copy(word));
    }
    // The other wagons are untouched.
    QCOMPARE(scene.frame(0).copy(wagonPicture(1)), bare.copy(wagonPicture(1)));
}

void TestTrainScene::aFaceCoversExactlyTheTarget()
{
    TrainScene::Pictures pictures = TrainScene::programPictures();
    // Solid faces make the covered area exact to check: after drawFace(3, false) every target
    // pixel is red, the sad face.
    pictures.smile = solid(QSize(117, 109), Qt::yellow);
    pictures.sad = solid(QSize(117, 109), Qt::red);
    TrainScene scene(pictures);
    scene.drawWagon(3, solid(QSize(240, 224), Qt::blue), QStringLiteral("Tree"), wagonFont());
    const QImage before = scene.frame(2);
    scene.drawFace(3, false);
    const QRect target = wagonPicture(3);
    for (int f = 0; f < Frames; ++f) {
        QCOMPARE(scene.frame(f).copy(target), solid(target.size(), Qt::red));
        // One pixel around it is as it was.
        QCOMPARE(scene.frame(f).pixel(target.left() - 1, target.top()), before.pixel(target.left() - 1, target.top()));
        QCOMPARE(scene.frame(f).pixel(target.right() + 1, target.bottom()),
                 before.pixel(target.right() + 1, target.bottom()));
        QCOMPARE(scene.frame(f).pixel(target.left(), target.bottom() + 1), before.pixel(target.left(), target.bottom() + 1));
    }
    // Drawing the smile over the same wagon replaces the sad face.
    scene.drawFace(3, true);
    QCOMPARE(scene.frame(1).pixelColor(target.center()), QColor(Qt::yellow));
}

void TestTrainScene::clearingTakesBackWordsPicturesAndFaces()
{
    TrainScene scene(TrainScene::programPictures());
    const QImage bare = scene.frame(3);
    scene.drawWagon(1, solid(QSize(240, 224), Qt::green), QStringLiteral("Dog"), wagonFont());
    scene.drawFace(1, true);
    // clearFrames drops the wagon's picture, word and face, bringing frame 3 back to its state at
    // construction.
    scene.clearFrames();
    QCOMPARE(scene.frame(3), bare);
}

void TestTrainScene::aLongWordIsCut()
{
    // Drawn on an empty frame, the cut word ends with three dots where the
    // whole word of 15 characters ends: both end at the same column.
    TrainScene::Pictures pictures;
    // Default Pictures give empty frames and drawWagon gets a null picture, so the rightmost
    // non-transparent column is where the drawn word ends.
    const auto drawnWidth = [&pictures](const QString &word) {
        TrainScene scene(pictures);
        scene.drawWagon(1, QImage(), word, wagonFont());
        const QImage frame = scene.frame(0);
        int right = -1;
        for (int x = 0; x < frame.width(); ++x)
            for (int y = 0; y < frame.height(); ++y)
                if (qAlpha(frame.pixel(x, y)))
                    right = x;
        return right;
    };
    const QString fifteen = QStringLiteral("ABCDEFGHIJKLMNO");
    // The cut 16-letter word must end in the same column as 15 letters followed by "...", and
    // further right than the 15 letters alone.
    QCOMPARE(drawnWidth(fifteen + QStringLiteral("P")), drawnWidth(fifteen + QStringLiteral("...")));
    QVERIFY(drawnWidth(fifteen + QStringLiteral("P")) > drawnWidth(fifteen));
}

QTEST_MAIN(TestTrainScene)
#include "test_trainscene.moc"
