#pragma once

#include "BlackJackRound.h"
#include "GameContainer.h"
#include "MMSListener.h"
#include "MaxBetRule.h"
#include "TableScreen.h"
#include "TableServices.h"

#include <memory>
#include <string_view>

namespace tabrina {
class ParameterSet;
}

namespace blackjack {

// The blackjack module: the table screen on the game container, the round behind it, and the
// client's connection and HUD as the round's services.
class BlackJackTable : public tabrina::GameContainer, public zvt::MMSListener, public TableServices {
public:
    static constexpr std::string_view kModuleName = "BlackJack";

    // "NAME" names the table's configuration; "SAVED_GAME" 1 continues an unfinished round.
    static std::unique_ptr<tabrina::GameContainer> create(tabrina::ParameterSet& parameters);

    BlackJackTable(std::string_view name, zvt::MMSManager& manager, StartMode mode);
    ~BlackJackTable() override;

    bool mayLeave() override { return round_->mayLeave(); }
    void leave() override;
    void handleMMSEvent(const mms::MMSIncomingMessage& message) override;

    void send(const mms::MMSOutgoingMessage& message, Answer answer) override;
    bool enoughMoney(std::int32_t amount) override;
    bool setTotalBet(std::int32_t amount) override;
    void setRoundNumber(std::uint32_t round) override;
    void showMessage(std::string_view text) override;
    void reportNonfatal(std::string_view text) override;

    const BlackJackRound& round() const { return *round_; }
    const TableScreen& screen() const { return *screen_; }

private:
    tabrina::MaxBetRule maxBetRule_;
    std::unique_ptr<TableScreen> screen_;
    std::unique_ptr<BlackJackRound> round_;
};

}  // namespace blackjack
