/*
 * Synthesises the effects and music from sines and filtered noise, has phrases spoken through
 * Speech, and stores the results in a FileStore, returning names and volumes as a SoundSet. The
 * adding helpers mix into an Audio that the caller has sized, and the functions that build a whole
 * sound normalise the sum at the end, so amplitudes within a sound are relative. Two music loops
 * and two long effects run on background threads from the start of SoundSet::make and are
 * collected at its end; the short sounds are made in between on the calling thread.
 */
#include "sound/SoundBank.h"

#include "sound/Audio.h"
#include "core/FileStore.h"
#include "sound/SoundFiles.h"
#include "sound/Speech.h"

#include <array>
#include <functional>
#include <future>
#include <cmath>
#include <numbers>
#include <string>

namespace datagen {

namespace {

// Filter caps its frequency at rate / 4.5, so noise at this rate never gets a band above 4900 Hz,
// even where 5200 or 6000 is asked for below.
constexpr int kEffectRate = 22050;
constexpr int kMusicRate = 44100;
constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kEffectPeak = 0.85;
constexpr std::string_view kEffects = "Resources/zvt/sounds/";
constexpr std::string_view kVoice = "Resources/shared/voice/";
constexpr std::string_view kMusic = "Resources/shared/music/";

struct Partial {
    double frequency;
    double amplitude;
    double decay;  // seconds to fall to 1/e
};

// The decay runs from t = 0, not from the end of the attack, so an attack above 0 keeps the level
// below 1 throughout. With attack 0.12 and decay 0.07 the peak comes at t = 0.07 with 0.58 * 0.37,
// about 0.21. Attack 0 skips the division.
double envelope(double t, double attack, double decay)
{
    if (t < 0) {
        return 0;
    }
    return (attack > 0 ? std::min(1.0, t / attack) : 1.0) * std::exp(-t / decay);
}

// Adds decaying sines starting at `start` seconds, to every channel with the given gains.
void addPartials(Audio& audio, double start, const std::vector<Partial>& partials, double attack,
                 std::array<double, 2> gains = {1.0, 1.0})
{
    const auto first = static_cast<std::size_t>(start * audio.rate);
    for (const Partial& partial : partials) {
        // Seven decays bring the sine below a thousandth of its amplitude, so it can be cut there;
        // a decay of 0.018 gives 0.126 s. The inner min keeps the unsigned subtraction from
        // wrapping when the start lies past the end, and the length is then 0.
        const double length = std::min(partial.decay * 7, static_cast<double>(audio.frames() - std::min(first, audio.frames())) / audio.rate);
        const auto count = static_cast<std::size_t>(length * audio.rate);
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / audio.rate;
            const double value = partial.amplitude * envelope(t, attack, partial.decay) * std::sin(kTwoPi * partial.frequency * t);
            // The gains hold two entries, so the audio may have one or two channels; mono takes
            // the first entry.
            for (int c = 0; c < audio.channels; ++c) {
                audio.at(first + i, c) += static_cast<float>(value * gains[static_cast<std::size_t>(c)]);
            }
        }
    }
}

// Adds filtered noise whose filter frequency glides from `from` to `to` over the burst.
void addNoise(Audio& audio, Noise& noise, double start, double duration, double amplitude, double attack, double decay,
              Filter::Kind kind, double from, double to, double resonance = 1.2, std::array<double, 2> gains = {1.0, 1.0})
{
    const auto first = static_cast<std::size_t>(start * audio.rate);
    const auto count = std::min(static_cast<std::size_t>(duration * audio.rate), audio.frames() - std::min(first, audio.frames()));
    Filter filter(kind, from, resonance, audio.rate);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / audio.rate;
        // Retuning every 32 samples, about 1.5 ms at 22050, spares a sine per sample. A new Filter
        // starts with empty state, so carrying hands over that of the running one.
        if (i % 32 == 0) {
            filter = Filter(kind, from + (to - from) * t / duration, resonance, audio.rate).carrying(filter);
        }
        const double value = amplitude * envelope(t, attack, decay) * filter.process(noise.next());
        for (int c = 0; c < audio.channels; ++c) {
            audio.at(first + i, c) += static_cast<float>(value * gains[static_cast<std::size_t>(c)]);
        }
    }
}

