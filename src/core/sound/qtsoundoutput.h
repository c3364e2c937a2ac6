#pragma once

#include "core/services.h"
#include "core/sound/soundmixer.h"

#include <QDateTime>
#include <QHash>
#include <QObject>

class ClipPlayer;

// Plays sound files through the system's audio output, one at a time: a new
// sound ends the one playing, and a repeating sound goes on until another
// starts. A missing or unplayable file, or a machine without a sound device,
// gives silence. Each file is read once and kept ready in memory; it is read
// again only when it has changed on disk.
class QtSoundOutput final : public QObject, public SoundOutput
{
    Q_OBJECT

public:
    explicit QtSoundOutput(QObject *parent = nullptr);

    void play(const QString &path, bool repeat) override;
    void stop() override;

private:
    struct KeptFile
    {
        QDateTime modified;
        qint64 size = -1;
        MixSamples samples;
    };

    MixSamples samplesOf(const QString &path);

    ClipPlayer *m_player;
    QHash<QString, KeptFile> m_files;
};
