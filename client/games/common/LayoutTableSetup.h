#pragma once

#include "LayoutRound.h"

#include "base/ReportSource.h"
#include "start/ParameterSet.h"

#include <string_view>

namespace tabrina {

// What a layout table does when its configuration lacks "version" or "revision".
enum class MissingVersion { Fatal, ReportAndExit };

// The round's texts from the table's configuration and the toolkit's globals.
LayoutTexts layoutTexts(std::string_view prefix);
// "version" and "revision" of the table's section and the try-out limit.
LayoutSettings layoutSettings(std::string_view prefix, const zvt::ReportSource& source, MissingVersion missing);
// "SAVED_GAME" 1 continues an unfinished round.
LayoutStart layoutStart(const ParameterSet& parameters);

}  // namespace tabrina
