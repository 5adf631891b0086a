/*
 * Paints one optional bitmap stretched over the whole component; the constructor looks for it
 * once, and when its prefix is absent paint draws nothing.
 */
#include "gui/Line.h"

#include "base/ConfigManager.h"
#include "gui/Bitmap.h"

#include <string>

namespace zvt {

Line::Line(std::string_view prefix) : Component(prefix)
{
    const std::string own = std::string(prefix) + ".Line";
    if (ConfigManager::exists(own)) {
        picture_ = std::make_unique<Bitmap>(own);
    }
}

Line::~Line() = default;

void Line::paint(Bitmap& bitmap)
{
    if (picture_ != nullptr) {
        bitmap.drawStretched(*picture_, 0, 0, getWidth(), getHeight());
    }
}

}  // namespace zvt
