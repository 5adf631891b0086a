#pragma once

#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Cursors.h"
#include "platform/InputSource.h"
#include "platform/SystemMessageBox.h"
#include "platform/Window.h"

namespace zvt::platform {

// Everything of the platform that the frame uses, from one back end: the real window or the
// headless stand-in.
class BackEnd {
public:
    virtual ~BackEnd() = default;

    virtual Window& window() = 0;
    virtual InputSource& input() = 0;
    virtual Clipboard& clipboard() = 0;
    virtual Cursors& cursors() = 0;
    virtual SystemMessageBox& messageBox() = 0;
    virtual Clock& clock() = 0;
};

}  // namespace zvt::platform
