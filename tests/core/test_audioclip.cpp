/*
 * Builds small WAV files in memory and checks that parseWave and readWave turn them into an
 * AudioClip with the right format and sample bytes, or into an empty clip. The helpers nest: le16
 * and le32 write numbers, chunk wraps a body with its id and size, formatChunk or extensibleChunk
 * makes the header, and wave wraps the chunks in a RIFF file. Empty clips stand for any file that
 * is not plain 8-bit, 16-bit or float PCM. The test also reads the sound files shipped with the
 * program and feeds clips to a ClipPlayer that may have no sound device.
 */
#include "core/sound/audioclip.h"
#include "core/sound/clipplayer.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

// WAV header numbers are little-endian, so le16(0x0102) gives the bytes 02 01 whatever the host's
// byte order.
QByteArray le16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray chunk(const QByteArray &id, const QByteArray &body)
{
    // The size field counts only the body, and an odd body gets one zero pad byte: "LIST" with
    // "abc" is 4 + 4 + 3 + 1 = 12 bytes, so a reader must skip the pad to find the next chunk.
    QByteArray bytes = id + le32(quint32(body.size())) + body;
    if (body.size() % 2)
        bytes += '\0';
    return bytes;
}

QByteArray formatChunk(quint16 tag, quint16 channels, quint32 rate, quint16 bits)
{
    // Bytes per frame are channels × bits / 8, so 8-bit stereo at 8000 Hz gives a frame of 2 and a
    // byte rate of 16000; for 4-bit ADPCM the division rounds the frame down to 0.
    const quint16 frame = quint16(channels * bits / 8);
    return chunk("fmt ", le16(tag) + le16(channels) + le32(rate) + le32(rate * frame) + le16(frame) + le16(bits));
}

// The extensible header: its sub-format's first two bytes name the real format.
QByteArray extensibleChunk(quint16 tag, quint16 bits)
{
    const quint16 frame = quint16(bits / 8);
    // The extension size of 22 counts the bytes after it: 2 + 4 + 2 + 14.
    const QByteArray extension = le16(22) + le16(bits) + le32(4) + le16(tag) + QByteArray(14, '\x01');
    return chunk("fmt ", le16(0xFFFE) + le16(1) + le32(22050) + le32(22050 * frame) + le16(frame)
                             + le16(bits) + extension);
}

QByteArray wave(const QByteArray &chunks)
{
    // The RIFF size counts the "WAVE" tag (4 bytes) plus every chunk after it.
    return "RIFF" + le32(quint32(chunks.size() + 4)) + "WAVE" + chunks;
}

} // namespace

// Sound files are read into memory; anything that is not plain PCM is silence.
class TestAudioClip : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void shippedCues();
    void missingFileIsSilence();
    void playerWithoutSoundServerStaysSilent();
};

