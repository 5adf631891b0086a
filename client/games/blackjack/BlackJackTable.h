#pragma once

#include "BlackJackRound.h"
#include "MaxBetRule.h"
#include "TableModule.h"
#include "TableScreen.h"

#include <memory>
#include <string_view>

namespace blackjack {

// The blackjack module: the table screen and the round behind it.
class BlackJackTable : public tabrina::TableModule {
public:
    static constexpr std::string_view kModuleName = "BlackJack";

    // "SAVED_GAME" 1 continues an unfinished round.
    BlackJackTable(std::string_view name, zvt::MMSManager& manager, const tabrina::ParameterSet& parameters);

    bool mayLeave() override { return round_->mayLeave(); }
    void handleMMSEvent(const mms::MMSIncomingMessage& message) override;

    const BlackJackRound& round() const { return *round_; }
    const TableScreen& screen() const { return *screen_; }

private:
    void endGame() override;

    tabrina::MaxBetRule maxBetRule_;
    std::unique_ptr<TableScreen> screen_;
    std::unique_ptr<BlackJackRound> round_;
};

}  // namespace blackjack
