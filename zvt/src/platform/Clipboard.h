#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zvt::platform {

// The system clipboard's text, as UTF-8.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    // Nothing when the clipboard holds no text.
    virtual std::optional<std::string> text() = 0;
    virtual bool setText(std::string_view utf8) = 0;
};

}  // namespace zvt::platform
