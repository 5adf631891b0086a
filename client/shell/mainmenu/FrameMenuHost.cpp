/*
 * Passes the menu's requests to the current frame. Without a frame a message box answers 0 at once
 * and an exit request does nothing.
 */
#include "mainmenu/FrameMenuHost.h"

#include "gui/Frame.h"
#include "platform/ProgramLauncher.h"

namespace tabrina {

std::int32_t FrameMenuHost::runMessageBox(std::int32_t kind, std::string_view text)
{
    zvt::Frame* frame = zvt::Frame::current();
    return frame == nullptr ? 0 : frame->runMessageBox(kind, text);
}

void FrameMenuHost::restartClient()
{
    zvt::platform::ProgramLauncher::startDetached(zvt::platform::ProgramLauncher::ownPath(), {});
    exitClient();
}

void FrameMenuHost::exitClient()
{
    if (zvt::Frame* frame = zvt::Frame::current())
        frame->exitProgram();
}

}  // namespace tabrina
