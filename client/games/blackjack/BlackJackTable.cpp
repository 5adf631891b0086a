#include "BlackJackTable.h"

#include "ModuleLoader.h"
#include "ParameterSet.h"

#include "ConfigManager.h"
#include "ExpectReply.h"
#include "Frame.h"
#include "HUDManager.h"
#include "Log.h"
#include "MMSManager.h"
#include "RootPane.h"

#include <string>

namespace blackjack {

namespace {

constexpr std::int32_t kDefaultClickDelay = 1000;
constexpr const char* kSource = "client/games/blackjack/BlackJackTable";

RoundSettings settingsOf(std::string_view name, const TableScreen& screen)
{
    RoundSettings settings;
    settings.sideBet = screen.hasSuper7Spots() ? SideBet::On : SideBet::Off;
    settings.clickButtonDelay = kDefaultClickDelay;
    zvt::ConfigManager::getInt(name, "data.clickButtonDelay", settings.clickButtonDelay);
    return settings;
}

}  // namespace

std::unique_ptr<tabrina::GameContainer> BlackJackTable::create(tabrina::ParameterSet& parameters)
{
    zvt::MMSManager* const manager = zvt::MMSManager::current();
    if (manager == nullptr)
        return nullptr;
    std::string name = parameters.text("NAME");
    if (name.empty())
        name = kModuleName;
    const StartMode mode = parameters.get("SAVED_GAME").value_or(0) == 1 ? StartMode::SavedGame : StartMode::NewGame;
    return std::make_unique<BlackJackTable>(name, *manager, mode);
}

BlackJackTable::BlackJackTable(std::string_view name, zvt::MMSManager& manager, StartMode mode)
    : GameContainer(name, manager.helpAddress()), MMSListener(manager)
{
    screen_ = std::make_unique<TableScreen>(*this, this->name(), ParameterFile());
    round_ = std::make_unique<BlackJackRound>(*this, *screen_, maxBetRule_, TableTexts::load(this->name()),
                                              settingsOf(this->name(), *screen_));
    screen_->attach(*round_);
    if (zvt::Frame* frame = zvt::Frame::current())
        frame->root().pushScreen(*this);
    if (zvt::HUDManager* huds = zvt::HUDManager::current())
        huds->select(zvt::HUDKind::TableGame, this);
    round_->start(mode);
}

BlackJackTable::~BlackJackTable()
{
    if (zvt::HUDManager* huds = zvt::HUDManager::current()) {
        huds->setTotalBet(0, 0);
        huds->release(this);
    }
}

void BlackJackTable::leave()
{
    round_->leave();
    if (tabrina::ModuleLoader* loader = tabrina::ModuleLoader::current())
        loader->unloadModule(name());
}

void BlackJackTable::handleMMSEvent(const mms::MMSIncomingMessage& message) { round_->handleMessage(message); }

void BlackJackTable::send(const mms::MMSOutgoingMessage& message, Answer answer)
{
    manager().send(message, answer == Answer::Expected ? zvt::ExpectReply::Yes : zvt::ExpectReply::No);
}

bool BlackJackTable::enoughMoney(std::int32_t amount)
{
    zvt::HUDManager* const huds = zvt::HUDManager::current();
    return huds == nullptr || huds->enoughMoney(amount, true);
}

bool BlackJackTable::setTotalBet(std::int32_t amount)
{
    zvt::HUDManager* const huds = zvt::HUDManager::current();
    return huds == nullptr || huds->setTotalBet(amount, 0);
}

void BlackJackTable::setRoundNumber(std::uint32_t round)
{
    if (zvt::HUDManager* huds = zvt::HUDManager::current())
        huds->setRoundNumber(static_cast<std::int32_t>(round));
}

void BlackJackTable::showMessage(std::string_view text)
{
    if (zvt::HUDManager* huds = zvt::HUDManager::current())
        huds->showMessage(text);
}

void BlackJackTable::reportNonfatal(std::string_view text)
{
    const std::string line(text);
    zvt::Log::reportNonfatal("%s(%d) : %s", kSource, __LINE__, line.c_str());
}

}  // namespace blackjack
