/*
 * Builds a blackjack table by joining a screen to a round, then passes server messages and the end
 * of the game on to the round.
 */
#include "BlackJackTable.h"

#include "base/ConfigManager.h"

namespace blackjack {

namespace {

constexpr std::int32_t kDefaultClickDelay = 1000;
constexpr const char* kSource = "client/games/blackjack/BlackJackTable";

RoundSettings settingsOf(std::string_view name, const TableScreen& screen)
{
    RoundSettings settings;
    settings.sideBet = screen.hasSuper7Spots() ? SideBet::On : SideBet::Off;
    // The default goes in first, so the delay stays 1000 unless the lookup writes another value.
    settings.clickButtonDelay = kDefaultClickDelay;
    zvt::ConfigManager::getInt(name, "data.clickButtonDelay", settings.clickButtonDelay);
    return settings;
}

StartMode startModeOf(const tabrina::ParameterSet& parameters)
{
    // Only 1 resumes a saved game; a missing parameter counts as 0 and, like 2, starts a new one.
    return parameters.get("SAVED_GAME").value_or(0) == 1 ? StartMode::SavedGame : StartMode::NewGame;
}

}  // namespace

// The initialiser of round_ dereferences screen_, so screen_ must be declared before it in the
// class.
BlackJackTable::BlackJackTable(std::string_view name, zvt::MMSManager& manager, const tabrina::ParameterSet& parameters)
    : TableModule(name, manager, zvt::ReportSource(kSource)),
      screen_(std::make_unique<TableScreen>(*this, this->name(), ParameterFile())),
      round_(std::make_unique<BlackJackRound>(*this, *screen_, maxBetRule_, TableTexts::load(this->name()),
                                              settingsOf(this->name(), *screen_)))
{
    // The round takes the screen at construction, so the link back can only be made here, ahead of
    // the start.
    screen_->attach(*round_);
    round_->start(startModeOf(parameters));
}

void BlackJackTable::handleMMSEvent(const mms::MMSIncomingMessage& message) { round_->handleMessage(message); }

void BlackJackTable::endGame() { round_->leave(); }

}  // namespace blackjack
