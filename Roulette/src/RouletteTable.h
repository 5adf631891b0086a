/*
 * Ties the roulette messages to the roulette screen by naming both as template arguments of the
 * common LayoutTable.
 */
#pragma once

#include "LayoutTable.h"
#include "RouletteGame.h"
#include "RouletteScreen.h"

namespace roulette {

// The roulette module.
class RouletteTable : public tabrina::LayoutTable<RouletteGame, RouletteScreen> {
public:
    static constexpr std::string_view kModuleName = "Roulette";

    RouletteTable(std::string_view name, zvt::MMSManager& manager, const tabrina::ParameterSet& parameters);
};

}  // namespace roulette
