// The mixer behind the program's one sound stream: clips made ready for it,
// channels that play one clip at a time, the stream in the output's format,
// and the rest of the output once all is quiet.
#include "core/sound/soundmixer.h"

#include <QTest>

#include <cstring>

namespace {

// A clip of 16-bit samples in the given format.
AudioClip clip16(const QVector<qint16> &samples, int rate = SoundMixer::Rate, int channels = 1)
{
    AudioClip clip;
    clip.format.setSampleRate(rate);
    clip.format.setChannelCount(channels);
    clip.format.setSampleFormat(QAudioFormat::Int16);
    clip.samples = QByteArray(reinterpret_cast<const char *>(samples.constData()), samples.size() * 2);
    return clip;
}

// `count` samples of one value, ready for mixing.
MixSamples constant(float value, int count)
{
    return std::make_shared<const std::vector<float>>(size_t(count), value);
}

QAudioFormat outputFormat(QAudioFormat::SampleFormat sampleFormat = QAudioFormat::Float, int channels = 1)
{
    QAudioFormat format;
    format.setSampleRate(SoundMixer::Rate);
    format.setChannelCount(channels);
    format.setSampleFormat(sampleFormat);
    return format;
}

// The next frames of the stream, as floats (the output format is mono float).
QVector<float> next(SoundMixer &mixer, int frames)
{
    QVector<float> values(frames);
    const qsizetype rendered = mixer.render(reinterpret_cast<char *>(values.data()), frames);
    values.resize(rendered);
    return values;
}

} // namespace

class TestSoundMixer : public QObject
{
    Q_OBJECT

private slots:
    void mixSamplesOfClips_data();
    void mixSamplesOfClips();
    void clipPlaysOnceThenSilence();
    void repeatingClipWraps();
    void newClipEndsTheOneBeforeWithAFade();
    void channelsSoundTogether();
    void stopAndRemovedChannel();
    void outputFormats_data();
    void outputFormats();
    void nothingBeforeTheFormat();
    void restsWhenQuietAndWakesForASound();
};

void TestSoundMixer::mixSamplesOfClips_data()
{
    QTest::addColumn<AudioClip>("clip");
    QTest::addColumn<QVector<float>>("expected");

    QTest::addRow("mono at the mixing rate") << clip16({16384, -16384, 0}) << QVector<float>{0.5f, -0.5f, 0.0f};
    QTest::addRow("stereo averaged") << clip16({16384, 0, -16384, -16384}, SoundMixer::Rate, 2)
                                     << QVector<float>{0.25f, -0.5f};
    // The voice comes at half the rate: every second sample lies halfway.
    QTest::addRow("half the rate, straight lines between") << clip16({0, 16384, 0}, SoundMixer::Rate / 2)
                                                           << QVector<float>{0.0f, 0.25f, 0.5f, 0.25f, 0.0f};
    QTest::addRow("empty clip") << AudioClip{} << QVector<float>{};
}

