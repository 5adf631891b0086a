/*
 * Builds the table from its name, which also serves as the prefix for loading the bet positions.
 */
#include "SicboTable.h"

namespace sicbo {

SicboTable::SicboTable(std::string_view name, zvt::MMSManager& manager, const tabrina::ParameterSet& parameters)
    : LayoutTable(name, manager, parameters, "Sicbo/src/Sicbo", SicboGame(SicboPositions::load(name)),
                  tabrina::MissingVersion::ReportAndExit)
{
}

}  // namespace sicbo