// Spends one noise value. An amount of 0.08 gives a factor from 0.92 up to 1.08, so 3100 Hz lands
// between 2852 and 3348.
double jitter(Noise& noise, double amount)
{
    return 1.0 + amount * noise.next();
}

// One strike: four short jittered partials plus 10 ms of noise. It moves the shared Noise on, so
// repeated calls differ slightly, and an added or removed draw changes the strikes after it.
void clack(Audio& audio, Noise& noise, double start, double strength)
{
    addPartials(audio, start,
                {{3100 * jitter(noise, 0.08), 0.5 * strength, 0.018},
                 {4700 * jitter(noise, 0.08), 0.35 * strength, 0.014},
                 {6900 * jitter(noise, 0.06), 0.2 * strength, 0.01},
                 {1900 * jitter(noise, 0.05), 0.18 * strength, 0.022}},
                0.0005);
    addNoise(audio, noise, start, 0.01, 0.5 * strength, 0.0003, 0.0025, Filter::Kind::BandPass, 5200, 5200, 1.5);
}

Audio chipClack(std::uint32_t seed)
{
    Noise noise(seed);
    Audio audio(kEffectRate, 1, 0.18);
    clack(audio, noise, 0.0, 1.0);
    // next() + 1 lies in [0, 2), which puts the second, weaker strike 35 to 95 ms after the first.
    clack(audio, noise, 0.035 + 0.03 * (noise.next() + 1), 0.6);
    audio.normalise(kEffectPeak);
    return audio;
}

Audio chipTossAudio()
{
    Noise noise(71);
    Audio audio(kEffectRate, 1, 0.3);
    clack(audio, noise, 0.0, 1.0);
    clack(audio, noise, 0.05, 0.7);
    clack(audio, noise, 0.09, 0.45);
    addNoise(audio, noise, 0.1, 0.15, 0.15, 0.01, 0.05, Filter::Kind::BandPass, 3000, 2000, 0.8);
    audio.normalise(kEffectPeak);
    return audio;
}

Audio clickAudio()
{
    Noise noise(11);
    Audio audio(kEffectRate, 1, 0.07);
    addPartials(audio, 0, {{1750, 0.6, 0.012}, {3500, 0.3, 0.006}, {900, 0.25, 0.015}}, 0.0004);
    addNoise(audio, noise, 0, 0.02, 0.4, 0.0002, 0.003, Filter::Kind::HighPass, 3000, 3000);
    audio.normalise(0.7);
    return audio;
}

Audio softClickAudio()
{
    Noise noise(13);
    Audio audio(kEffectRate, 1, 0.06);
    addPartials(audio, 0, {{1200, 0.6, 0.01}, {2400, 0.2, 0.006}}, 0.0006);
    addNoise(audio, noise, 0, 0.015, 0.2, 0.0003, 0.003, Filter::Kind::BandPass, 2500, 2500);
    audio.normalise(0.55);
    return audio;
}

Audio whooshAudio()
{
    Noise noise(17);
    Audio audio(kEffectRate, 1, 0.32);
    addNoise(audio, noise, 0, 0.32, 1.0, 0.12, 0.07, Filter::Kind::BandPass, 500, 2600, 2.0);
    audio.normalise(0.5);
    return audio;
}

Audio cardDealAudio()
{
    Noise noise(23);
    Audio audio(kEffectRate, 1, 0.26);
    // The slide lasts until 0.2 s and the landing starts at 0.175 s, so the two overlap. The sweep
    // stands still once it reaches the filter's 4900 Hz cap, at about 0.184 s.
    addNoise(audio, noise, 0, 0.2, 1.0, 0.07, 0.05, Filter::Kind::BandPass, 1400, 5200, 1.6);
    addNoise(audio, noise, 0.175, 0.05, 0.8, 0.0005, 0.006, Filter::Kind::LowPass, 2200, 1500);
    addPartials(audio, 0.175, {{190, 0.5, 0.02}, {420, 0.2, 0.012}}, 0.001);
    audio.normalise(kEffectPeak);
    return audio;
}

