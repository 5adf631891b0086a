#pragma once

#include "ReferencePicture.h"
#include "platform/PngImage.h"

#include <chrono>
#include <optional>
#include <utility>

namespace testing_support {

// What the X server shows in a rectangle of the screen, as an RGB image: the client's window
// as the player sees it, not the client's own idea of its back buffer.
class ScreenGrab {
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;

    // The 640 x 480 area whose top-left corner is `corner`; nothing without a display.
    static std::optional<zvt::platform::PngImage> capture(std::pair<int, int> corner);
    // Grabs until three grabs a moment apart agree outside the masks, so that slides and fades
    // have ended; the last grab when the screen never settles within `wait`.
    static std::optional<zvt::platform::PngImage> captureSettled(std::pair<int, int> corner,
                                                                 const std::vector<ScreenMask>& masks,
                                                                 std::chrono::milliseconds wait = std::chrono::seconds(10));
};

}  // namespace testing_support
