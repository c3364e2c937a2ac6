#pragma once

#include <QHashFunctions>

// One moment of the built-in character: how its body, arms and face are set
// and which small signs (sparkles, a light bulb, a thought) float around it.
// Angles are in degrees, offsets in pixels of the character's own picture.
struct CharacterPose
{
    enum class Eyes { Open, Closed, Happy, Sad, Wide };
    enum class Mouth { Smile, Grin, Open, Oh, Flat, Frown };

    double scale = 1.0;     // grows from 0 when shown, shrinks to 0 when hidden
    double bodyX = 0, bodyY = 0;
    double squash = 1.0;    // below 1 crouches, above 1 stretches
    double lean = 0;        // the whole figure, clockwise
    double headX = 0, headY = 0;
    double headTilt = 0;
    double hatTilt = 0;     // the hat's tip, on top of the head's tilt
    double leftArm = 10;    // 0 hangs down, 90 points sideways, 170 points up
    double rightArm = 10;
    double lookX = 0, lookY = 0; // pupils, -1 .. 1
    double brows = 0;       // -1 sad, 1 raised
    Eyes eyes = Eyes::Open;
    Mouth mouth = Mouth::Smile;
    double mouthOpen = 0;   // 0 .. 1 while talking

    // Signs around the figure, each with its phase 0 .. 1 (0: not shown).
    double sparkles = 0;    // stars around the figure (show, hide)
    double wandStars = 0;   // stars from the wand
    double confetti = 0;
    double bulb = 0;
    double thought = 0;
    double exclamation = 0;
    double soundRings = 0;
    double tear = 0;

    bool operator==(const CharacterPose &) const = default;
};

// For keeping drawn poses: equal poses give equal pictures.
inline size_t qHash(const CharacterPose &p, size_t seed = 0)
{
    return qHashMulti(seed, p.scale, p.bodyX, p.bodyY, p.squash, p.lean, p.headX, p.headY, p.headTilt, p.hatTilt,
                      p.leftArm, p.rightArm, p.lookX, p.lookY, p.brows, int(p.eyes), int(p.mouth), p.mouthOpen,
                      p.sparkles, p.wandStars, p.confetti, p.bulb, p.thought, p.exclamation, p.soundRings, p.tear);
}