Audio cardFlipAudio()
{
    Noise noise(29);
    Audio audio(kEffectRate, 1, 0.14);
    addNoise(audio, noise, 0, 0.1, 1.0, 0.03, 0.03, Filter::Kind::BandPass, 2500, 6000, 1.4);
    addNoise(audio, noise, 0.085, 0.04, 0.7, 0.0005, 0.004, Filter::Kind::HighPass, 2500, 2500);
    audio.normalise(0.75);
    return audio;
}

void coin(Audio& audio, Noise& noise, double start, double strength, std::array<double, 2> gains)
{
    // Drawn once per coin, so the partials keep their ratios through all three bounces and are
    // heard as the same coin.
    const double pitch = jitter(noise, 0.04);
    const std::vector<Partial> ring{{2350 * pitch, 0.45, 0.3}, {3900 * pitch, 0.25, 0.22}, {5420 * pitch, 0.2, 0.16},
                                    {8150 * pitch, 0.1, 0.09}};
    for (const auto& [offset, scale] : std::array<std::pair<double, double>, 3>{{{0.0, 1.0}, {0.11, 0.45}, {0.19, 0.2}}}) {
        // Each bounce works on a fresh copy, as the loop below changes it. A smaller scale means
        // both quieter and shorter: the third bounce has 0.2 of the strength, and its longest
        // decay is 0.3 * 0.2 = 0.06 s.
        std::vector<Partial> hit = ring;
        for (Partial& partial : hit) {
            partial.amplitude *= strength * scale;
            partial.decay *= scale;
        }
        addPartials(audio, start + offset, hit, 0.0004, gains);
        addNoise(audio, noise, start + offset, 0.01, 0.35 * strength * scale, 0.0002, 0.002, Filter::Kind::HighPass, 4000, 4000,
                 1.2, gains);
    }
}

Audio coinDropAudio()
{
    Noise noise(31);
    Audio audio(kEffectRate, 1, 0.7);
    coin(audio, noise, 0, 1.0, {1.0, 1.0});
    audio.normalise(kEffectPeak);
    return audio;
}

Audio coinPayoutAudio()
{
    Noise noise(37);
    Audio audio(kMusicRate, 2, 1.8);
    for (int i = 0; i < 14; ++i) {
        // Ranges from 0.15 to 0.85. The gains below turn that into 0.91 left and 0.49 right at one
        // end and the reverse at the other, always adding up to 1.4.
        const double pan = 0.5 + 0.35 * noise.next();
        // The constant 0.01 makes up for a random shift of up to 0.01 backwards, so the first coin
        // cannot start at a negative time, which the cast to size_t does not allow.
        coin(audio, noise, 0.075 * i + 0.01 * noise.next() + 0.01, 0.8 + 0.2 * noise.next(), {1.0 - pan * 0.6, 0.4 + pan * 0.6});
    }
    audio.normalise(kEffectPeak);
    return audio;
}

// 2.76 and 5.4 are not whole multiples, which makes the tone metallic. These partials also die
// sooner: with decay 0.35 theirs are 0.175 and 0.105.
std::vector<Partial> bell(double frequency, double amplitude, double decay)
{
    return {{frequency, amplitude, decay}, {frequency * 2.76, amplitude * 0.3, decay * 0.5},
            {frequency * 5.4, amplitude * 0.12, decay * 0.3}, {frequency * 2.0, amplitude * 0.2, decay * 0.7}};
}

double noteFrequency(int midi)
{
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Audio winSmallAudio()
{
    Audio audio(kEffectRate, 1, 1.4);
    const std::array<int, 5> notes{72, 76, 79, 84, 88};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        addPartials(audio, 0.08 * static_cast<double>(i), bell(noteFrequency(notes[i]), 1.0, 0.35), 0.002);
    }
    audio.normalise(0.8);
    return audio;
}

