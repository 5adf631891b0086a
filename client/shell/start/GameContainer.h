#pragma once

#include "cards/ThreeDeeImage.h"
#include "gui/Label.h"
#include "gui/Picture.h"
#include "gui/ZContainer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tabrina {

// The base of every screen above the toolkit (the start screen, the main menu, each game):
// a full-screen layered container named after its module, whose name is also the prefix of
// its configuration. It plays the module's background music for its lifetime and shows its
// logo, table logo and information panels, and marks the module's stretch of the table-game
// console with a separator line.
class GameContainer : public zvt::ZContainer {
public:
    static constexpr std::size_t kMaxNameLength = 256;
    static constexpr std::size_t kMaxHelpAddressLength = 255;
    // The cashier's pages are a module of their own that leaves no mark in the console.
    static constexpr const char* kCashierModule = "EFS";
    static constexpr std::int32_t kSeparatorLine = 1;
    static constexpr std::int32_t kLogoLayer = 0;
    static constexpr std::int32_t kPanelLayer = 1;
    static constexpr std::int32_t kTableLogoLayer = 10000000;

    // `fallbackHelpAddress` is the client-wide one, for a module without its own.
    GameContainer(std::string_view name, std::string_view fallbackHelpAddress);
    ~GameContainer() override;

    const std::string& name() const { return name_; }
    const std::string& helpAddress() const { return helpAddress_; }
    // Opens the help page in the desktop's browser; only http and https addresses are opened.
    bool openHelp() const;
    // False when the panel or its label does not exist; both are counted as configured.
    bool setLabelText(std::int32_t panel, std::int32_t label, std::string_view text);
    const zvt::Label* infoLabel(std::int32_t panel, std::int32_t label) const { return findLabel(panel, label); }
    bool playsMusic() const { return musicPlaying_; }
    const zvt::Picture* logo() const { return logo_.get(); }
    const zvt::ThreeDeeImage* tableLogo() const { return tableLogo_.get(); }

    // True when the player may leave now (no round in progress).
    virtual bool mayLeave() = 0;
    virtual void leave() = 0;

private:
    struct InfoPanel {
        std::int32_t index = 0;
        std::unique_ptr<zvt::ZContainer> panel;
        // Each label leaves the panel as it goes.
        std::vector<std::unique_ptr<zvt::Label>> labels;
    };

    zvt::Label* findLabel(std::int32_t panel, std::int32_t label) const;
    void startMusic();
    void makeLogos();
    void makeInfoPanels();
    void markConsole(std::string_view text) const;
    std::string key(std::string_view name) const;

    std::string name_;
    std::string helpAddress_;
    bool musicPlaying_ = false;
    std::unique_ptr<zvt::Picture> logo_;
    std::unique_ptr<zvt::ThreeDeeImage> tableLogo_;
    std::vector<InfoPanel> panels_;
};

}  // namespace tabrina
