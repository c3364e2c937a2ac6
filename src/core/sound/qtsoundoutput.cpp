#include "core/sound/qtsoundoutput.h"

#include "core/sound/audioclip.h"
#include "core/sound/clipplayer.h"

QtSoundOutput::QtSoundOutput(QObject *parent) : QObject(parent), m_player(new ClipPlayer(this)) {}

void QtSoundOutput::play(const QString &path, bool repeat)
{
    // The file is read at each play (the cues are small): a file missing or
    // unreadable now stops the sound before and plays nothing.
    m_player->play(readWave(path), repeat);
}

void QtSoundOutput::stop()
{
    m_player->stop();
}
