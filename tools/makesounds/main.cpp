// Synthesises the program's sounds as 16-bit mono PCM WAV files:
//   makesounds <folder>
// Each sound is shaped here from sines and filtered noise; the level of each
// is set so that no sound is much louder than the others.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int SampleRate = 44100;
constexpr double Pi = std::numbers::pi;
constexpr double TwoPi = 2 * std::numbers::pi;

using Samples = std::vector<double>;

Samples silence(double seconds)
{
    return Samples(std::size_t(std::lround(seconds * SampleRate)), 0.0);
}

// White noise from a fixed seed, so every build writes the same files.
class Noise
{
public:
    explicit Noise(unsigned seed) : m_engine(seed) {}
    double next() { return m_spread(m_engine); }

private:
    std::mt19937 m_engine;
    std::uniform_real_distribution<double> m_spread{-1.0, 1.0};
};

// A two-pole resonant band-pass filter (constant peak gain).
class BandPass
{
public:
    BandPass(double centre, double q)
    {
        const double w = TwoPi * centre / SampleRate;
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        m_b0 = alpha / a0;
        m_b2 = -alpha / a0;
        m_a1 = -2 * std::cos(w) / a0;
        m_a2 = (1 - alpha) / a0;
    }
    double next(double x)
    {
        const double y = m_b0 * x + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
        m_x2 = m_x1;
        m_x1 = x;
        m_y2 = m_y1;
        m_y1 = y;
        return y;
    }

private:
    double m_b0 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

// A one-pole low-pass filter.
class LowPass
{
public:
    explicit LowPass(double cutoff) : m_k(1 - std::exp(-TwoPi * cutoff / SampleRate)) {}
    double next(double x) { return m_y += m_k * (x - m_y); }

private:
    double m_k;
    double m_y = 0;
};

// Short raised-cosine fades at both ends, so no sound starts or ends with a click.
void fadeEnds(Samples &s, double inSeconds, double outSeconds)
{
    const auto in = std::min(s.size(), std::size_t(inSeconds * SampleRate));
    const auto out = std::min(s.size(), std::size_t(outSeconds * SampleRate));
    for (std::size_t i = 0; i < in; ++i)
        s[i] *= 0.5 - 0.5 * std::cos(Pi * double(i) / double(in));
    for (std::size_t i = 0; i < out; ++i)
        s[s.size() - 1 - i] *= 0.5 - 0.5 * std::cos(Pi * double(i) / double(out));
}

// Sets the level of a sound by its loudest 50 ms (how loud it sounds, not its
// single highest sample), keeping the peak below -1 dBFS.
void normalise(Samples &s, double loudestDb)
{
    const std::size_t window = std::min(s.size(), std::size_t(0.05 * SampleRate));
    double loudest = 0;
    double peak = 0;
    for (std::size_t start = 0; window > 0 && start + window <= s.size(); start += window / 10) {
        double sum = 0;
        for (std::size_t i = start; i < start + window; ++i)
            sum += s[i] * s[i];
        loudest = std::max(loudest, std::sqrt(sum / double(window)));
    }
    for (double v : s)
        peak = std::max(peak, std::abs(v));
    if (loudest <= 0)
        return;
    const double gain = std::min(std::pow(10.0, loudestDb / 20) / loudest, std::pow(10.0, -1.0 / 20) / peak);
    for (double &v : s)
        v *= gain;
}

// A struck bell-like tone: a few partials, each with its own decay.
void addBell(Samples &s, double start, double frequency, double level, double decay)
{
    struct Partial
    {
        double ratio, level, decay;
    };
    static const Partial partials[] = {{1.0, 1.0, 1.0}, {2.0, 0.35, 0.6}, {3.0, 0.12, 0.4}, {4.2, 0.06, 0.25}};
    const auto first = std::size_t(start * SampleRate);
    for (std::size_t i = first; i < s.size(); ++i) {
        const double t = double(i - first) / SampleRate;
        const double attack = std::min(1.0, t / 0.004);
        double v = 0;
        for (const Partial &p : partials)
            v += p.level * std::exp(-t / (decay * p.decay)) * std::sin(TwoPi * frequency * p.ratio * t);
        s[i] += level * attack * v;
    }
}

Samples click()
{
    // A soft wooden tick: a quickly damped tone with a breath of filtered noise.
    Samples s = silence(0.045);
    Noise noise(7);
    BandPass band(3200, 2.0);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / SampleRate;
        const double body = std::sin(TwoPi * 1800 * t) * std::exp(-t / 0.006);
        const double air = band.next(noise.next()) * std::exp(-t / 0.003);
        s[i] = 0.8 * body + 0.5 * air;
    }
    fadeEnds(s, 0.0005, 0.01);
    normalise(s, -20);
    return s;
}

Samples right()
{
    // Two bright bell notes rising a fifth and an octave: C6, G6 and C7 together at the end.
    Samples s = silence(0.9);
    addBell(s, 0.00, 1046.5, 0.6, 0.25);
    addBell(s, 0.11, 1568.0, 0.6, 0.35);
    addBell(s, 0.11, 2093.0, 0.25, 0.3);
    fadeEnds(s, 0.001, 0.08);
    normalise(s, -14);
    return s;
}

