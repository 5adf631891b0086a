#pragma once

#include "platform/SystemMessageBox.h"

namespace zvt::platform {

// SDL's message box without a parent window; it works with or without the video system.
class SdlMessageBox : public SystemMessageBox {
public:
    bool showError(const std::string& title, const std::string& text) override;
};

}  // namespace zvt::platform
