#pragma once

#include "platform/InputSource.h"
#include "platform/SdlEventTranslator.h"

#include <deque>

namespace zvt::platform {

class SdlWindow;

// The SDL event queue seen as the frame window's messages.
class SdlInput : public InputSource {
public:
    explicit SdlInput(SdlWindow& window) : window_(window) {}

    std::optional<WindowMessage> poll() override;
    std::optional<WindowMessage> wait(std::uint32_t timeout) override;

private:
    void take(const SDL_Event& event);
    std::optional<WindowMessage> next();

    SdlWindow& window_;
    SdlEventTranslator translator_;
    std::deque<WindowMessage> pending_;
};

}  // namespace zvt::platform
