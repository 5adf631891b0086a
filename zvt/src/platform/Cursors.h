#pragma once

#include "platform/Point.h"
#include "platform/Surface.h"

namespace zvt::platform {

enum class CursorShape { Arrow, Wait, Hotspot };

// The three mouse pointers of the client. Each is the system's arrow, busy or hand pointer
// until an image is loaded for it.
class Cursors {
public:
    virtual ~Cursors() = default;

    // False when the image cannot become a pointer; the shape keeps its system pointer.
    virtual bool load(CursorShape shape, const Surface& image, Point hotspot) = 0;
    virtual void show(CursorShape shape) = 0;
    virtual CursorShape shown() const = 0;
};

}  // namespace zvt::platform