// A brassy tone: odd and even harmonics falling off, swelling in and held.
void addBrass(Audio& audio, double start, double duration, int midi, double amplitude, std::array<double, 2> gains)
{
    const double f = noteFrequency(midi);
    const auto first = static_cast<std::size_t>(start * audio.rate);
    // The start has to lie inside the buffer, since this subtraction is unsigned and not clamped.
    const auto count = std::min(static_cast<std::size_t>(duration * audio.rate), audio.frames() - first);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / audio.rate;
        // Rises over 30 ms and falls to zero over the last 80 ms, so a note of 0.14 s is at full
        // level only from 0.03 to 0.06 s.
        const double swell = std::min(1.0, t / 0.03) * std::min(1.0, (duration - t) / 0.08);
        const double vibrato = 1.0 + 0.004 * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t / 0.3);
        double value = 0;
        for (int h = 1; h <= 8; ++h) {
            value += std::sin(kTwoPi * f * h * vibrato * t) / (h * (1.0 + 0.15 * h));
        }
        value *= amplitude * swell;
        for (int c = 0; c < audio.channels; ++c) {
            audio.at(first + i, c) += static_cast<float>(value * gains[static_cast<std::size_t>(c)]);
        }
    }
}

Audio winBigAudio()
{
    Audio audio(kMusicRate, 2, 2.8);
    const std::array<int, 4> run{67, 72, 76, 79};
    // Notes start 0.13 s apart and last 0.14 s, so they overlap by 10 ms. The last one ends at
    // 0.53 s, just before the chord at 0.55 s.
    for (std::size_t i = 0; i < run.size(); ++i) {
        addBrass(audio, 0.13 * static_cast<double>(i), 0.14, run[i], 0.5, {0.8, 0.8});
    }
    for (const int note : {72, 76, 79, 84}) {
        // Parity picks the side: 72, 76 and 84 lean left, 79 leans right.
        addBrass(audio, 0.55, 1.6, note, 0.35, {note % 2 == 0 ? 0.9 : 0.6, note % 2 == 0 ? 0.6 : 0.9});
    }
    const std::array<int, 6> sparkle{96, 100, 103, 108, 103, 108};
    for (std::size_t i = 0; i < sparkle.size(); ++i) {
        const double pan = i % 2 == 0 ? 0.3 : 1.0;
        addPartials(audio, 0.6 + 0.12 * static_cast<double>(i), bell(noteFrequency(sparkle[i]), 0.25, 0.3), 0.002,
                    {1.0 - pan * 0.5, pan});
    }
    audio.normalise(0.85);
    return audio;
}

Audio loseAudio()
{
    Audio audio(kEffectRate, 1, 0.9);
    addPartials(audio, 0, {{noteFrequency(64), 0.6, 0.25}, {noteFrequency(64) * 3, 0.08, 0.1}}, 0.01);
    addPartials(audio, 0.22, {{noteFrequency(60), 0.6, 0.35}, {noteFrequency(60) * 3, 0.08, 0.12}}, 0.01);
    audio.normalise(0.6);
    return audio;
}

Audio notifyAudio()
{
    Audio audio(kEffectRate, 1, 0.8);
    addPartials(audio, 0, bell(noteFrequency(84), 1.0, 0.25), 0.001);
    addPartials(audio, 0.1, bell(noteFrequency(91), 0.7, 0.25), 0.001);
    audio.normalise(0.6);
    return audio;
}

