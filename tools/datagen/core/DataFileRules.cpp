/*
 * Judges a file's raw bytes by the structure of its format. The PNG check reads two header fields
 * itself and then has libpng decode the whole picture; the sound check branches on the leading tag
 * to the WAVE or NOG rules; the font check takes the name that faceName() finds and limits its
 * length. A broken rule throws through refuse(), while faceName() answers with an empty optional
 * instead. Reads at fixed offsets rely on a size test made before them, and nothing is kept
 * between calls.
 */
#include "core/DataFileRules.h"

#include "core/DataSetError.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace datagen {

namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr std::array<std::uint32_t, 3> kMixerRates{11025, 22050, 44100};
constexpr std::uint16_t kPcmTag = 1;
constexpr std::uint16_t kSampleBits = 16;
constexpr std::size_t kWaveFormatEnd = 36;  // "RIFF", size, "WAVE", "fmt ", size and 16 bytes of format
constexpr std::size_t kNogHeaderSize = 8;
constexpr std::size_t kMaxFaceName = 31;
constexpr std::uint16_t kWindowsPlatform = 3;
constexpr std::uint16_t kUsEnglish = 1033;
constexpr std::uint16_t kFullNameId = 4;
constexpr std::size_t kNameRecordSize = 12;

[[noreturn]] void refuse(std::string_view name, std::string_view rule)
{
    throw DataSetError(std::string(name) + ": " + std::string(rule));
}

// The caller must have checked that at + size lies within the bytes, and size may be at most 4.
// Reading starts at the last byte: 44 AC 00 00 gives 0xAC44, which is 44100.
std::uint32_t littleEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t size)
{
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;) {
        value = value << 8 | bytes[at + i];
    }
    return value;
}

std::uint32_t bigEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t size)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        value = value << 8 | bytes[at + i];
    }
    return value;
}

bool startsWith(std::span<const std::uint8_t> bytes, std::string_view text)
{
    return bytes.size() >= text.size() && std::equal(text.begin(), text.end(), bytes.begin(),
                                                     [](char c, std::uint8_t b) { return static_cast<std::uint8_t>(c) == b; });
}

void checkWave(std::string_view name, std::span<const std::uint8_t> bytes)
{
    // The size test comes first because subspan(8) needs at least 8 bytes. 44 bytes hold the
    // format part and one chunk header, so the fixed offsets read below all lie inside the file.
    if (bytes.size() < kWaveFormatEnd + 8 || !startsWith(bytes.subspan(8), "WAVEfmt ")) {
        refuse(name, "not a RIFF WAVE file");
    }
    if (littleEndian(bytes, 20, 2) != kPcmTag) {
        refuse(name, "WAVE format tag is not PCM");
    }
    const std::uint32_t channels = littleEndian(bytes, 22, 2);
    const std::uint32_t rate = littleEndian(bytes, 24, 4);
    const std::uint32_t blockAlign = littleEndian(bytes, 32, 2);
    if (channels != 1 && channels != 2) {
        refuse(name, "WAVE has neither one nor two channels");
    }
    if (std::find(kMixerRates.begin(), kMixerRates.end(), rate) == kMixerRates.end()) {
        refuse(name, "WAVE sample rate is not one the mixer plays");
    }
    // Block alignment is the bytes of one sample across all channels: 2 for mono, 4 for stereo.
    // Having passed this test it cannot be zero, which the remainder further down depends on.
    if (littleEndian(bytes, 34, 2) != kSampleBits || blockAlign != channels * 2) {
        refuse(name, "WAVE samples are not 16-bit");
    }
    // The mixer looks for "data" four bytes at a time, stepping on by two.
    std::size_t at = kWaveFormatEnd;
    // Chunk sizes are not followed, so the first "data" at an even distance from byte 36 counts,
    // even inside another chunk. The loop stops while a tag and its size still fit, 8 bytes in
    // all.
    while (at + 8 <= bytes.size() && !startsWith(bytes.subspan(at), "data")) {
        at += 2;
    }
    if (at + 8 > bytes.size()) {
        refuse(name, "WAVE has no data chunk");
    }
    const std::uint32_t size = littleEndian(bytes, at + 4, 4);
    // The samples must be whole blocks: 6 bytes suit mono but not stereo, where a block is 4.
    // Bytes after the chunk are allowed.
    if (size == 0 || size % blockAlign != 0 || at + 8 + size > bytes.size()) {
        refuse(name, "WAVE data chunk is empty or does not fit the file");
    }
}

void checkNog(std::string_view name, std::span<const std::uint8_t> bytes)
{
    // There must be something after the 8-byte header, and the 32-bit number at byte 4 must not be
    // zero.
    if (bytes.size() <= kNogHeaderSize || littleEndian(bytes, 4, 4) == 0) {
        refuse(name, "NOG file without frames");
    }
}

}  // namespace

