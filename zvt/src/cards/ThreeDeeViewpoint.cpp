/*
 * Reads a viewpoint from the configuration and falls back to centring the background when no
 * usable offset is given.
 */
#include "cards/ThreeDeeViewpoint.h"

#include "base/ConfigManager.h"
#include "gui/Bitmap.h"

#include <cstdio>
#include <string>

namespace zvt {

ThreeDeeViewpoint::ThreeDeeViewpoint(std::string_view prefix)
{
    const std::string p(prefix);
    const std::string backgroundPrefix = p + ".ThreeDeeViewpoint.background";
    // Without this key the pointer stays null and background() returns the shared empty bitmap
    // instead.
    if (ConfigManager::exists(backgroundPrefix)) {
        background_ = std::make_shared<Bitmap>(backgroundPrefix);
    }
    ConfigManager::getFixedTriple(p, "ThreeDeeViewpoint.rotation", eye_.rotation);
    ConfigManager::getFixedTriple(p, "ThreeDeeViewpoint.preRotationTranslation", eye_.preRotationTranslation);
    ConfigManager::getFixedTriple(p, "ThreeDeeViewpoint.postRotationTranslation", eye_.postRotationTranslation);
    ConfigManager::getFixed(p, "ThreeDeeViewpoint.zscale", zscale_);
    const char* offset = nullptr;
    int x = 0;
    int y = 0;
    // Both numbers must parse; an offset with only one is treated like a missing one.
    if (ConfigManager::lookup(p, "ThreeDeeViewpoint.offset", &offset) && std::sscanf(offset, "%d,%d", &x, &y) == 2) {
        offset_ = {x, y};
    } else {
        // Needs the background loaded above: a 640 x 480 picture gives (-320, -240).
        offset_ = {-(background().getWidth() / 2), -(background().getHeight() / 2)};
    }
}

const Bitmap& ThreeDeeViewpoint::background() const
{
    return background_ ? *background_ : Bitmap::empty();
}

}  // namespace zvt
