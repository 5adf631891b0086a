/*
 * Holds the craps table's display texts as constant pairs of key and text and hands them out
 * through the class's one override.
 */
#include "CrapsGameResources.h"

namespace kelvary {

namespace {

// The key alone can mislead: JCCraps_DontPass carries the label of the line bet,
// JCCraps_DontPassLine that of its odds.
constexpr GameResources::Text CRAPS_TEXTS[] = {
    {"JCCraps_NAKOdds", "You've reached the maximum allowed odds for"},
    {"JCCraps_NAKNew", "New bet was rejected"},
    {"JCCraps_NAKChange", "Bet change was rejected"},
    {"JCCraps_PassLine", "Pass Line"},
    {"JCCraps_PassLineOdds", "Pass Line Odds"},
    {"JCCraps_DontPass", "Don't Pass Line"},
    {"JCCraps_DontPassLine", "Don't Pass Line Odds"},
    {"JCCraps_ComeBet", "Come Bet"},
    {"JCCraps_DontComeBet", "Don't Come"},
    {"JCCraps_DontComeOdds", "Don't Come Odds"},
    {"JCCraps_Lay", "Lay"},
    {"JCCraps_ComeOdds", "Come Odds"},
    {"JCCraps_Buy", "Buy"},
    {"JCCraps_Big6", "Big 6"},
    {"JCCraps_Big8", "Big 8"},
    {"JCCraps_Field", "Field"},
    {"JCCraps_Any7", "Any 7"},
    {"JCCraps_Hard6", "Hard 6"},
    {"JCCraps_Hard8", "Hard 8"},
    {"JCCraps_Hard10", "Hard 10"},
    {"JCCraps_Hard4", "Hard 4"},
    {"JCCraps_Craps2", "Craps 2"},
    {"JCCraps_Craps12", "Craps 12"},
    {"JCCraps_Craps11", "Yo 11"},
    {"JCCraps_Craps3", "Craps 3"},
    {"JCCraps_CrapsAny", "Any Craps"},
    {"JCCraps_PlaceWin", "Place To Win"},
    {"JCCraps_PlaceLose", "Place To Lose"},
};

}  // namespace

// The span only views the array, which lives as long as the program, and takes its length from it,
// so a new row needs no count changed.
std::span<const GameResources::Text> CrapsGameResources::gameTexts() const { return CRAPS_TEXTS; }

}  // namespace kelvary
