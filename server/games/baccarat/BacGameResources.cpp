/*
 * Holds the baccarat texts as a constant table of key and text pairs and hands the base class a
 * view of it.
 */
#include "BacGameResources.h"

namespace kelvary {

namespace {

// The numbered keys count 1 player, 2 banker, 3 tie, one above the HandResult values.
constexpr GameResources::Text BACCARAT_TEXTS[] = {
    {"JCBac_History0", ""},
    {"JCBac_History1", "P"},
    {"JCBac_History2", "B"},
    {"JCBac_History3", "T"},
    {"JCBac_Wins0", ""},
    {"JCBac_Wins1", "Player wins"},
    {"JCBac_Wins2", "Banker wins"},
    {"JCBac_Wins3", "Tie wins"},
    {"JCBac_Banker", "BANKER"},
    {"JCBac_Player", "PLAYER"},
    {"JCBac_Tie", "TIE"},
    {"JCBac_And", "and"},
    {"JCBac_Push", "Player Pushes."},
    {"JCBac_BankerHand", "Banker Hand"},
    {"JCBac_PlayerHand", "Player Hand"},
};

}  // namespace

std::span<const GameResources::Text> BacGameResources::gameTexts() const { return BACCARAT_TEXTS; }

}  // namespace kelvary