Samples wrong()
{
    // Two soft low notes falling a minor third, round like a muted horn.
    Samples s = silence(0.6);
    const double notes[][3] = {{0.0, 0.26, 233.1}, {0.24, 0.6, 196.0}}; // start, end, frequency
    for (const auto &note : notes) {
        const auto first = std::size_t(note[0] * SampleRate);
        const auto last = std::min(s.size(), std::size_t(note[1] * SampleRate));
        const double length = note[1] - note[0];
        for (std::size_t i = first; i < last; ++i) {
            const double t = double(i - first) / SampleRate;
            const double envelope = std::min(1.0, t / 0.02) * std::min(1.0, (length - t) / 0.06)
                                    * (0.75 + 0.25 * std::exp(-t / 0.08));
            const double f = note[2];
            const double v = std::sin(TwoPi * f * t) + 0.3 * std::sin(TwoPi * 2 * f * t)
                             + 0.1 * std::sin(TwoPi * 3 * f * t);
            s[i] += envelope * v;
        }
    }
    fadeEnds(s, 0.002, 0.02);
    normalise(s, -15);
    return s;
}

Samples train()
{
    // Two seconds of chugging: eight steam puffs in "CHUFF-chuff-CHUFF-chuff"
    // with the clack of the rails every second beat, over a low rumble. Every
    // part repeats exactly in two seconds and the filters run once around the
    // loop before recording, so the end meets the start without a seam.
    const double length = 2.0;
    const std::size_t count = std::size_t(length * SampleRate);
    Noise noise(11);
    Samples white(count);
    for (double &v : white)
        v = noise.next();

    const int puffs = 8;
    const double beat = length / puffs;
    auto puffEnvelope = [&](double t) {
        const double phase = std::fmod(t, beat);
        const int index = int(t / beat) % puffs;
        const double accent = (index % 2 == 0) ? 1.0 : 0.6;
        return accent * std::min(1.0, phase / 0.012) * std::exp(-phase / 0.06);
    };
    auto clackEnvelope = [&](double t) {
        // Two quick clacks (wheel over a rail joint), twice a loop.
        const double phase = std::fmod(t + 0.5 * beat, 4 * beat);
        double e = 0;
        for (double at : {0.0, 0.085})
            if (phase >= at)
                e += std::exp(-(phase - at) / 0.008) * std::min(1.0, (phase - at) / 0.001);
        return e;
    };

    Samples s(count, 0.0);
    BandPass steam(900, 0.8);
    BandPass hiss(2500, 1.2);
    BandPass clack(1400, 6.0);
    LowPass rumbleFilter(90);
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < count; ++i) {
            const double t = double(i) / SampleRate;
            const double w = white[i];
            const double puff = puffEnvelope(t) * (steam.next(w) + 0.35 * hiss.next(w));
            const double rail = clackEnvelope(t) * clack.next(w) * 0.9;
            // Rumble: filtered noise plus a low hum at whole multiples of the loop's frequency.
            const double rumble = 1.6 * rumbleFilter.next(w) + 0.05 * std::sin(TwoPi * 55.0 * t)
                                  + 0.03 * std::sin(TwoPi * 82.5 * t);
            if (pass == 1)
                s[i] = puff + rail + rumble;
        }
    }
    normalise(s, -18);
    return s;
}

Samples beep()
{
    // The typing countdown's tick, once a second: a short soft tone, a
    // rounded square of A5 with a quick fall, so it is plain without being shrill.
    Samples s = silence(0.09);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / SampleRate;
        const double tone = std::sin(TwoPi * 880 * t) + 0.2 * std::sin(TwoPi * 3 * 880 * t);
        s[i] = tone * std::exp(-t / 0.045);
    }
    fadeEnds(s, 0.003, 0.015);
    normalise(s, -20);
    return s;
}

Samples gunshot()
{
    // A sharp crack of broad noise, a low boom under it and a short echo tail.
    Samples s = silence(0.7);
    Noise noise(23);
    LowPass boomFilter(160);
    BandPass crackFilter(1800, 0.5);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / SampleRate;
        const double w = noise.next();
        const double crack = crackFilter.next(w) * std::exp(-t / 0.025);
        const double body = w * std::exp(-t / 0.07) * 0.35;
        const double boom = boomFilter.next(w) * 6.0 * std::exp(-t / 0.12);
        s[i] = std::min(1.0, t / 0.0008) * (crack + body + boom);
    }
    fadeEnds(s, 0.0, 0.1);
    normalise(s, -12);
    return s;
}

void put16(std::ofstream &out, std::uint16_t v)
{
    const char bytes[2] = {char(v & 0xFF), char(v >> 8)};
    out.write(bytes, 2);
}

void put32(std::ofstream &out, std::uint32_t v)
{
    put16(out, std::uint16_t(v & 0xFFFF));
    put16(out, std::uint16_t(v >> 16));
}

bool writeWav(const std::filesystem::path &path, const Samples &samples)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    const auto dataBytes = std::uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, SampleRate);
    put32(out, SampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (double v : samples) {
        const long q = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
        put16(out, std::uint16_t(std::int16_t(q)));
    }
    // The last bytes reach the file only at closing, which can still fail (a full disk).
    out.close();
    return !out.fail();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::cerr << "usage: makesounds <folder>\n";
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "makesounds: cannot create " << folder << ": " << error.message() << '\n';
        return 1;
    }

    const std::pair<const char *, std::function<Samples()>> sounds[] = {
        {"Click.wav", click},   {"Right.wav", right},   {"Wrong.wav", wrong},
        {"train.wav", train},   {"silent.wav", [] { return silence(0.1); }},
        {"gunshot.WAV", gunshot}, {"beep.wav", beep},
    };
    for (const auto &[name, make] : sounds) {
        if (!writeWav(folder / name, make())) {
            std::cerr << "makesounds: cannot write " << (folder / name) << '\n';
            return 1;
        }
    }
    return 0;
}
