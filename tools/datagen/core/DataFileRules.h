#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace datagen {

// The client's own acceptance rules for the files it reads, applied to the bytes the data set
// writes. Each check throws DataSetError naming the file and the broken rule.
class DataFileRules {
public:
    // A PNG the bitmap loader decodes: 8 bits per channel, palette, RGB or RGBA, not empty.
    static void checkImage(std::string_view name, std::span<const std::uint8_t> bytes);
    // A WAVE file the mixer plays (format tag 1, 16 bits, 1 or 2 channels, 11025, 22050 or
    // 44100 Hz, its "data" chunk found by the mixer's two-byte scan) or a NOG file.
    static void checkSound(std::string_view name, std::span<const std::uint8_t> bytes);
    // A font whose face name the font manager can read; returns that name.
    static std::string checkFont(std::string_view name, std::span<const std::uint8_t> bytes);

    // The full font name (Windows platform, US English, name id 4) as the font manager finds
    // it, scanning for the "name" tag byte by byte; none when it finds no such record.
    static std::optional<std::string> faceName(std::span<const std::uint8_t> bytes);
};

}  // namespace datagen
