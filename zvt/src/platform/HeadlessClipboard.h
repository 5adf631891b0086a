#pragma once

#include "platform/Clipboard.h"

namespace zvt::platform {

// A clipboard of this process alone.
class HeadlessClipboard : public Clipboard {
public:
    std::optional<std::string> text() override { return text_; }
    bool setText(std::string_view utf8) override
    {
        text_ = std::string(utf8);
        return true;
    }

private:
    std::optional<std::string> text_;
};

}  // namespace zvt::platform
