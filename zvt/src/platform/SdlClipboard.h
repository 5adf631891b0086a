/*
 * Declares the SDL clipboard, which keeps no state of its own.
 */
#pragma once

#include "platform/Clipboard.h"

namespace zvt::platform {

class SdlClipboard : public Clipboard {
public:
    std::optional<std::string> text() override;
    bool setText(std::string_view utf8) override;
};

}  // namespace zvt::platform
