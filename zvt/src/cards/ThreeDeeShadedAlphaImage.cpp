/*
 * Reads corner brightnesses from the configuration and draws the shown picture with them, passing
 * on the corner depths that the last update() stored.
 */
#include "cards/ThreeDeeShadedAlphaImage.h"

#include "base/ConfigManager.h"
#include "cards/QuadRasterizer.h"

#include <cstdio>
#include <string>

namespace zvt {

ThreeDeeShadedAlphaImage::ThreeDeeShadedAlphaImage(std::string_view prefix) : ThreeDeeImage(prefix)
{
    const char* text = nullptr;
    float values[3] = {1.0F, 1.0F, 1.0F};
    // All three numbers must parse: "2,0.5" fills two entries of values, yet brightnesses_ keeps
    // its defaults.
    if (ConfigManager::lookup(prefix, "ThreeDeeShadedAlphaImage.brightnesses", &text) &&
        std::sscanf(text, "%f,%f,%f", &values[0], &values[1], &values[2]) == 3) {
        brightnesses_ = {values[0], values[1], values[2], values[2]};
    }
}

void ThreeDeeShadedAlphaImage::paint(Bitmap& bitmap)
{
    QuadRasterizer::Quad quad{};
    for (std::size_t i = 0; i < 4; ++i) {
        quad[i] = {corners()[i].x, corners()[i].y, static_cast<double>(brightnesses_[i])};
    }
    QuadRasterizer::drawShaded(bitmap, shownPicture(), quad, cornerDepths());
}

}  // namespace zvt
