/*
 * Turns decoded clips into mono float samples at the mixing rate and mixes the channels' sounds
 * into one output stream. mixSamples prepares a clip once, and every play shares the result. play
 * and stop may be called from any thread under m_lock: they swap a channel's current voice and
 * move the one before into its fading slot. render is called by the output under the same lock: it
 * sums every channel through mix and writes the sum in the output format. mix also counts the
 * quiet frames that restIfQuiet reads, and play reports whether a resting output must be woken.
 */
#include "core/sound/soundmixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

// A replaced or stopped sound fades out over 5 ms instead of stopping dead.
constexpr int FadeFrames = SoundMixer::Rate / 200;

// One sample of the output format from a value in -1 to 1.
void writeSample(char *at, QAudioFormat::SampleFormat format, float value)
{
    switch (format) {
    // Centred on 128: 1.0 gives 255, -1.0 gives 1 and 0 gives 128.
    case QAudioFormat::UInt8:
        *reinterpret_cast<quint8 *>(at) = quint8(std::lround(value * 127.0f) + 128);
        break;
    case QAudioFormat::Int16: {
        const qint16 sample = qint16(std::lround(value * 32767.0f));
        std::memcpy(at, &sample, sizeof sample);
        break;
    }
    case QAudioFormat::Int32: {
        // The product is taken in double because float rounds 2147483647 up to 2^31, which a
        // qint32 cannot hold.
        const qint32 sample = qint32(std::llround(double(value) * 2147483647.0));
        std::memcpy(at, &sample, sizeof sample);
        break;
    }
    case QAudioFormat::Float:
        std::memcpy(at, &value, sizeof value);
        break;
    default:
        break;
    }
}

} // namespace

MixSamples mixSamples(const AudioClip &clip)
{
    if (clip.isEmpty())
        return {};
    const QAudioFormat &format = clip.format;
    const int channels = format.channelCount();
    const int sampleBytes = format.bytesPerSample();
    // Integer division drops the bytes of a trailing partial frame.
    const qsizetype frames = clip.samples.size() / format.bytesPerFrame();
    std::vector<float> mono(size_t(frames), 0.0f);
    const char *at = clip.samples.constData();
    for (float &value : mono) {
        for (int c = 0; c < channels; ++c, at += sampleBytes)
            value += format.normalizedSampleValue(at);
        // Channels are averaged, so a stereo frame of 0.5 and -0.5 becomes 0.
        value /= float(channels);
    }
    // With fewer than two samples there is nothing to draw a line between, so such a clip is kept
    // as it is.
    if (format.sampleRate() == SoundMixer::Rate || mono.size() < 2)
        return std::make_shared<const std::vector<float>>(std::move(mono));

    // Straight lines between the samples: the voice comes at half the rate,
    // and nothing the program plays needs a finer resampler.
    const double step = double(format.sampleRate()) / SoundMixer::Rate;
    // The last output position may not pass the last source sample: 5 samples at 22050 Hz give
    // step 0.5 and floor(4 / 0.5) + 1 = 9 samples, at positions 0 to 4.
    const auto count = size_t(std::floor(double(mono.size() - 1) / step)) + 1;
    std::vector<float> resampled(count);
    for (size_t i = 0; i < count; ++i) {
        const double position = double(i) * step;
        const auto before = size_t(position);
        // The last position can land exactly on the last sample; clamping keeps its neighbour
        // inside the vector.
        const auto after = std::min(before + 1, mono.size() - 1);
        const float share = float(position - double(before));
        resampled[i] = mono[before] + (mono[after] - mono[before]) * share;
    }
    return std::make_shared<const std::vector<float>>(std::move(resampled));
}

float SoundMixer::Voice::next()
{
    // Callers check playing() first, so position is inside the samples.
    const float value = (*samples)[size_t(position)];
    // A repeating voice wraps to 0; any other voice stays at the end, where playing() turns false.
    if (++position == qsizetype(samples->size()) && repeat)
        position = 0;
    return value;
}

void SoundMixer::setOutputFormat(const QAudioFormat &format)
{
    QMutexLocker locker(&m_lock);
    m_format = format;
}

QAudioFormat SoundMixer::outputFormat() const
{
    QMutexLocker locker(&m_lock);
    return m_format;
}

int SoundMixer::addChannel()
{
    QMutexLocker locker(&m_lock);
    // Ids only grow and are never given out again, so play on a removed channel's id finds nothing
    // and returns false.
    m_channels.push_back(Channel{m_nextId, {}, {}});
    return m_nextId++;
}

