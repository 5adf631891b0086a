/*
 * Compares a captured screen with a PNG kept as its reference, or stores the capture as the new
 * reference when the environment asks for that. check drives the rest: it picks the mode, writes
 * the actual picture, loads the reference, has differingPixels count the deviations and turns too
 * many of them into a message. The object holds just its two directories, so a repeated call with
 * the same name overwrites the pictures of the one before.
 */
#include "ReferencePicture.h"

#include "platform/PngReader.h"
#include "platform/PngWriter.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace testing_support {

namespace {

// Samples per pixel in the Rgb layout. The index arithmetic in differingPixels rests on it, which
// is why other layouts are turned away there.
constexpr std::size_t kChannels = 3;

bool masked(const std::vector<ScreenMask>& masks, int x, int y)
{
    return std::any_of(masks.begin(), masks.end(), [&](const ScreenMask& mask) { return mask.covers(x, y); });
}

// The sample counts are compared as well, because the pixel loop reads b at offsets worked out
// from a's width and height.
bool sameSize(const zvt::platform::PngImage& a, const zvt::platform::PngImage& b)
{
    return a.width == b.width && a.height == b.height && a.samples.size() == b.samples.size();
}

}  // namespace

ReferencePicture::ReferencePicture(std::filesystem::path references, std::filesystem::path output)
    : references_(std::move(references)), output_(std::move(output))
{
}

std::size_t ReferencePicture::differingPixels(const zvt::platform::PngImage& a, const zvt::platform::PngImage& b,
                                              const std::vector<ScreenMask>& masks, zvt::platform::PngImage* marked)
{
    // Pictures that cannot be compared sample by sample count as wholly different, at the larger
    // area: 640 x 480 against 320 x 240 gives 307200.
    if (!sameSize(a, b) || a.layout != zvt::platform::PngImage::Layout::Rgb ||
        b.layout != zvt::platform::PngImage::Layout::Rgb)
        return static_cast<std::size_t>(std::max(a.width * a.height, b.width * b.height));
    if (marked != nullptr)
        *marked = a;
    std::size_t differing = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            // Rows follow each other without padding: in a picture 640 wide, x = 2 and y = 1 give
            // (640 + 2) * 3 = 1926, the pixel's red sample.
            const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(a.width) + static_cast<std::size_t>(x)) * kChannels;
            bool differs = false;
            // The subtraction is done in int, so it can go negative before abs. A channel that is
            // off by 32 still passes, one that is off by 33 does not.
            for (std::size_t c = 0; c < kChannels; ++c)
                differs = differs || std::abs(a.samples[at + c] - b.samples[at + c]) > kChannelTolerance;
            differs = differs && !masked(masks, x, y);
            differing += differs ? 1 : 0;
            if (marked == nullptr)
                continue;
            if (differs) {
                marked->samples[at] = 255;
                marked->samples[at + 1] = 0;
                marked->samples[at + 2] = 0;
            } else {
                // Matching and masked pixels are both dimmed to a third, 240 becoming 80, so that
                // the red ones stand out.
                for (std::size_t c = 0; c < kChannels; ++c)
                    marked->samples[at + c] = static_cast<std::uint8_t>(marked->samples[at + c] / 3);
            }
        }
    }
    return differing;
}

std::string ReferencePicture::check(const zvt::platform::PngImage& shown, const std::string& name,
                                    const std::vector<ScreenMask>& masks) const
{
    const std::filesystem::path reference = references_ / (name + ".png");
    // Exactly "1" switches to updating; another value, or none, compares.
    if (const char* update = std::getenv(kUpdateVariable); update != nullptr && std::string(update) == "1") {
        std::filesystem::create_directories(references_);
        return save(shown, reference) ? std::string() : "could not write " + reference.string();
    }
    // The actual picture is written before the reference is looked for, so it is there to inspect
    // even when no reference exists yet.
    std::filesystem::create_directories(output_);
    save(shown, output_ / (name + ".actual.png"));
    const std::optional<zvt::platform::PngImage> expected = load(reference);
    if (!expected)
        return "no reference picture " + reference.string() + " (run the display tests with " + kUpdateVariable + "=1)";
    zvt::platform::PngImage marked;
    const std::size_t differing = differingPixels(shown, *expected, masks, &marked);
    // The fraction is cut off: 640 x 480 pixels allow 307.2, hence 307, and the 308th fails the
    // check.
    const auto allowed = static_cast<std::size_t>(kDifferingShare * shown.width * shown.height);
    if (differing <= allowed)
        return {};
    save(marked, output_ / (name + ".diff.png"));
    return name + ": " + std::to_string(differing) + " pixels differ from " + reference.string() + " (at most " +
           std::to_string(allowed) + " may); see " + (output_ / (name + ".diff.png")).string();
}

bool ReferencePicture::save(const zvt::platform::PngImage& image, const std::filesystem::path& path)
{
    const std::optional<std::vector<std::uint8_t>> bytes = zvt::platform::PngWriter::encode(image);
    // Leaving before the stream is opened keeps a picture already at this path from being
    // truncated.
    if (!bytes)
        return false;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    return static_cast<bool>(out);
}

std::optional<zvt::platform::PngImage> ReferencePicture::load(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // check treats an empty result as a missing reference and names the variable that creates one.
    if (!in)
        return std::nullopt;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return zvt::platform::PngReader::read(bytes);
}

}  // namespace testing_support
