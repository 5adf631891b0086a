#pragma once

#include "mainmenu/MenuHost.h"

namespace tabrina {

// The menu's host in the client: the frame's message box and orderly exit; a restart starts a
// new copy of the program first.
class FrameMenuHost : public MenuHost {
public:
    std::int32_t runMessageBox(std::int32_t kind, std::string_view text) override;
    void restartClient() override;
    void exitClient() override;
};

}  // namespace tabrina
