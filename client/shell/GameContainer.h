#pragma once

#include "ZContainer.h"

#include <string>
#include <string_view>

namespace tabrina {

// The base of every screen above the toolkit (the start screen, the main menu, each game):
// a full-screen layered container named after its module, whose name is also the prefix of
// its configuration.
class GameContainer : public zvt::ZContainer {
public:
    static constexpr std::size_t kMaxNameLength = 256;
    static constexpr std::size_t kMaxHelpAddressLength = 255;

    // `fallbackHelpAddress` is the client-wide one, for a module without its own.
    GameContainer(std::string_view name, std::string_view fallbackHelpAddress);
    ~GameContainer() override;

    const std::string& name() const { return name_; }
    const std::string& helpAddress() const { return helpAddress_; }
    // Opens the help page in the desktop's browser; only http and https addresses are opened.
    bool openHelp() const;

    // True when the player may leave now (no round in progress).
    virtual bool mayLeave() = 0;
    virtual void leave() = 0;

private:
    std::string name_;
    std::string helpAddress_;
};

}  // namespace tabrina
