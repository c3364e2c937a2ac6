/*
 * Draws the magician figure from a CharacterPose with QPainter. paint() scales the canvas, leaves
 * head room and grows the whole figure about the point between its feet. It then draws any
 * sparkles and the body in its own moved, leaned and squashed frame: robe, hanging arms, head with
 * face and hat, then raised arms. After that come the signs in canvas units: bulb, thought cloud,
 * exclamation mark, sound rings and confetti. picture() renders one pose into a transparent image.
 * The helpers set their own pen and brush, and they wrap transforms and clips in save/restore so
 * the caller's painter state comes back unchanged.
 */
#include "core/character/characterart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace characterart {
namespace {

using Eyes = CharacterPose::Eyes;
using Mouth = CharacterPose::Mouth;

// The program's palette, and a few shades of it for the figure.
const QColor RobeLight(0x30, 0x3F, 0x9F);
const QColor Sky(0x4F, 0xC3, 0xF7);
const QColor SkyDeep(0x02, 0x88, 0xD1);
const QColor Sun(0xFF, 0xD5, 0x4F);
const QColor SunDeep(0xFF, 0xA0, 0x00);
const QColor Leaf(0x66, 0xBB, 0x6A);
const QColor Coral(0xEF, 0x53, 0x50);
const QColor Cream(0xFF, 0xF8, 0xE1);
const QColor Skin(0xFF, 0xDB, 0xB8);
const QColor Beard(0xFA, 0xF7, 0xF0);
const QColor White(0xFF, 0xFF, 0xFF);

constexpr double Pi = std::numbers::pi;
// Feet line, horizontal middle and canvas height, in figure units before Scale is applied.
constexpr double GroundY = 164;
constexpr double CentreX = 75;
constexpr double CanvasHeight = 192;

// Round caps and joins keep thick outlines from sprouting mitre spikes at the sharp corners of
// paths.
QPen outlinePen(double width = 2.2)
{
    return QPen(Outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Alternates the outer and inner radius over 2*points vertices, starting straight up (-Pi/2) and
// turned by `turn` radians; for example, 5 points give 10 vertices 36 degrees apart.
QPainterPath starPath(QPointF centre, double outer, double inner, int points = 5, double turn = 0)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = turn - Pi / 2 + i * Pi / points;
        const QPointF p(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

void drawStar(QPainter &p, QPointF centre, double size, const QColor &fill, double turn = 0)
{
    // The outline width follows the star's size with a floor of 1: a size-7 star gets about 1.17,
    // and a size-3 star gets 1.
    p.setPen(QPen(SunDeep.darker(130), std::max(1.0, size / 6), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(starPath(centre, size, size * 0.45, 5, turn));
}

// A four-pointed twinkle.
void drawTwinkle(QPainter &p, QPointF centre, double size, const QColor &fill)
{
    p.setPen(QPen(Outline, 1.2));
    p.setBrush(fill);
    p.drawPath(starPath(centre, size, size * 0.3, 4));
}

// Direction of an arm: 0 hangs down, 90 points away from the body, 180 up.
QPointF armDirection(double degrees, bool left)
{
    // With y pointing down, 0 degrees gives (0, 1); 90 gives (-1, 0) for the left arm and (1, 0)
    // for the right; 180 gives (0, -1).
    const double a = degrees * Pi / 180;
    return {(left ? -1 : 1) * std::sin(a), std::cos(a)};
}

void drawArm(QPainter &p, QPointF shoulder, double degrees, bool left, bool wand, const CharacterPose &pose)
{
    const QPointF dir = armDirection(degrees, left);
    const QPointF hand = shoulder + dir * 27;
    // Sleeve: a wide cuffed tube.
    QPainterPath sleeve;
    sleeve.moveTo(shoulder);
    sleeve.lineTo(hand);
    // The sleeve is one line stroked twice, first 15 wide in the outline colour and then 11 wide
    // in the robe colour, leaving a 2-unit rim on each side; the yellow stroke 2 to 6 units before
    // the hand is the cuff.
    p.setPen(QPen(Outline, 15, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(sleeve);
    p.setPen(QPen(Robe, 11, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(sleeve);
    p.setPen(QPen(Sun, 4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(hand - dir * 6, hand - dir * 2);

    if (wand) {
        // Turns the wand 0.5 radian off the arm's line when the arm is above 60 degrees, and 0.1
        // radian the other way otherwise; the sign is mirrored for the left arm.
        const double a = std::atan2(dir.y(), dir.x()) - (left ? -0.5 : 0.5) * (degrees > 60 ? 1 : -0.2);
        const QPointF along(std::cos(a), std::sin(a));
        const QPointF tip = hand + along * 26;
        p.setPen(QPen(Outline, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(hand, tip);
        p.setPen(QPen(QColor(0x8D, 0x5A, 0x3B), 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(hand, tip);
        // The tip star turns by 4 radians over a full wandStars phase and sits at its base
        // rotation when the phase is 0.
        drawStar(p, tip, 7, Sun, pose.wandStars * 4);
        if (pose.wandStars > 0) {
            // Six small stars fly out along angles that turn with the phase. Each cycles its
            // distance from 6 to 36 units 2.5 times per phase while shrinking from size 5.5 to 1;
            // the i/6 offset staggers them.
            for (int i = 0; i < 6; ++i) {
                const double t = std::fmod(pose.wandStars * 2.5 + i / 6.0, 1.0);
                const double angle = i * 1.1 + pose.wandStars * 3;
                const QPointF at = tip + QPointF(std::cos(angle), std::sin(angle)) * (6 + 30 * t);
                const QColor colours[] = {Sun, Sky, Coral, Leaf, White, Sun};
                drawStar(p, at, 4.5 * (1 - t) + 1, colours[i], angle);
            }
        }
    }
    // The hand is drawn last, so it covers the base of the wand.
    p.setPen(outlinePen(1.8));
    p.setBrush(Skin);
    p.drawEllipse(hand, 5.6, 5.6);
}

void drawRobe(QPainter &p)
{
    // A bell-shaped robe from the shoulders to the hem, y relative to the feet.
    QPainterPath robe;
    // The shoulders sit at y -70, and the hem bows from -3 at the sides to about 0.5 under the
    // middle; the last curve closes over the neck.
    robe.moveTo(-19, -70);
    robe.cubicTo(-26, -50, -34, -20, -36, -3);
    robe.quadTo(0, 4, 36, -3);
    robe.cubicTo(34, -20, 26, -50, 19, -70);
    robe.quadTo(0, -76, -19, -70);
    // Shaded left to right across the robe's full width of 72 units, lightest at the left edge.
    QLinearGradient shade(-36, 0, 36, 0);
    shade.setColorAt(0, RobeLight);
    shade.setColorAt(0.6, Robe);
    shade.setColorAt(1, Robe.darker(120));
    p.setPen(outlinePen());
    p.setBrush(shade);
    p.drawPath(robe);

    // Stars and a moon on the cloth.
    p.save();
    // The clip stops the stars, the moon and the 60-wide belt at the robe's edge; restore drops
    // the clip before the shoes, which stick out below the hem.
    p.setClipPath(robe);
    drawStar(p, {-17, -22}, 5, Sun, 0.3);
    drawStar(p, {15, -40}, 4, Sun, -0.2);
    drawStar(p, {22, -12}, 3.2, Cream, 0.5);
    drawStar(p, {-8, -48}, 2.8, Cream, 0.1);
    p.setPen(Qt::NoPen);
    p.setBrush(Sun);
    QPainterPath moon;
    moon.addEllipse(QPointF(4, -16), 6, 6);
    QPainterPath bite;
    bite.addEllipse(QPointF(7, -18), 5, 5);
    // The crescent is one circle minus a second circle shifted up and to the right.
    p.drawPath(moon.subtracted(bite));
    // Belt with a round buckle.
    p.setPen(outlinePen(1.6));
    p.setBrush(Sun);
    p.drawRect(QRectF(-30, -44, 60, 6));
    p.setBrush(SunDeep);
    p.drawEllipse(QPointF(0, -41), 4.5, 4.5);
    p.restore();

    // Shoes peeping out under the hem.
    p.setPen(outlinePen(1.8));
    p.setBrush(Coral);
    p.drawEllipse(QPointF(-13, -1), 9, 4.5);
    p.drawEllipse(QPointF(13, -1), 9, 4.5);
}

void drawEye(QPainter &p, QPointF centre, const CharacterPose &pose, bool left)
{
    p.setPen(QPen(Outline, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    switch (pose.eyes) {
    case Eyes::Closed:
        p.drawLine(centre + QPointF(-4.5, 1), centre + QPointF(4.5, 1));
        return;
    case Eyes::Happy: {
        QPainterPath arc;
        arc.moveTo(centre + QPointF(-5, 2));
        arc.quadTo(centre + QPointF(0, -6), centre + QPointF(5, 2));
        p.drawPath(arc);
        return;
    }
    case Eyes::Sad:
    case Eyes::Open:
    case Eyes::Wide:
        break;
    }
    // Wide eyes grow from 5 by 6.2 to 5.8 by 7.5 half-axes.
    const double height = pose.eyes == Eyes::Wide ? 7.5 : 6.2;
    const double width = pose.eyes == Eyes::Wide ? 5.8 : 5.0;
    p.setPen(outlinePen(1.6));
    p.setBrush(White);
    p.drawEllipse(centre, width, height);
    // lookX and lookY run -1 to 1 across the white; for an open eye, lookX 1 moves the pupil 2.4
    // units right. The constant 0.6 sets the pupil slightly low.
    const QPointF pupil = centre + QPointF(pose.lookX * (width - 2.6), pose.lookY * (height - 3) + 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(Outline);
    p.drawEllipse(pupil, 2.9, 3.3);
    p.setBrush(White);
    p.drawEllipse(pupil + QPointF(-1, -1.3), 1.0, 1.0);
    if (pose.eyes == Eyes::Sad) {
        // Heavy lids.
        p.setBrush(Skin);
        p.setPen(outlinePen(1.4));
        QPainterPath lid;
        // The lid's lower edge reaches 5 units lower at the outer corner than at the inner one,
        // mirrored between the two eyes.
        const double slope = left ? 2.5 : -2.5;
        lid.moveTo(centre + QPointF(-width - 0.5, -height - 0.5));
        lid.lineTo(centre + QPointF(width + 0.5, -height - 0.5));
        lid.lineTo(centre + QPointF(width + 0.5, -1 - slope));
        lid.lineTo(centre + QPointF(-width - 0.5, -1 + slope));
        lid.closeSubpath();
        p.drawPath(lid);
    }
}

void drawMouth(QPainter &p, QPointF centre, const CharacterPose &pose)
{
    p.setPen(QPen(Outline, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Only an Open mouth reads mouthOpen, and it is floored at 0.15 so the mouth never quite
    // shuts; mouthOpen 0 gives height 1.83 and width 5.35.
    const double open = pose.mouth == Mouth::Open ? std::max(pose.mouthOpen, 0.15) : 0.0;
    switch (pose.mouth) {
    case Mouth::Smile: {
        p.setBrush(Qt::NoBrush);
        QPainterPath smile;
        smile.moveTo(centre + QPointF(-6, -1));
        smile.quadTo(centre + QPointF(0, 5), centre + QPointF(6, -1));
        p.drawPath(smile);
        return;
    }
    case Mouth::Grin: {
        QPainterPath grin;
        grin.moveTo(centre + QPointF(-7, -2));
        grin.quadTo(centre + QPointF(0, -0.5), centre + QPointF(7, -2));
        grin.quadTo(centre + QPointF(0, 10), centre + QPointF(-7, -2));
        p.setBrush(QColor(0x8E, 0x24, 0x2E));
        p.drawPath(grin);
        p.setPen(Qt::NoPen);
        p.setBrush(Coral);
        p.drawEllipse(centre + QPointF(0, 3.6), 3, 1.6);
        return;
    }
    case Mouth::Open:
    case Mouth::Oh: {
        const double h = pose.mouth == Mouth::Oh ? 4.2 : 1.2 + 4.2 * open;
        const double w = pose.mouth == Mouth::Oh ? 3.4 : 5.5 - 1.0 * open;
        p.setBrush(QColor(0x8E, 0x24, 0x2E));
        p.drawEllipse(centre + QPointF(0, 1), w, h);
        // The tongue shows only above height 2.5, which an Open mouth reaches past mouthOpen of
        // about 0.31; Oh, at height 4.2, always shows it.
        if (h > 2.5) {
            p.setPen(Qt::NoPen);
            p.setBrush(Coral);
            p.drawEllipse(centre + QPointF(0, 1 + h * 0.45), w * 0.55, h * 0.35);
        }
        return;
    }
    case Mouth::Flat:
        p.drawLine(centre + QPointF(-5, 1), centre + QPointF(5, 1));
        return;
    case Mouth::Frown: {
        p.setBrush(Qt::NoBrush);
        QPainterPath frown;
        frown.moveTo(centre + QPointF(-6, 3));
        frown.quadTo(centre + QPointF(0, -3), centre + QPointF(6, 3));
        p.drawPath(frown);
        return;
    }
    }
}

void drawHat(QPainter &p, const CharacterPose &pose)
{
    // Relative to the head's centre; the brim sits on the forehead.
    const double brimY = -19;
    // The tip swings sideways by 44*sin(tilt) and drops slightly with cos(tilt/2): hatTilt 0 puts
    // it at (4, -69), and hatTilt -22 puts it at about (-12.5, -68.1).
    const double tilt = (pose.hatTilt) * Pi / 180;
    const QPointF tip(44 * std::sin(tilt) + 4, brimY - 50 * std::cos(tilt * 0.5));
    QPainterPath cone;
    cone.moveTo(-21, brimY);
    cone.cubicTo(QPointF(-16, brimY - 18), QPointF(tip.x() * 0.45 - 6, (brimY + tip.y()) / 2 - 4), tip);
    cone.cubicTo(QPointF(tip.x() * 0.45 + 8, (brimY + tip.y()) / 2 + 2), QPointF(16, brimY - 18),
                 QPointF(21, brimY));
    cone.closeSubpath();
    QLinearGradient light(-20, 0, 20, 0);
    light.setColorAt(0, Sky.lighter(115));
    light.setColorAt(1, SkyDeep);
    p.setPen(outlinePen());
    p.setBrush(light);
    p.drawPath(cone);

    p.save();
    // The band is a plain rectangle clipped to the cone, so it follows the cone's outline at any
    // tilt.
    p.setClipPath(cone);
    p.setPen(outlinePen(1.4));
    p.setBrush(Sun);
    p.drawRect(QRectF(-24, brimY - 9, 48, 6));
    p.restore();
    // The star and twinkle shift with the tip's x, so they stay on the cone as it bends.
    drawStar(p, QPointF(tip.x() * 0.4 - 2, brimY - 24), 5.5, Sun, 0.2);
    drawTwinkle(p, QPointF(tip.x() * 0.7 + 4, brimY - 38), 3, Cream);

    // The brim.
    p.setPen(outlinePen());
    p.setBrush(SkyDeep);
    p.drawEllipse(QPointF(0, brimY), 31, 6.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Sky);
    p.drawEllipse(QPointF(-2, brimY - 1.5), 26, 3.2);
}

// The drawing order sets the layering: face, beard, mouth over the beard, moustache over the
// mouth, then nose, eyes, brows, tear, and the hat on top of all.
void drawHead(QPainter &p, const CharacterPose &pose)
{
    // Centre of the head at the origin.
    p.setPen(outlinePen());
    p.setBrush(Skin);
    p.drawEllipse(QPointF(0, 0), 21, 21);
    // Ears.
    p.drawEllipse(QPointF(-21, 2), 4, 6);
    p.drawEllipse(QPointF(21, 2), 4, 6);

    // Rosy cheeks.
    p.setPen(Qt::NoPen);
    // Alpha 90 of 255 lets the skin show through the blush.
    p.setBrush(QColor(0xEF, 0x53, 0x50, 90));
    p.drawEllipse(QPointF(-12, 7), 5, 3.5);
    p.drawEllipse(QPointF(12, 7), 5, 3.5);

    // The beard hangs from the cheeks down over the chest.
    QPainterPath beard;
    beard.moveTo(-19, 4);
    beard.cubicTo(-20, 20, -12, 34, 0, 40);
    beard.cubicTo(12, 34, 20, 20, 19, 4);
    beard.cubicTo(12, 12, -12, 12, -19, 4);
    p.setPen(outlinePen(1.8));
    p.setBrush(Beard);
    p.drawPath(beard);
    p.setPen(QPen(QColor(0xD8, 0xD2, 0xC4), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-7, 20), QPointF(-4, 30));
    p.drawLine(QPointF(6, 19), QPointF(4, 31));
    p.drawLine(QPointF(0, 22), QPointF(0, 35));

    drawMouth(p, QPointF(0, 14), pose);

    // Moustache.
    p.setPen(outlinePen(1.6));
    p.setBrush(Beard);
    QPainterPath moustache;
    moustache.moveTo(0, 9);
    moustache.cubicTo(-6, 5, -13, 7, -13, 12);
    moustache.cubicTo(-9, 10, -4, 12, 0, 11);
    moustache.cubicTo(4, 12, 9, 10, 13, 12);
    moustache.cubicTo(13, 7, 6, 5, 0, 9);
    p.drawPath(moustache);

    // Nose.
    p.setBrush(QColor(0xF4, 0x9B, 0x8A));
    p.drawEllipse(QPointF(0, 5), 4.2, 3.6);

    drawEye(p, QPointF(-8.5, -3), pose, true);
    drawEye(p, QPointF(8.5, -3), pose, false);

    // Bushy white brows.
    const double lift = -3.5 * pose.brows;
    const double slant = 2.5 * pose.brows;
    for (int side : {-1, 1}) {
        const QPointF inner(side * 3.5, -12 + lift + (pose.brows < 0 ? 2 * pose.brows : 0));
        const QPointF outer(side * 13, -12 + lift + (pose.brows < 0 ? -slant : slant * 0.3));
        p.setPen(QPen(Outline, 4.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(inner, outer);
        p.setPen(QPen(Beard, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(inner, outer);
    }

    if (pose.tear > 0) {
        const double fall = pose.tear;
        // The tear starts under the left eye at y -1 and falls 18 units over its phase.
        const QPointF drop(-10, -1 + 18 * fall);
        QPainterPath tear;
        tear.moveTo(drop + QPointF(0, -5));
        tear.cubicTo(drop + QPointF(3.5, 0), drop + QPointF(3, 3.5), drop + QPointF(0, 3.5));
        tear.cubicTo(drop + QPointF(-3, 3.5), drop + QPointF(-3.5, 0), drop + QPointF(0, -5));
        p.setPen(outlinePen(1.2));
        p.setBrush(Sky);
        p.drawPath(tear);
    }

    drawHat(p, pose);
}

// Eight twinkles sit on an ellipse around (CentreX, 100) whose radius widens from 38 to 60 while
// the ring turns 2.4 radians. Their size peaks mid-phase, and odd ones are 70 percent size.
void drawSparkles(QPainter &p, double phase)
{
    // Twinkles circling the figure while it appears or vanishes.
    const double grow = std::sin(Pi * phase);
    for (int i = 0; i < 8; ++i) {
        const double a = i * Pi / 4 + phase * 2.4;
        const double r = 38 + 22 * phase;
        const QPointF at(CentreX + r * std::cos(a), 100 + r * 1.1 * std::sin(a));
        drawTwinkle(p, at, (3 + 4 * grow) * (i % 2 ? 0.7 : 1.0), i % 3 == 0 ? Sky : (i % 3 == 1 ? Sun : White));
    }
}

void drawConfetti(QPainter &p, double phase)
{
    const QColor colours[] = {Sun, Sky, Coral, Leaf, Cream};
    for (int i = 0; i < 18; ++i) {
        // Each piece's x is fixed by its index, in the range 5 to 145. Its y falls 190 units per
        // phase and wraps within -6 to 164, so pieces come back in from the top.
        const double x = std::fmod(i * 37.0 + 11, 140.0) + 5;
        const double y = std::fmod(phase * 190 + i * 23.0, 170.0) - 6;
        p.save();
        p.translate(x + 4 * std::sin(phase * 12 + i), y);
        p.rotate(i * 40 + phase * 720);
        p.setPen(QPen(Outline, 1));
        p.setBrush(colours[i % 5]);
        p.drawRect(QRectF(-3, -1.8, 6, 3.6));
        p.restore();
    }
}

void drawBulb(QPainter &p, double phase)
{
    // The bulb grows to full size in the first fifth of its phase and lights once the phase passes
    // 0.15; its seven rays cover the upper half, from -180 to 0 degrees.
    const double grow = std::min(1.0, phase * 5);
    const QPointF centre(24, 30);
    p.save();
    p.translate(centre);
    p.scale(grow, grow);
    const bool lit = phase > 0.15;
    if (lit) {
        p.setPen(QPen(SunDeep, 2.2, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 7; ++i) {
            const double a = -Pi + i * Pi / 6;
            p.drawLine(QPointF(std::cos(a), std::sin(a)) * 14, QPointF(std::cos(a), std::sin(a)) * 19);
        }
    }
    p.setPen(outlinePen(1.8));
    p.setBrush(lit ? Sun : Cream);
    p.drawEllipse(QPointF(0, -2), 9.5, 9.5);
    p.setBrush(QColor(0x9E, 0x9E, 0x9E));
    p.drawRoundedRect(QRectF(-5, 7, 10, 7), 2, 2);
    p.setPen(QPen(lit ? SunDeep.darker(120) : Outline, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(-3, 5), QPointF(0, -2));
    p.drawLine(QPointF(3, 5), QPointF(0, -2));
    p.restore();
}

// The thought cloud over the hat: puffs around a middle. Its shape is the
// same in every frame, and joining the puffs is the dearest part of a frame.
constexpr QPointF ThoughtCentre(122, 18);

// Built on first use and kept in a function-local static, which C++ initialises once, even with
// several threads.
const QPainterPath &thoughtCloud()
{
    static const QPainterPath shape = [] {
        QPainterPath cloud;
        for (int i = 0; i < 6; ++i) {
            const double a = i * Pi / 3;
            QPainterPath puff;
            puff.addEllipse(ThoughtCentre + QPointF(13 * std::cos(a), 7 * std::sin(a)), 9, 8);
            cloud = cloud.united(puff);
        }
        QPainterPath middle;
        middle.addEllipse(ThoughtCentre, 14, 8);
        return cloud.united(middle);
    }();
    return shape;
}

void drawThought(QPainter &p, double phase)
{
    p.setPen(outlinePen(1.6));
    p.setBrush(White);
    const QPointF from(108, 66);
    for (int i = 0; i < 3; ++i) {
        // The three bubbles appear one after another over the first half of the phase, each
        // growing over a sixth of it; the cloud follows once the phase reaches 0.5.
        const double show = std::clamp(phase * 6 - i, 0.0, 1.0);
        if (show <= 0)
            continue;
        const QPointF at = from + QPointF(5 * i, -13 * i);
        p.drawEllipse(at, (2.5 + 1.6 * i) * show, (2.5 + 1.6 * i) * show);
    }
    if (phase * 6 < 3)
        return;
    p.drawPath(thoughtCloud());
    // Dots that come one by one, like thinking.
    p.setPen(Qt::NoPen);
    p.setBrush(Outline);
    // Cycles 0 to 3 dots, one step every 1/24 of the phase: phase 0.6 gives 14 % 4 = 2 dots.
    const int dots = int(phase * 24) % 4;
    for (int i = 0; i < dots; ++i)
        p.drawEllipse(ThoughtCentre + QPointF(-8 + 8 * i, 0), 2.2, 2.2);
}

void drawExclamation(QPainter &p, double phase)
{
    // Grows in over the first sixth of the phase, then pulses by up to 15 percent.
    const double grow = std::min(1.0, phase * 6) * (1 + 0.15 * std::sin(phase * 20));
    p.save();
    p.translate(118, 38);
    p.scale(grow, grow);
    p.rotate(12);
    QPainterPath bar;
    bar.moveTo(-5, -24);
    bar.lineTo(5, -24);
    bar.lineTo(2.5, 2);
    bar.lineTo(-2.5, 2);
    bar.closeSubpath();
    p.setPen(outlinePen(1.8));
    p.setBrush(Coral);
    p.drawPath(bar);
    p.drawEllipse(QPointF(0, 9), 4, 4);
    p.restore();
}

void drawSoundRings(QPainter &p, double phase)
{
    // Arcs spreading from the raised wand, like a call going out.
    for (int i = 0; i < 3; ++i) {
        // The three rings are a third of a cycle apart and grow from radius 8 to 34 as their width
        // thins from 5.4 to 1.2. Each arc spans 70 degrees centred on three o'clock, since Qt
        // counts arc angles in sixteenths of a degree.
        const double t = std::fmod(phase * 2.2 + i / 3.0, 1.0);
        const double r = 8 + 26 * t;
        const QColor ring = i % 2 ? Sun : Coral;
        const double width = 4.2 * (1 - t) + 1.2;
        const QRectF box(106 - r, 22 - r, 2 * r, 2 * r);
        p.setPen(QPen(Outline, width + 2, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(box, -35 * 16, 70 * 16);
        p.setPen(QPen(ring, width, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(box, -35 * 16, 70 * 16);
    }
}

} // namespace

void paint(QPainter &painter, const CharacterPose &pose)
{
    // A pose at or below scale 0.01 draws nothing, sparkles included.
    if (pose.scale <= 0.01)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Scale maps figure units to image pixels; the translate after it moves the whole figure down
    // by CanvasHeight - 172, that is 20 units.
    painter.scale(Scale, Scale);
    // Head room for jumps and for the signs over the hat.
    painter.translate(0, CanvasHeight - 172);

    // Everything grows from the point between the feet.
    painter.translate(CentreX, GroundY);
    painter.scale(pose.scale, pose.scale);
    painter.translate(-CentreX, -GroundY);

    if (pose.sparkles > 0)
        drawSparkles(painter, pose.sparkles);

    painter.save();
    // In the body frame the feet sit at the origin, moved by bodyX and bodyY. Lean rotates and
    // squash stretches the frame vertically about the feet, so the robe, arms and head all follow.
    painter.translate(CentreX + pose.bodyX, GroundY + pose.bodyY);
    painter.rotate(pose.lean);
    painter.scale(1, pose.squash);
    // Shoulders, with the arm behind the body first when it hangs.
    const QPointF leftShoulder(-16, -64);
    const QPointF rightShoulder(16, -64);
    drawRobe(painter);
    // A hanging arm starts under the beard; a raised one is in front of everything.
    const bool leftRaised = pose.leftArm > 100;
    const bool rightRaised = pose.rightArm > 100;
    if (!leftRaised)
        drawArm(painter, leftShoulder, pose.leftArm, true, false, pose);
    if (!rightRaised)
        drawArm(painter, rightShoulder, pose.rightArm, false, true, pose);
    painter.save();
    // The head's centre sits 88 units above the feet in the body frame, so it inherits lean and
    // squash; headTilt turns the head, hat included, about that centre.
    painter.translate(pose.headX, -88 + pose.headY);
    painter.rotate(pose.headTilt);
    drawHead(painter, pose);
    painter.restore();
    if (leftRaised)
        drawArm(painter, leftShoulder, pose.leftArm, true, false, pose);
    if (rightRaised)
        drawArm(painter, rightShoulder, pose.rightArm, false, true, pose);
    painter.restore();

    // The signs are drawn after the body frame is restored, so they keep their canvas positions
    // while the figure leans, jumps or squashes; they still shrink with pose.scale.
    if (pose.bulb > 0)
        drawBulb(painter, pose.bulb);
    if (pose.thought > 0)
        drawThought(painter, pose.thought);
    if (pose.exclamation > 0)
        drawExclamation(painter, pose.exclamation);
    if (pose.soundRings > 0)
        drawSoundRings(painter, pose.soundRings);
    if (pose.confetti > 0)
        drawConfetti(painter, pose.confetti);
    painter.restore();
}

QImage picture(const CharacterPose &pose)
{
    // The transparent fill is needed because a new QImage holds uninitialised pixels, and paint()
    // covers only the figure's own.
    QImage image(Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, pose);
    return image;
}

} // namespace characterart
