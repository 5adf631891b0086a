#pragma once

#include "LayoutRound.h"
#include "SicboGame.h"
#include "SicboScreen.h"
#include "TableModule.h"

#include <memory>
#include <string_view>

namespace sicbo {

// The sic bo module: the screen and the round behind it.
class SicboTable : public tabrina::TableModule {
public:
    static constexpr std::string_view kModuleName = "Sicbo";

    // "SAVED_GAME" 1 continues an unfinished round.
    SicboTable(std::string_view name, zvt::MMSManager& manager, const tabrina::ParameterSet& parameters);
    ~SicboTable() override;

    bool mayLeave() override { return round_->mayLeave(); }
    void handleMMSEvent(const mms::MMSIncomingMessage& message) override;

    const tabrina::LayoutRound& round() const { return *round_; }
    const SicboScreen& screen() const { return *screen_; }

private:
    void endGame() override { round_->leave(); }

    SicboGame game_;
    std::unique_ptr<SicboScreen> screen_;
    std::unique_ptr<tabrina::LayoutRound> round_;
};

}  // namespace sicbo
