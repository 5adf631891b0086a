/*
 * Declares the cursor set, which owns its SDL cursors and frees them on destruction.
 */
#pragma once

#include "platform/Cursors.h"

#include <SDL.h>

#include <array>

namespace zvt::platform {

class SdlCursors : public Cursors {
public:
    SdlCursors();
    ~SdlCursors() override;
    // A copy would free the same cursors a second time.
    SdlCursors(const SdlCursors&) = delete;
    SdlCursors& operator=(const SdlCursors&) = delete;

    bool load(CursorShape shape, const Surface& image, Point hotspot) override;
    void show(CursorShape shape) override;
    CursorShape shown() const override { return shown_; }

private:
    static constexpr std::size_t kShapes = 3;

    // Null where SDL could not create a cursor.
    std::array<SDL_Cursor*, kShapes> cursors_{};
    CursorShape shown_ = CursorShape::Arrow;
};

}  // namespace zvt::platform
