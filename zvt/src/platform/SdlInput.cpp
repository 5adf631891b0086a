/*
 * Feeds SDL events through the translator into a queue and hands out one message per call. One
 * event can give several messages, so leftovers are returned before SDL is asked for more.
 */
#include "platform/SdlInput.h"

#include "platform/SdlWindow.h"

#include <algorithm>
#include <limits>

namespace zvt::platform {

void SdlInput::take(const SDL_Event& event)
{
    // The reset makes the old texture useless; the new one must exist before the Paint message
    // queued below is handled.
    if (event.type == SDL_RENDER_DEVICE_RESET) {
        window_.recreateDisplay();
    }
    for (const WindowMessage& message : translator_.translate(event)) {
        pending_.push_back(message);
    }
}

std::optional<WindowMessage> SdlInput::next()
{
    if (pending_.empty()) {
        return std::nullopt;
    }
    const WindowMessage message = pending_.front();
    pending_.pop_front();
    return message;
}

std::optional<WindowMessage> SdlInput::poll()
{
    SDL_Event event;
    // Events that translate to nothing are skipped until one gives a message or SDL's queue is
    // empty.
    while (pending_.empty() && SDL_PollEvent(&event) == 1) {
        take(event);
    }
    return next();
}

std::optional<WindowMessage> SdlInput::wait(std::uint32_t timeout)
{
    // A fixed deadline keeps ignored events from prolonging the wait.
    const Uint64 deadline = SDL_GetTicks64() + timeout;
    SDL_Event event;
    while (pending_.empty()) {
        const Uint64 now = SDL_GetTicks64();
        if (now >= deadline) {
            break;
        }
        // SDL takes an int, so a longer wait runs in several slices.
        const Uint64 left = std::min<Uint64>(deadline - now, std::numeric_limits<int>::max());
        if (SDL_WaitEventTimeout(&event, static_cast<int>(left)) == 1) {
            take(event);
        }
    }
    return next();
}

}  // namespace zvt::platform