// An electric piano voice: a sine carrier with a decaying sine modulator.
void addPiano(Audio& audio, double start, double duration, int midi, double amplitude, std::array<double, 2> gains)
{
    const double f = noteFrequency(midi);
    const auto first = static_cast<std::size_t>(start * audio.rate);
    // The extra 0.6 s is five release times, by which the note has fallen below one percent and
    // can stop without a click. The count is not clipped to the buffer, because the frame index
    // wraps below.
    const auto count = static_cast<std::size_t>((duration + 0.6) * audio.rate);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / audio.rate;
        const double release = t < duration ? 1.0 : std::exp(-(t - duration) / 0.12);
        const double level = amplitude * envelope(t, 0.004, 1.1) * release;
        // The modulator has the carrier's own frequency and its index falls from 1.6, so a note
        // starts bright and mellows towards a plain sine.
        const double index = 1.6 * std::exp(-t / 0.25);
        const double value = level * std::sin(kTwoPi * f * t + index * std::sin(kTwoPi * f * t));
        const std::size_t frame = (first + i) % audio.frames();  // wrap: the loop joins seamlessly
        for (int c = 0; c < audio.channels; ++c) {
            audio.at(frame, c) += static_cast<float>(value * gains[static_cast<std::size_t>(c)]);
        }
    }
}

// Works like addPiano, with a tail that wraps, but has a shorter release and no gains: the bass
// goes equally to all channels and sits in the centre.
void addBass(Audio& audio, double start, double duration, int midi, double amplitude)
{
    const double f = noteFrequency(midi);
    const auto first = static_cast<std::size_t>(start * audio.rate);
    const auto count = static_cast<std::size_t>((duration + 0.1) * audio.rate);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / audio.rate;
        const double release = t < duration ? 1.0 : std::exp(-(t - duration) / 0.03);
        const double level = amplitude * envelope(t, 0.006, 0.9) * release;
        const double value = level * (std::sin(kTwoPi * f * t) + 0.3 * std::sin(kTwoPi * 2 * f * t) + 0.1 * std::sin(kTwoPi * 3 * f * t));
        const std::size_t frame = (first + i) % audio.frames();
        for (int c = 0; c < audio.channels; ++c) {
            audio.at(frame, c) += static_cast<float>(value);
        }
    }
}

void addHit(Audio& audio, Noise& noise, double start, double amplitude, double decay, Filter::Kind kind, double frequency,
            std::array<double, 2> gains)
{
    const auto first = static_cast<std::size_t>(start * audio.rate);
    const auto count = static_cast<std::size_t>(decay * 6 * audio.rate);
    Filter filter(kind, frequency, 0.9, audio.rate);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / audio.rate;
        const double value = amplitude * envelope(t, 0.001, decay) * filter.process(noise.next());
        const std::size_t frame = (first + i) % audio.frames();
        for (int c = 0; c < audio.channels; ++c) {
            audio.at(frame, c) += static_cast<float>(value * gains[static_cast<std::size_t>(c)]);
        }
    }
}

