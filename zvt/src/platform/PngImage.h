#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace zvt::platform {

struct RgbSample {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const RgbSample&, const RgbSample&) = default;
};

// A PNG image as the file holds it, brought to 8 bits per sample: 16-bit samples lose their
// low byte, 1-, 2- and 4-bit samples are widened, grey with alpha becomes Rgba. The toolkit
// decides how each layout becomes pixels.
struct PngImage {
    enum class Layout { Palette, Grey, Rgb, Rgba };

    Layout layout = Layout::Rgb;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // Rows one after the other, bytesPerPixel() bytes a pixel: an index, a grey value, R G B
    // or R G B A.
    std::vector<std::uint8_t> samples;
    std::vector<RgbSample> palette;
    // The transparency chunk of a palette image: the alpha of the first entries.
    std::vector<std::uint8_t> paletteAlpha;
    // The transparency chunk of a grey or RGB image: the one colour that is transparent
    // (grey as three equal samples).
    std::optional<RgbSample> transparent;

    static constexpr std::size_t bytesPerPixel(Layout layout)
    {
        switch (layout) {
        case Layout::Palette:
        case Layout::Grey:
            return 1;
        case Layout::Rgb:
            return 3;
        case Layout::Rgba:
            return 4;
        }
        return 0;
    }
    std::size_t bytesPerPixel() const { return bytesPerPixel(layout); }
    const std::uint8_t* pixelAt(std::int32_t x, std::int32_t y) const
    {
        return samples.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
                                    bytesPerPixel();
    }
};

}  // namespace zvt::platform
