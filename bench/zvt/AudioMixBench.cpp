// CPU time of the mixer for one minute of audio with eight voices playing at once (NOG music
// and sounds, MP3, PCM and IMA ADPCM WAVE), as a fraction of real time.
#include "NogEncoder.h"
#include "audio/AudioMixer.h"
#include "platform/AudioOutput.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double kSeconds = 60.0;
constexpr double kRate = 44100.0;

using Bytes = std::vector<std::uint8_t>;

// Appends the low 16 bits, low byte first, as WAVE files store numbers: 0x1234 gives 34 12. Higher
// bits are dropped.
void put16(Bytes& out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(Bytes& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Builds a WAVE file in memory: a fmt chunk of 16 bytes plus extra, then the data chunk. No pad
// byte is added, so extra and data need an even length, as the callers here give them.
Bytes wave(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t align, std::uint16_t bits,
           const Bytes& extra, const Bytes& data)
{
    Bytes out{'R', 'I', 'F', 'F'};
    // Counts what follows this field: 4 for WAVE, 8 + 16 + extra for the fmt chunk, 8 + data for
    // the data chunk. With no extra and 100 data bytes that is 136.
    put32(out, static_cast<std::uint32_t>(4 + 8 + 16 + extra.size() + 8 + data.size()));
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(out, static_cast<std::uint32_t>(16 + extra.size()));
    put16(out, tag);
    put16(out, channels);
    put32(out, rate);
    put32(out, rate * align);
    put16(out, align);
    put16(out, bits);
    out.insert(out.end(), extra.begin(), extra.end());
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(out, static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// The fixed seed gives the same samples at each run, so runs can be compared. Time is counted at
// kRate whatever the file's rate, so half.wav plays its tones at half the pitch.
std::vector<std::int16_t> music(std::size_t frames, std::size_t channels, std::uint32_t seed)
{
    std::mt19937 random(seed);
    std::normal_distribution<double> noise(0.0, 1500.0);
    std::vector<std::int16_t> out(frames * channels);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The second tone climbs: its frequency at time t is 660 * (1 + 0.2 * t), so 1980 Hz after
        // 10 seconds.
        const double tone = 6000 * std::sin(2 * M_PI * 220 * t) + 3000 * std::sin(2 * M_PI * 660 * t * (1 + 0.1 * t));
        for (std::size_t c = 0; c < channels; ++c) {
            // Noise is drawn anew for each channel, so the two sides of a stereo piece differ. The
            // clamp keeps the cast within 16 bits.
            out[i * channels + c] = static_cast<std::int16_t>(std::clamp(tone + noise(random), -32000.0, 32000.0));
        }
    }
    return out;
}

Bytes pcmBytes(const std::vector<std::int16_t>& samples)
{
    Bytes out;
    for (const std::int16_t s : samples) {
        put16(out, static_cast<std::uint16_t>(s));
    }
    return out;
}

Bytes mp3Frames(std::size_t count)
{
    // 128 kbit/s stereo frames of digital silence: the decoder still runs its full synthesis.
    Bytes out;
    for (std::size_t f = 0; f < count; ++f) {
        const std::size_t start = out.size();
        // An MPEG-1 Layer III header for 128 kbit/s at 44100 Hz without padding. Such a frame
        // takes 144 * 128000 / 44100 = 417 bytes, rounded down, and the next header must start
        // right there.
        out.insert(out.end(), {0xFF, 0xFB, 0x90, 0x00});
        out.resize(start + 417, 0);
    }
    return out;
}

void write(const std::filesystem::path& path, const Bytes& bytes)
{
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // mixer opens it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// Keeps the loudest sample, to show that the voices were heard.
class PeakOutput : public zvt::platform::AudioOutput {
public:
    explicit PeakOutput(int& peak) : peak_(peak) {}
    void write(std::span<const std::int16_t> block) override
    {
        for (const std::int16_t sample : block) {
            peak_ = std::max(peak_, std::abs(static_cast<int>(sample)));
        }
    }

private:
    // Refers to a variable of main, because the mixer's factory hands the output itself away; main
    // can still read the peak afterwards.
    int& peak_;
};

// CPU time of the whole process, all threads together; time spent sleeping is not counted.
double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

int main()
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "bench-zvt-audio";
    std::filesystem::create_directories(dir);
    const auto stereoMusic = music(static_cast<std::size_t>(kRate * 20), 2, 1);
    const auto monoSound = music(static_cast<std::size_t>(kRate * 7), 1, 2);
    write(dir / "music1.nog", zvt::NogEncoder(zvt::NogChannels::Stereo, 5).encode(stereoMusic));
    write(dir / "music2.nog", zvt::NogEncoder(zvt::NogChannels::Stereo, 8).encode(music(441000, 2, 3)));
    write(dir / "sound.nog", zvt::NogEncoder(zvt::NogChannels::Mono, 5).encode(monoSound));
    write(dir / "a.mp3", mp3Frames(800));
    write(dir / "b.mp3", mp3Frames(300));
    write(dir / "stereo.wav", wave(1, 2, 44100, 4, 16, {}, pcmBytes(stereoMusic)));
    write(dir / "half.wav", wave(1, 1, 22050, 2, 16, {}, pcmBytes(music(22050 * 5, 1, 4))));
    Bytes adpcm(256 * 400, 0x35);  // 400 mono blocks of 505 samples
    // Tag 17 is IMA ADPCM. The extra bytes give their own length, 2, and the samples per block,
    // 0x01F9 = 505: one in the 4-byte block header and two in each of the other 252 bytes.
    write(dir / "adpcm.wav", wave(17, 1, 44100, 256, 4, {2, 0, 0xF9, 0x01}, adpcm));

    int peak = 0;
    zvt::AudioMixer mixer([&peak] { return std::make_unique<PeakOutput>(peak); });
    for (const char* name :
         {"music1.nog", "music2.nog", "sound.nog", "a.mp3", "b.mp3", "stereo.wav", "half.wav", "adpcm.wav"}) {
        zvt::Voice* voice = mixer.createVoice(dir / name, nullptr);
        if (voice == nullptr) {
            std::fprintf(stderr, "cannot open %s\n", name);
            return 1;
        }
        voice->setVolume(0.3f);
        voice->play(-1);
    }
    // Rounded up, so that at least kSeconds of audio is mixed; blocks of 7 ms would need 8572
    // passes.
    const auto passes = static_cast<int>(std::ceil(kSeconds * 1000.0 / zvt::audioformat::kBlockMilliseconds));
    // Encoding, writing and opening the files lie before this point and stay out of the figure.
    const double start = cpuSeconds();
    for (int i = 0; i < passes; ++i) {
        mixer.mixPass();
    }
    const double used = cpuSeconds() - start;
    std::printf("mix 8 voices (3 NOG, 2 MP3, 3 WAVE), %d passes = %.0f s of audio: %.3f s CPU, %.4f of real time"
                " (peak sample %d)\n",
                passes, kSeconds, used, used / kSeconds, peak);
    std::filesystem::remove_all(dir);
    return 0;
}
