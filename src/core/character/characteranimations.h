#pragma once

#include "core/character/characterpose.h"

#include <QString>
#include <QStringList>

// The built-in character's motions: each named animation is a pose for every
// moment of its run, so the character can be drawn at any time step.
namespace characteranimations {

// The twelve animations a window can ask for.
const QStringList &names();

// Length of a named animation in milliseconds; -1 for a name it does not know.
int length(const QString &name);

// The pose `ms` milliseconds into a named animation (the resting pose for an unknown name).
CharacterPose pose(const QString &name, int ms);

// The character moves in steps of this many milliseconds, so that each
// animation has a finite set of poses, each drawn once and then reused.
inline constexpr int FrameStep = 40;
// At rest it moves slowly, in longer steps, through a loop of poses that
// repeats after RestLoop.
inline constexpr int RestStep = 250;
inline constexpr int RestLoop = 10000;

// Breathing and blinking while nothing else runs; loops for ever.
CharacterPose rest(int ms);

// Talking: the mouth moves and the head and hands go with the words.
CharacterPose talk(int ms);

// The show and hide motions laid over any pose; `progress` runs 0 .. 1.
inline constexpr int ShowLength = 650;
inline constexpr int HideLength = 550;
CharacterPose appear(CharacterPose pose, double progress);
CharacterPose vanish(CharacterPose pose, double progress);

} // namespace characteranimations