void TestSoundMixer::mixSamplesOfClips()
{
    QFETCH(AudioClip, clip);
    QFETCH(QVector<float>, expected);

    const MixSamples samples = mixSamples(clip);
    if (expected.isEmpty()) {
        QVERIFY(!samples);
        return;
    }
    QVERIFY(samples);
    QCOMPARE(int(samples->size()), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(qAbs((*samples)[size_t(i)] - expected[i]) < 1e-3f, qPrintable(QString::number(i)));
}

void TestSoundMixer::clipPlaysOnceThenSilence()
{
    SoundMixer mixer;
    mixer.setOutputFormat(outputFormat());
    const int channel = mixer.addChannel();
    QVERIFY(!mixer.play(channel, constant(0.5f, 3), false));
    QCOMPARE(next(mixer, 5), (QVector<float>{0.5f, 0.5f, 0.5f, 0.0f, 0.0f}));
    QCOMPARE(next(mixer, 2), (QVector<float>{0.0f, 0.0f}));
}

void TestSoundMixer::repeatingClipWraps()
{
    SoundMixer mixer;
    mixer.setOutputFormat(outputFormat());
    const int channel = mixer.addChannel();
    mixer.play(channel, std::make_shared<const std::vector<float>>(std::vector<float>{0.1f, 0.2f}), true);
    QCOMPARE(next(mixer, 3), (QVector<float>{0.1f, 0.2f, 0.1f}));
    QCOMPARE(next(mixer, 3), (QVector<float>{0.2f, 0.1f, 0.2f}));
    QCOMPARE(mixer.quietFrames(), qint64(0));
}

void TestSoundMixer::newClipEndsTheOneBeforeWithAFade()
{
    SoundMixer mixer;
    mixer.setOutputFormat(outputFormat());
    const int channel = mixer.addChannel();
    mixer.play(channel, constant(0.5f, 100000), true);
    next(mixer, 10);
    mixer.play(channel, constant(0.25f, 100000), false);
    const QVector<float> values = next(mixer, 2000);
    // The train's loop does not stop dead: it fades out under the new sound
    // within a few milliseconds, and only the new sound is left.
    QVERIFY(values.first() > 0.7f);
    for (int i = 1; i < values.size(); ++i)
        QVERIFY2(values[i] <= values[i - 1] + 1e-6f, qPrintable(QString::number(i)));
    QCOMPARE(values.last(), 0.25f);
    QCOMPARE(values[SoundMixer::Rate / 100], 0.25f);
}

void TestSoundMixer::channelsSoundTogether()
{
    SoundMixer mixer;
    mixer.setOutputFormat(outputFormat());
    const int cues = mixer.addChannel();
    const int voice = mixer.addChannel();
    mixer.play(cues, constant(0.5f, 2), false);
    mixer.play(voice, constant(0.25f, 3), false);
    QCOMPARE(next(mixer, 4), (QVector<float>{0.75f, 0.75f, 0.25f, 0.0f}));
    // Loud sounds together are clipped at full scale, never wrapped round.
    mixer.play(cues, constant(0.75f, 1), false);
    mixer.play(voice, constant(0.75f, 1), false);
    QCOMPARE(next(mixer, 1), QVector<float>{1.0f});
}

void TestSoundMixer::stopAndRemovedChannel()
{
    SoundMixer mixer;
    mixer.setOutputFormat(outputFormat());
    const int channel = mixer.addChannel();
    mixer.play(channel, constant(0.5f, 100000), true);
    mixer.stop(channel);
    const QVector<float> values = next(mixer, 1000);
    QCOMPARE(values.last(), 0.0f);

    mixer.play(channel, constant(0.5f, 100000), true);
    mixer.removeChannel(channel);
    QCOMPARE(next(mixer, 2), (QVector<float>{0.0f, 0.0f}));
    // A player whose channel is gone plays nothing.
    QVERIFY(!mixer.play(channel, constant(0.5f, 10), false));
    QCOMPARE(next(mixer, 1), QVector<float>{0.0f});
}

void TestSoundMixer::outputFormats_data()
{
    QTest::addColumn<int>("sampleFormat");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QByteArray>("expected"); // half scale, then silence

    const auto bytes = [](std::initializer_list<int> values) {
        QByteArray result;
        for (int v : values)
            result += char(v);
        return result;
    };
    QTest::addRow("16-bit mono") << int(QAudioFormat::Int16) << 1 << bytes({0x00, 0x40, 0x00, 0x00});
    QTest::addRow("16-bit stereo, the same in both")
        << int(QAudioFormat::Int16) << 2 << bytes({0x00, 0x40, 0x00, 0x40, 0x00, 0x00, 0x00, 0x00});
    QTest::addRow("8-bit: silence in the middle") << int(QAudioFormat::UInt8) << 1 << bytes({0xC0, 0x80});
    QTest::addRow("32-bit") << int(QAudioFormat::Int32) << 1
                            << bytes({0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x00});
}

void TestSoundMixer::outputFormats()
{
    QFETCH(int, sampleFormat);
    QFETCH(int, channels);
    QFETCH(QByteArray, expected);

    SoundMixer mixer;
    mixer.setOutputFormat(outputFormat(QAudioFormat::SampleFormat(sampleFormat), channels));
    const int channel = mixer.addChannel();
    mixer.play(channel, constant(16384.0f / 32767.0f, 1), false);
    QByteArray data(expected.size(), '\x55');
    QCOMPARE(mixer.render(data.data(), 2), qsizetype(2));
    // 32-bit full scale is 2^31 - 1: half of it rounds a little below 0x40000000.
    if (sampleFormat == QAudioFormat::Int32) {
        qint32 first = 0;
        std::memcpy(&first, data.constData(), 4);
        QVERIFY(qAbs(first - 0x40000000) < 0x10000);
        QCOMPARE(data.mid(4), expected.mid(4));
        return;
    }
    QCOMPARE(data, expected);
}

void TestSoundMixer::nothingBeforeTheFormat()
{
    SoundMixer mixer;
    const int channel = mixer.addChannel();
    mixer.play(channel, constant(0.5f, 10), false);
    char data[16];
    QCOMPARE(mixer.render(data, 4), qsizetype(0));
}

void TestSoundMixer::restsWhenQuietAndWakesForASound()
{
    SoundMixer mixer;
    mixer.setOutputFormat(outputFormat());
    const int channel = mixer.addChannel();
    mixer.play(channel, constant(0.5f, 100), false);
    next(mixer, 100);
    QVERIFY(!mixer.restIfQuiet(1000));
    next(mixer, 600);
    QCOMPARE(mixer.quietFrames(), qint64(600));
    QVERIFY(!mixer.restIfQuiet(1000));
    next(mixer, 400);
    QVERIFY(mixer.restIfQuiet(1000));
    // The first sound after the rest wakes the output, once; ending a sound does not.
    mixer.stop(channel);
    QVERIFY(mixer.play(channel, constant(0.5f, 10), false));
    QVERIFY(!mixer.play(channel, constant(0.5f, 10), false));
    QCOMPARE(mixer.quietFrames(), qint64(0));
    // An output that stopped by itself (its server went away) is woken the same way.
    mixer.setResting();
    QVERIFY(!mixer.play(channel, {}, false));
    QVERIFY(mixer.play(channel, constant(0.5f, 10), false));
}

QTEST_APPLESS_MAIN(TestSoundMixer)
#include "test_soundmixer.moc"
