/*
 * Shows an image as a component whose size and hit area come from the image. setPicture, which the
 * constructor also runs, loads either a compound or a plain bitmap and drops the other, so exactly
 * one is set afterwards. Hit testing and painting rely on this: both test the compound one and
 * otherwise use the plain one without a null check.
 */
#include "gui/Picture.h"

#include "base/ConfigManager.h"
#include "gui/Bitmap.h"
#include "gui/CompoundBitmap.h"

#include <string>

namespace zvt {

Picture::Picture(std::string_view prefix) : Component(prefix) { setPicture(prefix); }

Picture::~Picture() = default;

void Picture::setPicture(std::string_view prefix)
{
    const std::string own(prefix);
    Size size;
    if (ConfigManager::exists(own + ".CompoundBitmap")) {
        bitmap_.reset();
        compound_ = std::make_unique<CompoundBitmap>(own);
        size = {compound_->totalWidth(), compound_->totalHeight()};
    } else {
        compound_.reset();
        bitmap_ = std::make_unique<Bitmap>(own);
        size = bitmap_->getSize();
    }
    setPreferredSize(size.width, size.height);
    // Loading a picture discards a size set earlier, since the component takes the new image's
    // size.
    setSize(size.width, size.height);
    repaint();
}

void Picture::setOverlay(std::string_view prefix)
{
    overlay_ = std::make_unique<Bitmap>(prefix);
    repaint();
}

void Picture::clearOverlay()
{
    overlay_.reset();
    repaint();
}

bool Picture::contains(std::int32_t x, std::int32_t y) const
{
    if (!Component::contains(x, y)) {
        return false;
    }
    // The opacity test works in the picture's own coordinates: for a picture at x = 30, a hit at x
    // = 42 tests column 12. The compound image also needs the current size, because its pieces are
    // laid out to fit it.
    const std::int32_t ownX = x - getX();
    const std::int32_t ownY = y - getY();
    return compound_ != nullptr ? compound_->isOpaqueAt(ownX, ownY, getWidth(), getHeight()) : bitmap_->isOpaqueAt(ownX, ownY);
}

void Picture::paint(Bitmap& bitmap)
{
    if (overlay_ != nullptr) {
        bitmap.draw(*overlay_, 0, 0);
    }
    if (compound_ != nullptr) {
        bitmap.drawCompound(*compound_, getWidth(), getHeight(), CompoundBitmap::kAllPieces);
    } else {
        bitmap.drawStretched(*bitmap_, 0, 0, getWidth(), getHeight());
    }
}

}  // namespace zvt