// A lounge loop: electric piano chords, walking bass, brushes and ride, swung eighths.
Audio music(std::uint32_t seed, double bpm, const std::vector<std::array<int, 4>>& chords, const std::vector<int>& roots)
{
    // The buffer is exactly as long as the bars, four beats each: 100 bpm gives 0.6 s a beat, so 8
    // bars take 19.2 s. Tails past the end wrap to the beginning, which a longer or shorter buffer
    // would put off the beat. roots needs an entry for each chord.
    const double beat = 60.0 / bpm;
    const std::size_t bars = chords.size();
    Audio audio(kMusicRate, 2, beat * 4 * static_cast<double>(bars));
    Noise noise(seed);
    for (std::size_t bar = 0; bar < bars; ++bar) {
        const double start = beat * 4 * static_cast<double>(bar);
        const std::array<int, 4>& chord = chords[bar];
        // Chords on beat 1 and the "and" of 2, voiced across the stereo field.
        for (const double at : {0.0, 1.66}) {
            for (std::size_t n = 0; n < chord.size(); ++n) {
                const double pan = 0.25 + 0.5 * static_cast<double>(n) / 3.0;
                addPiano(audio, start + at * beat + 0.008 * static_cast<double>(n), beat * (at == 0.0 ? 1.5 : 2.2), chord[n],
                         0.09, {1.0 - pan, pan});
            }
        }
        // Walking bass: root, third, fifth, a passing tone.
        const int root = roots[bar];
        // A gap of 3 semitones between the chord's two lowest notes lowers the second bass note by
        // one. {57, 60, 64, 67} over 33 gives 33, 36, 40, 42; {60, 64, 67, 71} over 36 gives 36,
        // 40, 43, 45.
        const std::array<int, 4> walk{root, root + 4 - (chord[1] - chord[0] == 3 ? 1 : 0), root + 7, root + 9};
        for (std::size_t b = 0; b < walk.size(); ++b) {
            addBass(audio, start + beat * static_cast<double>(b), beat * 0.85, walk[b], 0.3);
        }
        // Ride on every beat and the swung "and" of 2 and 4; brushes on 2 and 4; a soft kick on 1.
        for (int b = 0; b < 4; ++b) {
            addHit(audio, noise, start + beat * b, 0.06, 0.09, Filter::Kind::HighPass, 7000, {0.5, 0.9});
            if (b % 2 == 1) {
                addHit(audio, noise, start + beat * (b + 0.66), 0.04, 0.06, Filter::Kind::HighPass, 7000, {0.5, 0.9});
                addHit(audio, noise, start + beat * b, 0.12, 0.07, Filter::Kind::BandPass, 2500, {0.8, 0.7});
            }
        }
        // addPartials does not wrap, but the kick lasts at most 0.63 s from the start of its bar
        // and so ends inside the buffer.
        addPartials(audio, start, {{55, 0.25, 0.09}, {110, 0.08, 0.05}}, 0.002, {0.8, 0.8});
    }
    audio.normalise(0.7);
    return audio;
}

SoundKeys wave(FileStore& files, std::string_view directory, std::string_view name, const Audio& audio, double volume = 1.0)
{
    // The volume is passed on beside the name; the samples are not scaled by it.
    return {SoundFiles::storeWave(files, std::string(directory) + std::string(name), audio), volume};
}

// Long sounds are made and encoded on threads of their own while the rest is made.
class LongSounds {
public:
    void start(std::string base, double volume, std::function<Audio()> make)
    {
        // launch::async starts a thread right away, where the default policy might defer the work
        // until get(). Each make function builds its own Audio, and its own Noise where it needs
        // one, and the FileStore is used only by the calling thread.
        pending_.push_back({std::move(base), volume, std::async(std::launch::async, [make = std::move(make)] {
                                return SoundFiles::encodeLong(make());
                            })});
    }

    // Stores each sound in the order started and returns their keys in that order.
    std::vector<SoundKeys> store(FileStore& files)
    {
        std::vector<SoundKeys> keys;
        for (Pending& sound : pending_) {
            const std::string name = SoundFiles::longName(sound.base);
            // get() waits for that sound and rethrows an exception from its thread. It works once
            // per future, so store must run only once.
            files.write(name, sound.bytes.get(), FileKind::Sound);
            keys.push_back({name, sound.volume});
        }
        return keys;
    }

private:
    struct Pending {
        std::string base;
        double volume;
        std::future<std::vector<std::uint8_t>> bytes;
    };
    // The futures come from std::async, so destroying them waits for their threads, also when an
    // exception ends SoundSet::make early.
    std::vector<Pending> pending_;
};

SoundKeys spoken(FileStore& files, std::string_view name, std::string_view phrase)
{
    return wave(files, kVoice, name, Speech::say(phrase));
}

}  // namespace

