#pragma once

#include <cstdint>
#include <string>

namespace datagen {

// A colour of the data set: drawn into pictures and written into configuration values.
struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    static constexpr Colour hex(std::uint32_t rrggbb, std::uint8_t alpha = 255)
    {
        return {static_cast<std::uint8_t>(rrggbb >> 16), static_cast<std::uint8_t>(rrggbb >> 8),
                static_cast<std::uint8_t>(rrggbb), alpha};
    }

    constexpr Colour withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }

    // A mix of this colour and `other`; `amount` 0 keeps this one, 1 gives `other`.
    Colour mixed(Colour other, double amount) const;
    Colour lighter(double amount) const { return mixed(hex(0xFFFFFF, a), amount); }
    Colour darker(double amount) const { return mixed(hex(0x000000, a), amount); }

    double red() const { return r / 255.0; }
    double green() const { return g / 255.0; }
    double blue() const { return b / 255.0; }
    double alpha() const { return a / 255.0; }

    // The configuration's colour text: RRGGBB for an opaque colour, AARRGGBB otherwise (the
    // store reads six digits as opaque and keeps the alpha of eight).
    std::string configText() const;
};

}  // namespace datagen
