#pragma once

#include "ImageFixtures.h"
#include "WorkingDirectory.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zvt_test {

// PNG pictures written into the test's directory.
class Pictures {
public:
    explicit Pictures(const WorkingDirectory& directory) : directory_(directory) {}

    // An opaque picture of one colour (0xRRGGBB).
    void solid(const std::string& name, std::int32_t width, std::int32_t height, std::uint32_t rgb) const
    {
        write(name, width, height, [&](std::int32_t, std::int32_t) { return rgb; });
    }

    // An opaque picture whose left half is `left` and right half `right`, so a mirrored drawing
    // shows.
    void halves(const std::string& name, std::int32_t width, std::int32_t height, std::uint32_t left, std::uint32_t right) const
    {
        write(name, width, height, [&](std::int32_t x, std::int32_t) { return x < width / 2 ? left : right; });
    }

private:
    template <typename Colour>
    void write(const std::string& name, std::int32_t width, std::int32_t height, Colour colour) const
    {
        std::vector<std::uint8_t> samples;
        for (std::int32_t y = 0; y < height; ++y) {
            for (std::int32_t x = 0; x < width; ++x) {
                const std::uint32_t rgb = colour(x, y);
                samples.push_back(static_cast<std::uint8_t>(rgb >> 16));
                samples.push_back(static_cast<std::uint8_t>(rgb >> 8));
                samples.push_back(static_cast<std::uint8_t>(rgb));
            }
        }
        ImageFixtures::write((directory_.path() / name).string(),
                             ImageFixtures::encode(ImageFixtures::png(zvt::platform::PngImage::Layout::Rgb, width, height, samples)));
    }

    const WorkingDirectory& directory_;
};

// The colour part of a surface pixel.
inline std::uint32_t rgbOf(std::uint32_t pixel) { return pixel & 0x00FFFFFFU; }

}  // namespace zvt_test
