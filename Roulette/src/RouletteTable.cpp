#include "RouletteTable.h"

#include "LayoutTableSetup.h"
#include "RouletteMaxBetRule.h"

namespace roulette {

namespace {

constexpr const char* kSource = "Roulette/src/Roulette";

}  // namespace

RouletteTable::RouletteTable(std::string_view name, zvt::MMSManager& manager, const tabrina::ParameterSet& parameters)
    : TableModule(name, manager, zvt::ReportSource(kSource)),
      screen_(std::make_unique<RouletteScreen>(*this, this->name())),
      round_(std::make_unique<tabrina::LayoutRound>(*this, *screen_, game_, tabrina::RouletteMaxBetRule::clientWide(),
                                                    tabrina::layoutTexts(this->name()),
                                                    tabrina::layoutSettings(this->name(), zvt::ReportSource(kSource), tabrina::MissingVersion::Fatal)))
{
    screen_->attach(*round_);
    round_->start(tabrina::layoutStart(parameters));
}

RouletteTable::~RouletteTable() = default;

void RouletteTable::handleMMSEvent(const mms::MMSIncomingMessage& message) { round_->handleMessage(message); }

}  // namespace roulette
