#include "SicboTable.h"

#include "LayoutTableSetup.h"
#include "RouletteMaxBetRule.h"

namespace sicbo {

namespace {

constexpr const char* kSource = "Sicbo/src/Sicbo";

}  // namespace

SicboTable::SicboTable(std::string_view name, zvt::MMSManager& manager, const tabrina::ParameterSet& parameters)
    : TableModule(name, manager, zvt::ReportSource(kSource)),
      game_(SicboPositions::load(this->name())),
      screen_(std::make_unique<SicboScreen>(*this, this->name())),
      round_(std::make_unique<tabrina::LayoutRound>(
          *this, *screen_, game_, tabrina::RouletteMaxBetRule::clientWide(), tabrina::layoutTexts(this->name()),
          tabrina::layoutSettings(this->name(), zvt::ReportSource(kSource), tabrina::MissingVersion::ReportAndExit)))
{
    screen_->attach(*round_);
    round_->start(tabrina::layoutStart(parameters));
}

SicboTable::~SicboTable() = default;

void SicboTable::handleMMSEvent(const mms::MMSIncomingMessage& message) { round_->handleMessage(message); }

}  // namespace sicbo
