/*
 * Builds the parts of a screen that its configuration describes and takes them down again. The
 * constructor logs the module, marks the console, starts the music and creates logos and panels
 * from keys below the module's name; the destructor pops the music and rewrites the console mark.
 * The sound and HUD managers are reached through current() and tested for null, so a container can
 * exist without them. The help address is settled once, at construction.
 */
#include "start/GameContainer.h"

#include "audio/SoundManager.h"
#include "base/ConfigManager.h"
#include "base/Log.h"
#include "hud/HUDManager.h"
#include "hud/LinkOpener.h"

#include <algorithm>

namespace tabrina {

namespace {

constexpr const char* kElements = "elements";
constexpr const char* kToolkitConfiguration = "zvt";
constexpr const char* kNextGameKey = "Globals.strings.NextGame.text";

// indexed("p", 2, "label") gives "p(2).label".
std::string indexed(std::string_view base, std::int32_t index, std::string_view name)
{
    return std::string(base) + "(" + std::to_string(index) + ")." + std::string(name);
}

// A negative entry is raised to 0, so loops over the count do not run.
std::int32_t elementCount(std::string_view prefix)
{
    std::int32_t count = 0;
    zvt::ConfigManager::getInt(prefix, kElements, count);
    return std::max(count, 0);
}

}  // namespace

GameContainer::GameContainer(std::string_view name, std::string_view fallbackHelpAddress)
    : ZContainer(name), name_(name.substr(0, kMaxNameLength))
{
    zvt::Log::logMessage("Loading %s\n", name_.c_str());
    markConsole("______________________ " + name_ + " \n");
    startMusic();
    makeLogos();
    makeInfoPanels();
    const char* help = nullptr;
    // An empty text counts as having no address of its own, so the fallback is used then too.
    if (zvt::ConfigManager::lookup(name_, "GameContainer.Help.Page.TEXT", &help) && help != nullptr && *help != '\0')
        helpAddress_ = help;
    else
        helpAddress_ = fallbackHelpAddress;
    helpAddress_.resize(std::min(helpAddress_.size(), kMaxHelpAddressLength));
}

GameContainer::~GameContainer()
{
    // Popped only if startMusic() pushed, which keeps pushes and pops paired; an extra pop could
    // take the music of another screen.
    if (musicPlaying_) {
        if (zvt::SoundManager* sounds = zvt::SoundManager::current())
            sounds->popMusic();
    }
    const char* nextGame = nullptr;
    zvt::ConfigManager::lookup(kToolkitConfiguration, kNextGameKey, &nextGame);
    markConsole(nextGame != nullptr ? nextGame : "");
    zvt::Log::logMessage("Unloading %s\n", name_.c_str());
}

std::string GameContainer::key(std::string_view name) const
{
    return name_ + "." + std::string(name);
}

void GameContainer::markConsole(std::string_view text) const
{
    if (name_ == kCashierModule)
        return;
    if (zvt::HUDManager* huds = zvt::HUDManager::current())
        huds->showNumberedMessage(this, kSeparatorLine, text);
}

void GameContainer::startMusic()
{
    const std::string music = key("GameContainer.backgroundMusic");
    zvt::SoundManager* const sounds = zvt::SoundManager::current();
    if (sounds == nullptr || !zvt::ConfigManager::exists(music))
        return;
    sounds->pushMusic(music);
    musicPlaying_ = true;
}

void GameContainer::makeLogos()
{
    const std::string logo = key("GameContainer.logoImage");
    if (zvt::ConfigManager::exists(logo)) {
        logo_ = std::make_unique<zvt::Picture>(logo);
        addChild(*logo_, kLogoLayer);
    }
    const std::string tableLogo = key("GameContainer.tableLogo");
    if (zvt::ConfigManager::exists(tableLogo)) {
        tableLogo_ = std::make_unique<zvt::ThreeDeeImage>(tableLogo);
        addChild(*tableLogo_, kTableLogoLayer);
    }
}

void GameContainer::makeInfoPanels()
{
    const std::string panels = key("GameContainer.infoPanels");
    const std::int32_t panelCount = elementCount(panels);
    for (std::int32_t index = 0; index < panelCount; ++index) {
        const std::string prefix = indexed(panels, index, "infoPanel");
        const std::string labels = prefix + ".labels";
        const std::int32_t labelCount = elementCount(labels);
        // A panel without labels is left out, yet the others keep their configured numbers: if
        // panel 1 of 0 to 2 has none, panels_ holds the indices 0 and 2.
        if (labelCount == 0)
            continue;
        InfoPanel panel{index, std::make_unique<zvt::ZContainer>(prefix), {}};
        for (std::int32_t label = 0; label < labelCount; ++label) {
            panel.labels.push_back(std::make_unique<zvt::Label>(indexed(labels, label, "label")));
            panel.panel->addChild(*panel.labels.back(), 0);
        }
        addChild(*panel.panel, kPanelLayer);
        // Only the owning pointers move, so the panel and labels already added as children keep
        // their addresses, even when the vector grows.
        panels_.push_back(std::move(panel));
    }
}

// Searches by configured number, not by position: with indices 0 and 2 stored, panel 2 is the
// second entry and panel 1 gives null. Labels have no gaps and are indexed directly; the test for
// a negative number precedes the cast, which would turn -1 into a huge index.
zvt::Label* GameContainer::findLabel(std::int32_t panel, std::int32_t label) const
{
    const auto found = std::find_if(panels_.begin(), panels_.end(), [panel](const InfoPanel& p) { return p.index == panel; });
    if (found == panels_.end() || label < 0 || static_cast<std::size_t>(label) >= found->labels.size())
        return nullptr;
    return found->labels[static_cast<std::size_t>(label)].get();
}

bool GameContainer::setLabelText(std::int32_t panel, std::int32_t label, std::string_view text)
{
    zvt::Label* const shown = findLabel(panel, label);
    if (shown == nullptr)
        return false;
    shown->setText(text);
    return true;
}

bool GameContainer::openHelp() const
{
    return zvt::LinkOpener::open(helpAddress_);
}

}  // namespace tabrina
