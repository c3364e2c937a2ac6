#include "core/sound/qtsoundoutput.h"

#include "core/sound/audioclip.h"
#include "core/sound/clipplayer.h"

#include <QFileInfo>

QtSoundOutput::QtSoundOutput(QObject *parent) : QObject(parent), m_player(new ClipPlayer(this)) {}

void QtSoundOutput::play(const QString &path, bool repeat)
{
    // A file missing or unreadable now stops the sound before and plays nothing.
    m_player->play(samplesOf(path), repeat);
}

void QtSoundOutput::stop()
{
    m_player->stop();
}

MixSamples QtSoundOutput::samplesOf(const QString &path)
{
    // Only the file's entry is looked at on each play: reading and decoding
    // happen once per file (and again after it has changed).
    const QFileInfo file(path);
    if (!file.isFile()) {
        m_files.remove(path);
        return {};
    }
    KeptFile &kept = m_files[path];
    const QDateTime modified = file.lastModified();
    if (kept.size != file.size() || kept.modified != modified) {
        kept.samples = mixSamples(readWave(path));
        kept.size = file.size();
        kept.modified = modified;
    }
    return kept.samples;
}
