#pragma once

#include "mainmenu/CategoryPanel.h"
#include "mainmenu/GameCatalogue.h"
#include "mainmenu/GameEntryControls.h"
#include "mainmenu/MenuHost.h"
#include "start/GameContainer.h"
#include "start/ParameterSet.h"
#include "update/PackageInstaller.h"

#include "gui/BoxContainer.h"
#include "gui/Button.h"
#include "gui/EventListener.h"
#include "gui/Label.h"
#include "gui/Picture.h"
#include "gui/ProgressBar.h"
#include "gui/Transitions.h"
#include "net/MMSListener.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tabrina {

class ModuleLoader;
struct PackageNotice;
struct SavedRound;

// The casino's lobby: asks the server for its games, shows the configured packages it offers
// grouped by category, follows their downloads, and loads the chosen game over itself. Before
// the player chooses, an unfinished round of real play leads straight into its game.
class MainMenu : public GameContainer, public zvt::MMSListener, public zvt::EventListener {
public:
    static constexpr std::int32_t kMenuFadeMs = 600;
    static constexpr std::int32_t kMenuSlideMs = 600;
    static constexpr std::int32_t kButtonSlideMs = 1000;
    static constexpr std::int32_t kButtonFadeMs = 400;
    static constexpr std::int32_t kProgressSlideMs = 800;
    static constexpr std::int32_t kFailedDownloadMessage = 277;
    static constexpr const char* kSavedGameParameter = "SAVED_GAME";

    // What the menu works with beyond the connection; the menu owns installer and host.
    struct Services {
        ModuleLoader& loader;
        // The parameters the menu loads its games with; kept by the menu, since whoever
        // loaded the menu may have passed a set of its own that ends with the load.
        ParameterSet parameters;
        std::unique_ptr<PackageInstaller> installer;
        std::unique_ptr<MenuHost> host;
    };

    // Asks for the game list at once.
    MainMenu(std::string_view name, zvt::MMSManager& connection, Services services);
    ~MainMenu() override;

    bool mayLeave() override { return true; }
    void leave() override;
    void handleMMSEvent(const mms::MMSIncomingMessage& message) override;
    void onEvent(const zvt::Event& event) override;

    const GameCatalogue& catalogue() const { return catalogue_; }
    const ParameterSet& parameters() const { return parameters_; }
    bool listShown() const { return listShown_; }
    std::optional<std::size_t> selected() const { return selected_; }
    bool savedDownloadPending() const { return !pendingSavedGame_.empty(); }
    GameEntryControls& entryControls(std::size_t entry) { return *entryControls_.at(entry); }
    const zvt::Button& playButton() const { return playButton_; }
    const zvt::Button& downloadButton() const { return downloadButton_; }
    const zvt::ProgressBar& progressBar() const { return progressBar_; }
    const zvt::BoxContainer& menuPanel() const { return menuPanel_; }
    // The control is shown or on its way in.
    bool isOffered(const zvt::Component& control) const;

private:
    struct Colours {
        zvt::Color notInstalled;
        zvt::Color installed;
        zvt::Color notInstalledSelected;
        zvt::Color installedSelected;
    };

    void readSettings();
    void buildFixedControls();
    void addTransitions();
    void onGameList(const mms::MMSIncomingMessage& message);
    void tellHUDNoSavedRound();
    void buildEntries();
    void arrangeMenu();
    void placeGamePanel();
    void onMenuFaded();
    void onNotice(const PackageNotice& notice);
    void onProgress(const PackageNotice& notice);
    void onPackageReady(const std::string& package);
    void onDownloadFailed();
    void onSavedRound(const SavedRound& saved);
    void select(std::size_t entry);
    void showState(std::size_t entry);
    void showProgress(const DownloadProgress& progress);
    void offer(zvt::Component& control, bool on);
    void colourButton(std::size_t entry);
    void onGameDoubleClicked(std::size_t entry);
    void play();
    void download();
    bool startDownload(std::size_t entry);
    void loadSavedGame(const std::string& name);
    bool clicksIgnored() const;
    bool installed(std::size_t entry) const;
    bool queued(std::size_t entry) const;
    std::string menuText(const char* key, const char* fallback) const;
    std::optional<std::size_t> entryOf(const zvt::Event& event) const;

    ModuleLoader& loader_;
    ParameterSet parameters_;
    std::unique_ptr<PackageInstaller> installer_;
    std::unique_ptr<MenuHost> host_;
    Colours colours_{};
    std::int32_t inset_ = 0;
    std::int32_t textOffset_ = 0;
    std::string playText_;
    std::string downloadText_;
    std::string waitingText_;
    std::string downloadingText_;
    std::string unpackingText_;

    zvt::Label waitLabel_;
    zvt::BoxContainer gamePanel_;
    zvt::Picture casinoLogo_;
    zvt::Button intro_;
    zvt::Button playButton_;
    zvt::Button downloadButton_;
    zvt::ProgressBar progressBar_;
    zvt::BoxContainer menuPanel_;
    zvt::Transitions transitions_;

    GameCatalogue catalogue_;
    std::vector<std::unique_ptr<GameEntryControls>> entryControls_;
    std::vector<std::unique_ptr<CategoryPanel>> categoryPanels_;
    bool listShown_ = false;
    std::optional<std::size_t> selected_;
    std::string pendingSavedGame_;
};

}  // namespace tabrina
