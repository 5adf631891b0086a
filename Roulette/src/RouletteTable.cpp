/*
 * Hands the roulette path, a RouletteGame and the Fatal setting for a missing version to
 * LayoutTable.
 */
#include "RouletteTable.h"

namespace roulette {

RouletteTable::RouletteTable(std::string_view name, zvt::MMSManager& manager, const tabrina::ParameterSet& parameters)
    : LayoutTable(name, manager, parameters, "Roulette/src/Roulette", RouletteGame(), tabrina::MissingVersion::Fatal)
{
}

}  // namespace roulette
