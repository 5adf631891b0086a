#pragma once

#include <string>

namespace zvt::platform {

// The platform's own message box with an error sign, independent of any window of the client,
// so that it works before the frame exists and after it is gone.
class SystemMessageBox {
public:
    virtual ~SystemMessageBox() = default;

    // Waits until the player dismisses it; false when no box could be shown.
    virtual bool showError(const std::string& title, const std::string& text) = 0;
};

}  // namespace zvt::platform
