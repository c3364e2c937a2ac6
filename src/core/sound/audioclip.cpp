#include "core/sound/audioclip.h"

#include <QFile>

namespace {

constexpr quint16 FormatPcm = 1;
constexpr quint16 FormatFloat = 3;
constexpr quint16 FormatExtensible = 0xFFFE;

// Little-endian numbers of a wave header, byte by byte: the caller has
// checked that they lie inside the file.
quint16 word16(const QByteArray &bytes, qsizetype at)
{
    return quint16(quint8(bytes.at(at)) | quint8(bytes.at(at + 1)) << 8);
}

quint32 word32(const QByteArray &bytes, qsizetype at)
{
    return quint32(word16(bytes, at)) | quint32(word16(bytes, at + 2)) << 16;
}

QAudioFormat::SampleFormat sampleFormat(quint16 tag, quint16 bits)
{
    if (tag == FormatFloat)
        return bits == 32 ? QAudioFormat::Float : QAudioFormat::Unknown;
    switch (bits) {
    case 8:
        return QAudioFormat::UInt8;
    case 16:
        return QAudioFormat::Int16;
    case 32:
        return QAudioFormat::Int32;
    default:
        return QAudioFormat::Unknown;
    }
}

} // namespace

AudioClip parseWave(const QByteArray &bytes)
{
    AudioClip clip;
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return clip;
    QAudioFormat format;
    QByteArray samples;
    // Chunks follow one another, each padded to an even length.
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = word32(bytes, at + 4);
        const qsizetype body = at + 8;
        const qsizetype available = std::min<qsizetype>(size, bytes.size() - body);
        if (id == "fmt " && available >= 16) {
            quint16 tag = word16(bytes, body);
            const quint16 channels = word16(bytes, body + 2);
            const quint32 rate = word32(bytes, body + 4);
            const quint16 bits = word16(bytes, body + 14);
            // The extensible header names the real format in its sub-format's first two bytes.
            if (tag == FormatExtensible && available >= 26)
                tag = word16(bytes, body + 24);
            if (tag != FormatPcm && tag != FormatFloat)
                return clip;
            format.setSampleFormat(sampleFormat(tag, bits));
            format.setChannelCount(channels);
            format.setSampleRate(int(rate));
        } else if (id == "data") {
            samples = bytes.mid(body, available);
        }
        at = body + size + (size & 1);
    }
    if (!format.isValid() || samples.isEmpty())
        return clip;
    // A cut-off file keeps its whole frames only.
    samples.truncate(samples.size() - samples.size() % format.bytesPerFrame());
    clip.format = format;
    clip.samples = samples;
    return clip;
}

AudioClip readWave(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parseWave(file.readAll());
}