void TestAudioClip::parse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("sampleFormat"); // QAudioFormat::Unknown: an empty clip
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("sampleBytes");

    // Eight sample bytes divide into whole frames for every accepted format, so those rows expect
    // all 8 back.
    const QByteArray samples(8, '\x10');
    QTest::addRow("16-bit mono") << wave(formatChunk(1, 1, 44100, 16) + chunk("data", samples))
                                 << int(QAudioFormat::Int16) << 1 << 44100 << 8;
    QTest::addRow("8-bit stereo") << wave(formatChunk(1, 2, 8000, 8) + chunk("data", samples))
                                  << int(QAudioFormat::UInt8) << 2 << 8000 << 8;
    QTest::addRow("32-bit float") << wave(formatChunk(3, 1, 48000, 32) + chunk("data", samples))
                                  << int(QAudioFormat::Float) << 1 << 48000 << 8;
    QTest::addRow("extensible 16-bit") << wave(extensibleChunk(1, 16) + chunk("data", samples))
                                       << int(QAudioFormat::Int16) << 1 << 22050 << 8;
    QTest::addRow("odd chunk before the format is skipped with its pad byte")
        << wave(chunk("LIST", "abc") + formatChunk(1, 1, 44100, 16) + chunk("data", samples))
        << int(QAudioFormat::Int16) << 1 << 44100 << 8;
    // The data chunk claims 100 bytes but holds 10; 16-bit stereo frames are 4 bytes, so only 2
    // whole frames (8 bytes) are kept.
    QTest::addRow("data cut short keeps whole frames")
        << wave(formatChunk(1, 2, 44100, 16) + "data" + le32(100) + QByteArray(10, '\x10'))
        << int(QAudioFormat::Int16) << 2 << 44100 << 8;
    QTest::addRow("compressed (ADPCM)") << wave(formatChunk(2, 1, 44100, 4) + chunk("data", samples))
                                        << int(QAudioFormat::Unknown) << 0 << 0 << 0;
    // 24-bit PCM is rejected even though its tag is plain PCM and its 6 bytes are two whole
    // frames.
    QTest::addRow("24-bit") << wave(formatChunk(1, 1, 44100, 24) + chunk("data", QByteArray(6, '\x10')))
                            << int(QAudioFormat::Unknown) << 0 << 0 << 0;
    QTest::addRow("no data") << wave(formatChunk(1, 1, 44100, 16)) << int(QAudioFormat::Unknown) << 0 << 0
                             << 0;
    QTest::addRow("no format") << wave(chunk("data", samples)) << int(QAudioFormat::Unknown) << 0 << 0 << 0;
    QTest::addRow("not a WAV file") << QByteArray("ID3\x03 an mp3 file") << int(QAudioFormat::Unknown) << 0
                                    << 0 << 0;
    QTest::addRow("empty") << QByteArray() << int(QAudioFormat::Unknown) << 0 << 0 << 0;
}

void TestAudioClip::parse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, sampleFormat);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(int, sampleBytes);

    const AudioClip clip = parseWave(bytes);
    // An Unknown sample format in the row means only emptiness is checked, since an empty clip has
    // no meaningful format fields.
    if (sampleFormat == QAudioFormat::Unknown) {
        QVERIFY(clip.isEmpty());
        return;
    }
    QVERIFY(!clip.isEmpty());
    QCOMPARE(int(clip.format.sampleFormat()), sampleFormat);
    QCOMPARE(clip.format.channelCount(), channels);
    QCOMPARE(clip.format.sampleRate(), rate);
    QCOMPARE(clip.samples.size(), sampleBytes);
}

void TestAudioClip::shippedCues()
{
    // Every sound the build makes can be played.
    for (const QString &file : {u"Click.wav"_s, u"Right.wav"_s, u"Wrong.wav"_s, u"train.wav"_s,
                                u"silent.wav"_s, u"gunshot.WAV"_s, u"beep.wav"_s}) {
        const AudioClip clip = readWave(QStringLiteral(TOLVAMO_PROGRAM_DIR "/sounds/") + file);
        QVERIFY2(!clip.isEmpty(), qPrintable(file));
        // durationForBytes returns microseconds, so each shipped sound must last at least 40 ms.
        QVERIFY2(clip.format.durationForBytes(qint32(clip.samples.size())) >= 40000, qPrintable(file));
    }
}

void TestAudioClip::missingFileIsSilence()
{
    QTemporaryDir dir;
    QVERIFY(readWave(dir.filePath(u"nothing.wav"_s)).isEmpty());
    // A path that names a directory reads as silence just like a missing file.
    QVERIFY(readWave(dir.path()).isEmpty());
}

void TestAudioClip::playerWithoutSoundServerStaysSilent()
{
    // Here there may be no sound device at all: playing and stopping must not fail.
    ClipPlayer player;
    player.play(readWave(QStringLiteral(TOLVAMO_PROGRAM_DIR "/sounds/Click.wav")));
    // An empty clip and a looping clip (the true flag) are played over one another; the short wait
    // lets the event loop run before stopping twice in a row.
    player.play(AudioClip{});
    player.play(readWave(QStringLiteral(TOLVAMO_PROGRAM_DIR "/sounds/train.wav")), true);
    QTest::qWait(50);
    player.stop();
    player.stop();
}

QTEST_GUILESS_MAIN(TestAudioClip)
#include "test_audioclip.moc"