void SoundMixer::removeChannel(int channel)
{
    QMutexLocker locker(&m_lock);
    std::erase_if(m_channels, [channel](const Channel &c) { return c.id == channel; });
}

SoundMixer::Channel *SoundMixer::channel(int id)
{
    const auto found = std::find_if(m_channels.begin(), m_channels.end(), [id](const Channel &c) { return c.id == id; });
    return found == m_channels.end() ? nullptr : &*found;
}

bool SoundMixer::play(int id, const MixSamples &samples, bool repeat)
{
    QMutexLocker locker(&m_lock);
    Channel *target = channel(id);
    if (!target)
        return false;
    // The replaced sound keeps its position and fades out over FadeFrames (220 at 44100 Hz)
    // instead of being cut.
    if (target->current.playing()) {
        target->fading = target->current;
        target->fading.fadeLeft = FadeFrames;
    }
    target->current = Voice{samples, 0, repeat, 0};
    // Null or empty samples leave the channel without a current sound, and nothing needs waking.
    if (!target->current.playing())
        return false;
    m_quietFrames = 0;
    // Only the first sound after the output rested returns true, so one wake is sent for it.
    return std::exchange(m_resting, false);
}

void SoundMixer::stop(int id)
{
    // With null samples, the current sound fades out and nothing takes its place.
    play(id, {}, false);
}

qint64 SoundMixer::quietFrames() const
{
    QMutexLocker locker(&m_lock);
    return m_quietFrames;
}

bool SoundMixer::restIfQuiet(qint64 frames)
{
    QMutexLocker locker(&m_lock);
    // A sound started since the last render has reset m_quietFrames to 0, so the output does not
    // rest over it.
    if (m_quietFrames < frames)
        return false;
    m_resting = true;
    return true;
}

void SoundMixer::setResting()
{
    QMutexLocker locker(&m_lock);
    m_resting = true;
}

void SoundMixer::mix(float *mixed, qsizetype frames)
{
    // Called from render with m_lock held.
    std::fill(mixed, mixed + frames, 0.0f);
    // The frames up to the last one that carries a sound: the quiet starts after it.
    qsizetype sounded = 0;
    bool goesOn = false;
    for (Channel &c : m_channels) {
        qsizetype i = 0;
        for (; i < frames && c.fading.playing() && c.fading.fadeLeft > 0; ++i) {
            // The gain falls linearly with fadeLeft: full on the first frame of the fade, 1/220 on
            // its last.
            mixed[i] += c.fading.next() * float(c.fading.fadeLeft) / FadeFrames;
            --c.fading.fadeLeft;
        }
        sounded = std::max(sounded, i);
        // A finished fade is cleared so that its samples are released.
        if (!c.fading.playing() || c.fading.fadeLeft == 0)
            c.fading = {};
        for (i = 0; i < frames && c.current.playing(); ++i)
            mixed[i] += c.current.next();
        sounded = std::max(sounded, i);
        if (!c.current.playing())
            c.current = {};
        // A voice still playing after this block, such as a repeating one, keeps the quiet count
        // at 0.
        goesOn = goesOn || c.current.samples || c.fading.samples;
    }
    if (goesOn)
        m_quietFrames = 0;
    else
        m_quietFrames = sounded > 0 ? frames - sounded : m_quietFrames + frames;
}

qsizetype SoundMixer::render(char *data, qsizetype frames)
{
    QMutexLocker locker(&m_lock);
    // Before setOutputFormat, nothing is written and 0 frames are returned.
    if (!m_format.isValid())
        return 0;
    const int sampleBytes = m_format.bytesPerSample();
    // The buffer only grows, and it is reused for every block.
    if (qsizetype(m_mixed.size()) < frames)
        m_mixed.resize(size_t(frames));
    mix(m_mixed.data(), frames);
    const QAudioFormat::SampleFormat sampleFormat = m_format.sampleFormat();
    const int channels = m_format.channelCount();
    char *at = data;
    for (qsizetype i = 0; i < frames; ++i) {
        // Overlapping sounds can sum past -1 or 1.
        const float value = std::clamp(m_mixed[size_t(i)], -1.0f, 1.0f);
        for (int c = 0; c < channels; ++c, at += sampleBytes)
            writeSample(at, sampleFormat, value);
    }
    return frames;
}