void DataFileRules::checkImage(std::string_view name, std::span<const std::uint8_t> bytes)
{
    // Comparing against at most the bytes present makes a short file unequal instead of reading
    // past its end. The minimum of 33 is the 8-byte signature plus a complete IHDR chunk of 25, so
    // bytes 24 and 25, depth and colour type, can be read.
    if (!std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin(), bytes.begin() + std::min(bytes.size(), kPngSignature.size())) ||
        bytes.size() < 33) {
        refuse(name, "not a PNG file");
    }
    const std::uint8_t depth = bytes[24];
    const std::uint8_t colourType = bytes[25];
    if (depth != 8 || (colourType != PNG_COLOR_TYPE_PALETTE && colourType != PNG_COLOR_TYPE_RGB &&
                       colourType != PNG_COLOR_TYPE_RGB_ALPHA)) {
        refuse(name, "PNG is not 8-bit palette, RGB or RGBA");
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0 || image.width == 0 ||
        image.height == 0) {
        // libpng's state is released before refuse(), which throws and never comes back here.
        png_image_free(&image);
        refuse(name, "PNG header does not decode");
    }
    // The format has to be set before PNG_IMAGE_SIZE, which takes the bytes per pixel from it. The
    // pixels are thrown away; decoding them is what reveals damaged data behind a good header.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        refuse(name, "PNG data does not decode");
    }
}

void DataFileRules::checkSound(std::string_view name, std::span<const std::uint8_t> bytes)
{
    if (startsWith(bytes, "NOG1") || startsWith(bytes, "NOG2")) {
        checkNog(name, bytes);
    } else if (startsWith(bytes, "RIFF")) {
        checkWave(name, bytes);
    } else {
        refuse(name, "neither WAVE nor NOG");
    }
}

std::string DataFileRules::checkFont(std::string_view name, std::span<const std::uint8_t> bytes)
{
    const std::optional<std::string> face = faceName(bytes);
    // A record with an empty name counts as no name at all. A name of 31 characters passes the
    // limit below, one of 32 does not.
    if (!face || face->empty()) {
        refuse(name, "font has no Windows US-English full name");
    }
    if (face->size() > kMaxFaceName) {
        refuse(name, "font's full name is longer than a face-name slot");
    }
    return *face;
}

std::optional<std::string> DataFileRules::faceName(std::span<const std::uint8_t> bytes)
{
    std::size_t at = 0;
    bool found = false;
    // After an 'n' the next three bytes are consumed whether they match or not, so in "nname" the
    // tag is not found. The scan is not tied to the font's table directory: the first match
    // anywhere is taken.
    while (at < bytes.size() && !found) {
        if (bytes[at++] != 'n') {
            continue;
        }
        if (at + 3 > bytes.size()) {
            return std::nullopt;
        }
        found = bytes[at] == 'a' && bytes[at + 1] == 'm' && bytes[at + 2] == 'e';
        at += 3;
    }
    if (!found || at + 8 > bytes.size()) {
        return std::nullopt;
    }
    // The tag is followed by a 4-byte checksum and then the table's offset from the start of the
    // file, hence at + 4.
    const std::size_t table = bigEndian(bytes, at + 4, 4);
    if (table + 6 > bytes.size()) {
        return std::nullopt;
    }
    const std::size_t count = bigEndian(bytes, table + 2, 2);
    // Texts are addressed from the table's storage area, whose own offset counts from the start of
    // the table.
    const std::size_t storage = table + bigEndian(bytes, table + 4, 2);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t record = table + 6 + i * kNameRecordSize;
        if (record + kNameRecordSize > bytes.size()) {
            return std::nullopt;
        }
        // The encoding at record + 2 is not compared. The first record that matches decides the
        // result: if its text runs past the file, later records are not tried.
        if (bigEndian(bytes, record, 2) != kWindowsPlatform || bigEndian(bytes, record + 4, 2) != kUsEnglish ||
            bigEndian(bytes, record + 6, 2) != kFullNameId) {
            continue;
        }
        const std::size_t length = bigEndian(bytes, record + 8, 2);
        const std::size_t start = storage + bigEndian(bytes, record + 10, 2);
        if (start + length > bytes.size()) {
            return std::nullopt;
        }
        std::string text;
        // Names are two-byte units, high byte first. 00 41 becomes 'A', 00 E9 becomes '?', and an
        // odd last byte is dropped.
        for (std::size_t c = 0; c + 1 < length; c += 2) {
            const std::uint32_t unit = bigEndian(bytes, start + c, 2);
            text.push_back(unit < 0x80 ? static_cast<char>(unit) : '?');
        }
        return text;
    }
    return std::nullopt;
}

}  // namespace datagen
