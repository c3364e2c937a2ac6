#pragma once

#include <QString>

struct Services;

// The sound files beside the program, in its "sounds" folder.
namespace sounds {

inline const QString ClickFile = QStringLiteral("Click.wav");
inline const QString RightFile = QStringLiteral("Right.wav");
inline const QString WrongFile = QStringLiteral("Wrong.wav");
inline const QString TrainFile = QStringLiteral("train.wav");
inline const QString SilentFile = QStringLiteral("silent.wav");
// The train game's gunshot plays beside the cues, through its own output.
inline const QString GunshotFile = QStringLiteral("gunshot.WAV");
// The typing drill's beep (each second of its countdown), beside the cues too.
inline const QString BeepFile = QStringLiteral("beep.wav");

// The full path of a file in the program's sounds folder.
QString path(const QString &file);

} // namespace sounds

// The five sound cues.
enum class Cue { Click, Right, Wrong, Train, Silent };

// Plays a cue through the cue output and returns at once; Train repeats
// until another cue starts.
void PlayCue(Services &services, Cue cue);

// Plays one of the five cues by name ("Click", "Right", "Wrong", "Train",
// "Silent", compared exactly) through the cue output and returns at once;
// "Train" repeats until another cue starts. Any other name plays nothing.
void PlayCue(Services &services, const QString &name);
