#pragma once

#include "LayoutRound.h"
#include "RouletteGame.h"
#include "RouletteScreen.h"
#include "TableModule.h"

#include <memory>
#include <string_view>

namespace roulette {

// The roulette module: the screen and the round behind it.
class RouletteTable : public tabrina::TableModule {
public:
    static constexpr std::string_view kModuleName = "Roulette";

    // "SAVED_GAME" 1 continues an unfinished round.
    RouletteTable(std::string_view name, zvt::MMSManager& manager, const tabrina::ParameterSet& parameters);
    ~RouletteTable() override;

    bool mayLeave() override { return round_->mayLeave(); }
    void handleMMSEvent(const mms::MMSIncomingMessage& message) override;

    const tabrina::LayoutRound& round() const { return *round_; }
    const RouletteScreen& screen() const { return *screen_; }

private:
    void endGame() override { round_->leave(); }

    RouletteGame game_;
    std::unique_ptr<RouletteScreen> screen_;
    std::unique_ptr<tabrina::LayoutRound> round_;
};

}  // namespace roulette
