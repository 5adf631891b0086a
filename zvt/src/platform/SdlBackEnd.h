#pragma once

#include "platform/BackEnd.h"

#include <memory>
#include <string>

namespace zvt::platform {

// The real window on the desktop (X11 or Wayland through SDL). Only one may exist at a time.
class SdlBackEnd {
public:
    // Nothing when there is no display or the window cannot be made; `error` then says why.
    static std::unique_ptr<BackEnd> create(std::string& error);
};

}  // namespace zvt::platform
