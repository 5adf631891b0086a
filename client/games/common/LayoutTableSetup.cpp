/*
 * Gathers what a layout table's round needs before it can start: its texts, its settings and
 * whether it resumes a saved game. Texts and numbers come from the configuration through two small
 * helpers that deal with absent keys, while the start mode comes from the load parameters.
 */
#include "LayoutTableSetup.h"

#include "base/ConfigManager.h"
#include "base/Log.h"
#include "gui/Frame.h"

#include <optional>

namespace tabrina {

namespace {

constexpr const char* kGlobals = "zvt";

std::string text(std::string_view prefix, std::string_view key, std::string_view fallback)
{
    const char* found = zvt::ConfigManager::getString(prefix, key);
    return found != nullptr ? std::string(found) : std::string(fallback);
}

// An empty result keeps an absent key apart from a configured 0, which layoutSettings() needs for
// its check.
std::optional<std::int32_t> number(std::string_view prefix, std::string_view key)
{
    std::int32_t value = 0;
    if (!zvt::ConfigManager::getInt(prefix, key, value))
        return std::nullopt;
    return value;
}

}  // namespace

LayoutTexts layoutTexts(std::string_view prefix)
{
    LayoutTexts texts;
    texts.limits = LimitCaptions::load(prefix);
    texts.placeYourBets = text(prefix, "Strings.TEXT_PLACEYOUR.TEXT", "Place your bets");
    // The blank is added to the configured text as well as to the fallback, so that whatever is
    // appended stands apart.
    texts.playerWins = text(kGlobals, "globals.Strings.PLAYERWINS.TEXT", "Player Wins") + " ";
    texts.roundFormat = text(kGlobals, "GLOBALS.STRINGS.roundID.TEXT", "Round #%u\n");
    return texts;
}

LayoutSettings layoutSettings(std::string_view prefix, const zvt::ReportSource& source, MissingVersion missing)
{
    const std::optional<std::int32_t> version = number(prefix, "version");
    const std::optional<std::int32_t> revision = number(prefix, "revision");
    // One missing number is enough to report, even if the other was found.
    if (!version || !revision) {
        const std::string name(prefix);
        if (missing == MissingVersion::Fatal)
            zvt::Log::reportFatal(source, "Could not get 'version' and 'revision' from config file: %s.XML", name.c_str());
        zvt::Log::reportNonfatal(source, "Could not get value from config file: %s.XML ,Printed by Client.", name.c_str());
        // The quit is only requested here; the function carries on and returns settings, with 0
        // for the number that is missing.
        if (zvt::Frame* frame = zvt::Frame::current())
            frame->requestQuit();
    }
    LayoutSettings settings;
    settings.version = static_cast<std::int16_t>(version.value_or(0));
    settings.revision = static_cast<std::int16_t>(revision.value_or(0));
    settings.maxTryOuts = number(prefix, "GamebarStuff.MAXTRYOUTZERODOLLAR").value_or(0);
    return settings;
}

LayoutStart layoutStart(const ParameterSet& parameters)
{
    // An absent parameter counts as 0, and any value but 1, such as 2, starts a new game.
    return parameters.get("SAVED_GAME").value_or(0) == 1 ? LayoutStart::SavedGame : LayoutStart::NewGame;
}

}  // namespace tabrina
