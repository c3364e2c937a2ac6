#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QString>

// A sound held in memory: raw samples and their format. An empty clip (no
// samples or no valid format) is silence.
struct AudioClip
{
    QAudioFormat format;
    QByteArray samples;

    bool isEmpty() const { return samples.isEmpty() || !format.isValid(); }
};

// Reads a WAV file of integer (8, 16 or 32 bits) or 32-bit float PCM; an
// empty clip when the file is missing or is not such a file.
AudioClip readWave(const QString &path);
// The same, from the bytes of a WAV file.
AudioClip parseWave(const QByteArray &bytes);
