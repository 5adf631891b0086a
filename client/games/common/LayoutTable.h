#pragma once

#include "LayoutRound.h"
#include "LayoutTableSetup.h"
#include "RouletteMaxBetRule.h"
#include "TableModule.h"

#include <memory>
#include <string_view>
#include <utility>

namespace tabrina {

// The module of a layout table: its game's messages, its screen and the round between them.
// "SAVED_GAME" 1 in the load continues an unfinished round.
template <typename Game, typename Screen>
class LayoutTable : public TableModule {
public:
    ~LayoutTable() override = default;

    bool mayLeave() override { return round_->mayLeave(); }
    void handleMMSEvent(const mms::MMSIncomingMessage& message) override { round_->handleMessage(message); }

    const LayoutRound& round() const { return *round_; }
    const Screen& screen() const { return *screen_; }

protected:
    // `source` names the concrete table's source for its reports.
    LayoutTable(std::string_view name, zvt::MMSManager& manager, const ParameterSet& parameters, const char* source,
                Game game, MissingVersion missingVersion)
        : TableModule(name, manager, zvt::ReportSource(source)),
          game_(std::move(game)),
          screen_(std::make_unique<Screen>(*this, this->name())),
          round_(std::make_unique<LayoutRound>(*this, *screen_, game_, RouletteMaxBetRule::clientWide(),
                                               layoutTexts(this->name()),
                                               layoutSettings(this->name(), zvt::ReportSource(source), missingVersion)))
    {
        screen_->attach(*round_);
        round_->start(layoutStart(parameters));
    }

private:
    void endGame() override { round_->leave(); }

    Game game_;
    std::unique_ptr<Screen> screen_;
    std::unique_ptr<LayoutRound> round_;
};

}  // namespace tabrina
