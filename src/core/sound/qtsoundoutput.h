#pragma once

#include "core/services.h"

#include <QObject>

class ClipPlayer;

// Plays sound files through the system's audio output, one at a time: a new
// sound ends the one playing, and a repeating sound goes on until another
// starts. A missing or unplayable file, or a machine without a sound device,
// gives silence.
class QtSoundOutput final : public QObject, public SoundOutput
{
    Q_OBJECT

public:
    explicit QtSoundOutput(QObject *parent = nullptr);

    void play(const QString &path, bool repeat) override;
    void stop() override;

private:
    ClipPlayer *m_player;
};
