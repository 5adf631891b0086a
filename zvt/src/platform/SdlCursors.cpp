/*
 * Keeps one SDL cursor for each shape, starting with the system's cursors and replacing them by
 * loaded images. The shape last asked for is remembered, so that loading an image for it changes
 * the visible cursor at once.
 */
#include "platform/SdlCursors.h"

namespace zvt::platform {

namespace {

// Indexed by the numeric value of CursorShape, so the order must follow that enum.
constexpr std::array<SDL_SystemCursor, 3> kSystemCursors{SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_WAIT, SDL_SYSTEM_CURSOR_HAND};

std::size_t indexOf(CursorShape shape) { return static_cast<std::size_t>(shape); }

}  // namespace

SdlCursors::SdlCursors()
{
    for (std::size_t i = 0; i < kShapes; ++i) {
        cursors_[i] = SDL_CreateSystemCursor(kSystemCursors[i]);
    }
}

SdlCursors::~SdlCursors()
{
    for (SDL_Cursor* cursor : cursors_) {
        if (cursor != nullptr) {
            SDL_FreeCursor(cursor);
        }
    }
}

bool SdlCursors::load(CursorShape shape, const Surface& image, Point hotspot)
{
    if (image.isNull() || !image.bounds().contains(hotspot.x, hotspot.y)) {
        return false;
    }
    // SDL copies the pixels into the cursor.
    auto* pixels = const_cast<std::uint32_t*>(image.pixels().data());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width(), image.height(), 32, image.width() * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return false;
    }
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, hotspot.x, hotspot.y);
    SDL_FreeSurface(surface);
    if (cursor == nullptr) {
        return false;
    }
    // The slot changes only after the new cursor exists; a failed load leaves the old one in use.
    SDL_Cursor*& slot = cursors_[indexOf(shape)];
    if (slot != nullptr) {
        SDL_FreeCursor(slot);
    }
    slot = cursor;
    if (shown_ == shape) {
        SDL_SetCursor(slot);
    }
    return true;
}

void SdlCursors::show(CursorShape shape)
{
    // Recorded even when the slot is empty: a later load for this shape then puts its cursor up.
    shown_ = shape;
    if (cursors_[indexOf(shape)] != nullptr) {
        SDL_SetCursor(cursors_[indexOf(shape)]);
    }
}

}  // namespace zvt::platform