SoundSet SoundSet::make(FileStore& files)
{
    LongSounds longSounds;
    // Cmaj7 Am7 Dm7 G7, Em7 A7 Dm7 G7.
    longSounds.start(std::string(kMusic) + "lobby", 0.6, [] {
        return music(4242, 100,
                     {{60, 64, 67, 71}, {57, 60, 64, 67}, {62, 65, 69, 72}, {59, 62, 65, 67},
                      {64, 67, 71, 74}, {61, 64, 67, 69}, {62, 65, 69, 72}, {59, 62, 65, 67}},
                     {36, 33, 38, 31, 40, 33, 38, 31});
    });
    // Fmaj7 Bbmaj7 Gm7 C7: calmer, for the tables.
    longSounds.start(std::string(kMusic) + "table", 0.45, [] {
        return music(777, 84, {{57, 60, 64, 65}, {58, 62, 65, 69}, {58, 62, 65, 67}, {58, 60, 64, 67}}, {41, 34, 31, 36});
    });
    longSounds.start(std::string(kEffects) + "winbig", 1.0, winBigAudio);
    longSounds.start(std::string(kEffects) + "coinpayout", 1.0, coinPayoutAudio);

    SoundSet set;
    set.click = wave(files, kEffects, "click", clickAudio(), 0.8);
    set.softClick = wave(files, kEffects, "softclick", softClickAudio(), 0.7);
    set.whoosh = wave(files, kEffects, "whoosh", whooshAudio(), 0.6);
    set.cardDeal = wave(files, kEffects, "carddeal", cardDealAudio());
    set.cardFlip = wave(files, kEffects, "cardflip", cardFlipAudio());
    set.chipToss = wave(files, kEffects, "chiptoss", chipTossAudio());
    for (std::uint32_t i = 0; i < 4; ++i) {
        // Seeds 101, 108, 115 and 122 give four variants of the same sound.
        set.chipClacks.push_back(wave(files, kEffects, "chipclack" + std::to_string(i), chipClack(101 + i * 7)));
    }
    set.coinDrop = wave(files, kEffects, "coindrop", coinDropAudio());
    set.winSmall = wave(files, kEffects, "winsmall", winSmallAudio());
    set.lose = wave(files, kEffects, "lose", loseAudio(), 0.8);
    set.notify = wave(files, kEffects, "notify", notifyAudio(), 0.8);

    constexpr std::array<std::string_view, 21> kNumbers{
        "One",     "Two",      "Three",    "Four",     "Five",      "Six",       "Seven",
        "Eight",   "Nine",     "Ten",      "Eleven",   "Twelve",    "Thirteen",  "Fourteen",
        "Fifteen", "Sixteen",  "Seventeen", "Eighteen", "Nineteen", "Twenty",    "Twenty one"};
    for (std::size_t i = 0; i < kNumbers.size(); ++i) {
        // The index is one less than the spoken number: numbers[0] holds "One" under the name
        // number1.
        set.numbers[i] = spoken(files, "number" + std::to_string(i + 1), kNumbers[i]);
    }
    set.placeYourBets = spoken(files, "placeyourbets", "Place your bets, please.");
    set.playerWins = spoken(files, "playerwins", "Player wins!");
    set.dealerWins = spoken(files, "dealerwins", "Dealer wins.");
    set.push = spoken(files, "push", "Push.");
    set.blackjack = spoken(files, "blackjack", "Blackjack!");
    set.dealerBlackjack = spoken(files, "dealerblackjack", "Dealer has blackjack.");
    set.dealerBusts = spoken(files, "dealerbusts", "Dealer busts!");
    set.bust = spoken(files, "bust", "Bust.");
    set.insurance = spoken(files, "insurance", "Insurance?");
    set.checkingForBlackjack = spoken(files, "checkingforblackjack", "Checking for blackjack.");
    set.luckySeven = spoken(files, "luckyseven", "Lucky seven!");
    set.twoSevens = spoken(files, "twosevens", "Two sevens!");
    set.threeSevens = spoken(files, "threesevens", "Three sevens!");
    set.superSevensWin = spoken(files, "supersevens", "Super sevens pays!");

    const std::vector<SoundKeys> stored = longSounds.store(files);
    // The indices follow the order of the start calls above, so a sound inserted or moved there
    // shifts them.
    set.lobbyMusic = stored[0];
    set.tableMusic = stored[1];
    set.winBig = stored[2];
    set.coinPayout = stored[3];
    return set;
}

}  // namespace datagen
