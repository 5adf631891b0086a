// nogenc: converts a 16-bit PCM WAVE file (mono or stereo, 11025, 22050 or 44100 Hz) into a NOG file.
#include "NogEncoder.h"
#include "WaveReader.h"

#include <charconv>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Sets a bad command line apart from a failed conversion, which exits with 1.
constexpr int kUsageError = 2;

int usage()
{
    std::cerr << "usage: nogenc [-q QUALITY] INPUT.wav OUTPUT.nog\n"
                 "  QUALITY from 0 (smallest) to 10 (best), default 5\n";
    return kUsageError;
}

// An empty file gives an empty vector, which WaveReader::read then rejects.
std::vector<std::uint8_t> readFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(std::string("cannot open ") + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const char* path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // One test covers a failed open as well, since writing to a stream that never opened also sets
    // its failure state.
    if (!out)
        throw std::runtime_error(std::string("cannot write ") + path);
}

}  // namespace

int main(int argc, char** argv)
{
    int quality = zvt::NogEncoder::kNormalQuality;
    std::vector<const char*> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-q" && i + 1 < argc) {
            const std::string_view value = argv[++i];
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), quality);
            // The number must fill the whole argument: for "5x" parsing stops at the x, short of
            // the end, and the usage text is shown.
            if (error != std::errc() || end != value.data() + value.size())
                return usage();
        } else {
            paths.push_back(argv[i]);
        }
    }
    // The range is tested after the loop, so it applies to the last quality given.
    if (paths.size() != 2 || quality < zvt::NogEncoder::kLowestQuality || quality > zvt::NogEncoder::kHighestQuality)
        return usage();
    try {
        // The reader, the rate conversion and the encoder report failure by exceptions, which end
        // up in the handler below. Encoding finishes before writeFile opens the output, so
        // rejected input leaves an existing output file as it was.
        const zvt::PcmAudio audio = zvt::WaveReader::read(readFile(paths[0])).at44100();
        writeFile(paths[1], zvt::NogEncoder(audio.channels, quality).encode(audio.samples));
    } catch (const std::exception& error) {
        std::cerr << "nogenc: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
