/*
 * Turns a phrase into audio by running espeak-ng and reading the WAVE from its standard output.
 * The samples are cut to the span between the first and last loud one, faded at both ends and
 * normalised. Each stage that yields nothing usable throws DataSetError.
 */
#include "sound/Speech.h"

#include "core/DataSetError.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace datagen {

namespace {

constexpr int kRate = 22050;
constexpr int kSilence = 300;        // sample magnitude below which the voice is silent
constexpr double kFadeSeconds = 0.004;
constexpr double kPeak = 0.9;
// An American voice at a dealer's calm pace.
constexpr std::string_view kCommand = "espeak-ng --stdout -v en-us -s 155 -p 45 ";

// Closes the pipe when an exception leaves run early, for instance while the buffer grows.
struct PipeClose {
    void operator()(std::FILE* pipe) const { pclose(pipe); }
};

std::vector<std::uint8_t> run(const std::string& command)
{
    std::unique_ptr<std::FILE, PipeClose> pipe(popen(command.c_str(), "r"));
    if (!pipe) {
        throw DataSetError("cannot start espeak-ng");
    }
    std::vector<std::uint8_t> bytes;
    std::array<std::uint8_t, 8192> chunk{};
    std::size_t count = 0;
    while ((count = std::fread(chunk.data(), 1, chunk.size(), pipe.get())) > 0) {
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(count));
    }
    // The exit status comes only from pclose, and release keeps the deleter from closing the pipe
    // a second time. A missing program also ends here, because popen itself succeeds once the
    // shell has started.
    if (pclose(pipe.release()) != 0) {
        throw DataSetError("espeak-ng failed (run tools/install-deps.sh): " + command);
    }
    return bytes;
}

}  // namespace

Audio Speech::say(std::string_view phrase)
{
    // The phrase is placed between double quotes in a shell command, so quotes, dollar signs and
    // backticks must not get through.
    for (const char c : phrase) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 && std::string_view(" ,.!?-").find(c) == std::string_view::npos) {
            throw DataSetError("a phrase for the announcer may hold letters and punctuation only: " + std::string(phrase));
        }
    }
    const std::vector<std::uint8_t> wave = run(std::string(kCommand) + "\"" + std::string(phrase) + "\"");
    // espeak-ng streams its WAVE with an open-ended size: the samples run from "data" to the end.
    std::size_t at = 12;
    // Starts after the 12-byte RIFF header and moves two bytes at a time, since chunks begin at
    // even offsets.
    while (at + 8 <= wave.size() && std::string(wave.begin() + static_cast<std::ptrdiff_t>(at),
                                                 wave.begin() + static_cast<std::ptrdiff_t>(at) + 4) != "data") {
        at += 2;
    }
    // The size tests come first so that bytes 24 and 25 exist; 34 and 86 there make 34 + 86 * 256
    // = 22050.
    if (at + 8 > wave.size() || wave.size() < 44 || wave[24] + (wave[25] << 8) != kRate) {
        throw DataSetError("espeak-ng gave no 22050 Hz WAVE for: " + std::string(phrase));
    }
    std::vector<int> samples;
    for (std::size_t i = at + 8; i + 1 < wave.size(); i += 2) {
        samples.push_back(static_cast<std::int16_t>(wave[i] | wave[i + 1] << 8));
    }
    const auto loud = [](int sample) { return std::abs(sample) > kSilence; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    // base() of the reverse match points one past the last loud sample. If no sample is loud,
    // first is the end and last the beginning, which the next test catches.
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    if (first >= last) {
        throw DataSetError("espeak-ng said nothing for: " + std::string(phrase));
    }
    const auto length = static_cast<std::size_t>(last - first);
    Audio audio(kRate, 1, static_cast<double>(length) / kRate);
    const auto fade = static_cast<std::size_t>(kFadeSeconds * kRate);
    for (std::size_t i = 0; i < audio.frames(); ++i) {
        // The fade is 88 frames long: gain is 0 at frame 0, 0.5 at frame 44 and 1 from frame 88,
        // mirrored at the end, so the cut edges do not click.
        const double edge = std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(audio.frames() - 1 - i) / fade});
        audio.samples[i] = static_cast<float>(first[static_cast<std::ptrdiff_t>(i)] / 32768.0 * edge);
    }
    audio.normalise(kPeak);
    return audio;
}

}  // namespace datagen
