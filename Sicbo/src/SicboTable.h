/*
 * Joins the sic bo rules and the sic bo screen into one module through the common layout table
 * template.
 */
#pragma once

#include "LayoutTable.h"
#include "SicboGame.h"
#include "SicboScreen.h"

namespace sicbo {

// The sic bo module.
class SicboTable : public tabrina::LayoutTable<SicboGame, SicboScreen> {
public:
    static constexpr std::string_view kModuleName = "Sicbo";

    SicboTable(std::string_view name, zvt::MMSManager& manager, const tabrina::ParameterSet& parameters);
};

}  // namespace sicbo
