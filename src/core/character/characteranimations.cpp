#include "core/character/characteranimations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace characteranimations {
namespace {

using Eyes = CharacterPose::Eyes;
using Mouth = CharacterPose::Mouth;
constexpr double Pi = std::numbers::pi;

// Smooth step from 0 at `a` to 1 at `b` (seconds).
double ramp(double t, double a, double b)
{
    const double x = std::clamp((t - a) / (b - a), 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

// Rises over [a, b], holds, falls over [c, d].
double hold(double t, double a, double b, double c, double d)
{
    return ramp(t, a, b) * (1 - ramp(t, c, d));
}

// One smooth hump from a to b.
double bump(double t, double a, double b)
{
    if (t <= a || t >= b)
        return 0;
    return std::sin(Pi * (t - a) / (b - a));
}

double wave(double t, double hertz)
{
    return std::sin(2 * Pi * hertz * t);
}

// Phase 0 .. 1 of a sign that shows between a and b.
double phase(double t, double a, double b)
{
    if (t <= a || t >= b)
        return 0;
    return std::max(0.001, (t - a) / (b - a));
}

CharacterPose greet(double t)
{
    // A deep bow with the hat held, then a raised hand.
    CharacterPose p;
    const double bow = hold(t, 0.0, 0.45, 0.8, 1.2);
    p.bodyY = 7 * bow;
    p.squash = 1 - 0.08 * bow;
    p.headY = 9 * bow;
    p.hatTilt = -14 * bow;
    p.leftArm = 10 + 60 * bow;
    p.eyes = bow > 0.5 ? Eyes::Happy : Eyes::Open;
    const double hello = hold(t, 1.1, 1.35, 1.75, 2.0);
    p.rightArm = 10 + 140 * hello + 12 * hello * wave(t, 2.5);
    p.mouth = hello > 0.2 ? Mouth::Grin : Mouth::Smile;
    return p;
}

CharacterPose waveHand(double t)
{
    // The right hand goes up and waves from side to side.
    CharacterPose p;
    const double up = hold(t, 0.0, 0.3, 1.4, 1.7);
    p.rightArm = 10 + 135 * up + 22 * up * wave(t - 0.3, 2.2);
    p.lean = 3 * up;
    p.headTilt = 5 * up;
    p.eyes = Eyes::Happy;
    p.mouth = Mouth::Grin;
    return p;
}

CharacterPose sad(double t)
{
    // The whole figure droops, the hat flops, a tear runs down.
    CharacterPose p;
    const double droop = hold(t, 0.0, 0.6, 1.6, 2.0);
    p.bodyY = 5 * droop;
    p.squash = 1 - 0.07 * droop;
    p.headY = 6 * droop;
    p.headTilt = -8 * droop;
    p.hatTilt = -22 * droop;
    p.leftArm = 10 - 8 * droop;
    p.rightArm = 10 - 8 * droop;
    p.lookY = 0.7 * droop;
    p.brows = -droop;
    p.eyes = droop > 0.3 ? Eyes::Sad : Eyes::Open;
    p.mouth = droop > 0.3 ? Mouth::Frown : Mouth::Flat;
    p.tear = phase(t, 0.5, 1.6);
    return p;
}

CharacterPose pleased(double t)
{
    // Two contented nods with closed, smiling eyes.
    CharacterPose p;
    const double nod = bump(t, 0.1, 0.5) + bump(t, 0.55, 0.95);
    p.headY = 6 * nod;
    p.headTilt = 3 * nod;
    p.bodyY = 1.5 * nod;
    p.leftArm = 10 + 25 * hold(t, 0, 0.2, 1.0, 1.3);
    p.rightArm = p.leftArm;
    p.eyes = Eyes::Happy;
    p.mouth = Mouth::Grin;
    p.brows = 0.4;
    return p;
}

CharacterPose suggest(double t)
{
    // A finger goes up and a light bulb lights over the hat.
    CharacterPose p;
    const double idea = hold(t, 0.15, 0.45, 1.4, 1.7);
    p.leftArm = 10 + 150 * idea;
    p.headTilt = -6 * idea;
    p.lookX = -0.5 * idea;
    p.lookY = -0.6 * idea;
    p.brows = idea;
    p.eyes = idea > 0.3 ? Eyes::Wide : Eyes::Open;
    p.mouth = t < 0.6 ? Mouth::Oh : Mouth::Grin;
    p.bulb = phase(t, 0.3, 1.7);
    return p;
}

CharacterPose process(double t)
{
    // Hand on the chin, eyes up, thought bubbles rising, a slow sway.
    CharacterPose p;
    const double think = hold(t, 0.0, 0.3, 2.1, 2.4);
    p.rightArm = 10 + 95 * think;
    p.headTilt = (7 + 3 * wave(t, 0.8)) * think;
    p.lean = 2 * wave(t, 0.8) * think;
    p.lookX = 0.6 * think;
    p.lookY = -0.8 * think;
    p.brows = 0.3 * think;
    p.mouth = Mouth::Flat;
    p.thought = phase(t, 0.2, 2.3);
    return p;
}

CharacterPose decline(double t)
{
    // A plain "no": the head shakes wide from side to side, eyes and hat
    // turning with it, while both hands stay low, opened a little and still,
    // so that nothing reads as a wave; a frown throughout.
    CharacterPose p;
    const double no = hold(t, 0.0, 0.15, 1.15, 1.4);
    const double shake = wave(t - 0.1, 2.5) * no;
    p.headX = 12 * shake;
    p.headTilt = 7 * shake;
    p.lookX = shake;
    p.hatTilt = -6 * shake;
    p.leftArm = 10 + 22 * no;
    p.rightArm = 10 + 22 * no;
    p.brows = -0.7 * no;
    p.mouth = no > 0.3 ? Mouth::Frown : Mouth::Flat;
    return p;
}

CharacterPose surprised(double t)
{
    // A start and a jump, arms flung up, eyes wide, an exclamation mark.
    CharacterPose p;
    const double crouch = bump(t, 0.0, 0.2);
    const double jump = bump(t, 0.15, 0.6);
    p.squash = 1 - 0.1 * crouch + 0.06 * jump;
    p.bodyY = 4 * crouch - 20 * jump;
    const double arms = hold(t, 0.1, 0.25, 0.8, 1.0);
    p.leftArm = 10 + 125 * arms;
    p.rightArm = 10 + 125 * arms;
    p.hatTilt = 10 * jump;
    p.brows = 1;
    p.eyes = Eyes::Wide;
    p.mouth = Mouth::Oh;
    p.exclamation = phase(t, 0.1, 1.0);
    return p;
}

CharacterPose congratulate(double t)
{
    // Waves the wand in a circle, and stars fly from it; a little hop.
    CharacterPose p;
    const double joy = hold(t, 0.0, 0.25, 1.5, 1.8);
    p.rightArm = 10 + (120 + 25 * wave(t, 1.6)) * joy;
    p.leftArm = 10 + 35 * joy;
    p.bodyY = -5 * std::abs(wave(t, 1.6)) * joy;
    p.headTilt = 6 * wave(t, 1.6) * joy;
    p.eyes = Eyes::Happy;
    p.mouth = Mouth::Grin;
    p.brows = 0.6;
    p.wandStars = phase(t, 0.2, 1.8);
    return p;
}

CharacterPose congratulateTwice(double t)
{
    // Both arms up, jumping for joy under falling confetti.
    CharacterPose p;
    const double joy = hold(t, 0.0, 0.2, 1.7, 2.0);
    p.leftArm = 10 + 130 * joy + 10 * wave(t, 2.5) * joy;
    p.rightArm = 10 + 130 * joy - 10 * wave(t, 2.5) * joy;
    const double hops = bump(t, 0.2, 0.6) + bump(t, 0.7, 1.1) + bump(t, 1.2, 1.6);
    p.bodyY = -14 * hops;
    p.squash = 1 + 0.05 * hops;
    p.lean = 4 * wave(t, 1.25) * joy;
    p.eyes = Eyes::Happy;
    p.mouth = Mouth::Open;
    p.brows = 1;
    p.confetti = phase(t, 0.1, 2.0);
    return p;
}

CharacterPose announce(double t)
{
    // Stands tall, wand raised high, and calls out: rings of sound spread.
    CharacterPose p;
    const double call = hold(t, 0.0, 0.3, 1.5, 1.8);
    p.squash = 1 + 0.05 * call;
    p.bodyY = -3 * call;
    p.rightArm = 10 + 160 * call;
    p.leftArm = 10 + 70 * call;
    p.headTilt = -4 * call;
    p.brows = 0.8 * call;
    p.mouth = call > 0.3 ? Mouth::Open : Mouth::Smile;
    p.soundRings = phase(t, 0.3, 1.6);
    return p;
}

CharacterPose idleFidget(double t)
{
    // Looks to one side, then the other, straightens the hat and blinks.
    CharacterPose p;
    p.lookX = -0.9 * hold(t, 0.05, 0.2, 0.4, 0.55) + 0.9 * hold(t, 0.5, 0.65, 0.8, 0.95);
    p.headX = -2 * hold(t, 0.05, 0.2, 0.4, 0.55) + 2 * hold(t, 0.5, 0.65, 0.8, 0.95);
    const double hat = hold(t, 0.85, 1.0, 1.05, 1.2);
    p.leftArm = 10 + 140 * hat;
    p.hatTilt = 8 * hat;
    if (t > 1.1 && t < 1.22)
        p.eyes = Eyes::Closed;
    return p;
}

struct Animation
{
    QLatin1String name;
    int length;
    CharacterPose (*pose)(double);
};

// In the order names() gives them.
const std::array<Animation, 12> &animations()
{
    static const std::array<Animation, 12> table{{
        {QLatin1String("Greet"), 2000, greet},
        {QLatin1String("Wave"), 1700, waveHand},
        {QLatin1String("Sad"), 2000, sad},
        {QLatin1String("Pleased"), 1300, pleased},
        {QLatin1String("Suggest"), 1700, suggest},
        {QLatin1String("Process"), 2400, process},
        {QLatin1String("Decline"), 1400, decline},
        {QLatin1String("Surprised"), 1000, surprised},
        {QLatin1String("Congratulate"), 1800, congratulate},
        {QLatin1String("Congratulate_2"), 2000, congratulateTwice},
        {QLatin1String("Announce"), 1800, announce},
        {QLatin1String("Idle1_1"), 1250, idleFidget},
    }};
    return table;
}

// The animation of a name, compared exactly; null for a name it does not know.
const Animation *find(const QString &name)
{
    const auto &table = animations();
    const auto found = std::find_if(table.begin(), table.end(),
                                    [&name](const Animation &animation) { return animation.name == name; });
    return found == table.end() ? nullptr : &*found;
}

} // namespace

const QStringList &names()
{
    static const QStringList list = [] {
        QStringList all;
        for (const Animation &animation : animations())
            all << animation.name;
        return all;
    }();
    return list;
}

int length(const QString &name)
{
    const Animation *animation = find(name);
    return animation ? animation->length : -1;
}

CharacterPose pose(const QString &name, int ms)
{
    const Animation *animation = find(name);
    if (!animation)
        return rest(ms);
    return animation->pose(std::clamp(ms, 0, animation->length) / 1000.0);
}

CharacterPose rest(int ms)
{
    // Every wave fits the loop a whole number of times, so the loop has no seam.
    const int step = (ms % RestLoop + RestLoop) % RestLoop / RestStep * RestStep;
    const double t = step / 1000.0;
    CharacterPose p;
    p.squash = 1 + 0.015 * wave(t, 0.4);
    p.bodyY = -0.6 * wave(t, 0.4);
    p.headY = -0.8 * wave(t, 0.4);
    p.hatTilt = 2 * wave(t, 0.2);
    // One step with the eyes closed in every half of the loop.
    if ((step + RestStep) % (RestLoop / 2) == 0)
        p.eyes = Eyes::Closed;
    return p;
}

CharacterPose talk(int ms)
{
    const double t = ms / 1000.0;
    CharacterPose p = rest(ms);
    // Syllable-like mouth movement from two waves that do not repeat quickly.
    p.mouthOpen = std::clamp(0.55 + 0.45 * wave(t, 4.1) * wave(t, 1.3 + 0.2 * wave(t, 0.5)), 0.0, 1.0);
    p.mouth = Mouth::Open;
    p.headTilt = 3 * wave(t, 0.9);
    p.leftArm = 10 + 30 + 15 * wave(t, 0.7);
    p.brows = 0.3 + 0.3 * wave(t, 0.6);
    return p;
}

CharacterPose appear(CharacterPose pose, double progress)
{
    // Grows out of a puff of sparkles with a small overshoot.
    const double x = std::clamp(progress, 0.0, 1.0);
    pose.scale = x < 0.75 ? 1.12 * ramp(x, 0, 0.75) : 1.12 - 0.12 * ramp(x, 0.75, 1.0);
    pose.sparkles = x >= 1 ? 0 : std::max(0.001, x);
    pose.eyes = x > 0.6 ? pose.eyes : Eyes::Closed;
    return pose;
}

CharacterPose vanish(CharacterPose pose, double progress)
{
    // Waves goodbye with the hat and shrinks into sparkles.
    const double x = std::clamp(progress, 0.0, 1.0);
    pose.scale = 1 - ramp(x, 0.2, 1.0);
    pose.hatTilt += 15 * bump(x, 0.0, 0.5);
    pose.sparkles = x >= 1 ? 0 : std::max(0.001, x);
    pose.eyes = Eyes::Happy;
    return pose;
}

} // namespace characteranimations
