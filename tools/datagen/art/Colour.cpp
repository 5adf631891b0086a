/*
 * Mixes colours channel by channel, alpha included, and writes a colour as upper-case hex digits.
 */
#include "art/Colour.h"

#include <cmath>
#include <cstdio>

namespace datagen {

namespace {

std::uint8_t blend(std::uint8_t from, std::uint8_t to, double amount)
{
    // Rounds to the nearest step, so 0 to 255 at 0.5 gives 128; `amount` must stay within 0 to 1
    // for the result to fit a byte.
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * amount));
}

}  // namespace

Colour Colour::mixed(Colour other, double amount) const
{
    return {blend(r, other.r, amount), blend(g, other.g, amount), blend(b, other.b, amount), blend(a, other.a, amount)};
}

std::string Colour::configText() const
{
    char text[16];
    if (a == 255) {
        std::snprintf(text, sizeof text, "%02X%02X%02X", r, g, b);
    } else {
        std::snprintf(text, sizeof text, "%02X%02X%02X%02X", a, r, g, b);
    }
    return text;
}

}  // namespace datagen
