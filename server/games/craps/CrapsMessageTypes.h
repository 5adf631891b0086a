#pragma once

#include <cstdint>

namespace kelvary {

// The craps game's codes: the first integer of every craps message.
enum CrapsCode : std::int32_t {
    CRAPS_START = 300,
    CRAPS_ROUND = 301,
    CRAPS_PLACE_BET = 302,
    CRAPS_CHANGE_BET = 303,
    CRAPS_ROLL = 304,
    CRAPS_END_ROUND = 305,
    // Older clients leave with 307; both codes end the game.
    CRAPS_END_GAME_OLD = 307,
    CRAPS_SET_DICE = 398,
    CRAPS_END_GAME = 399,
};

// The bet types of the layout, as place and change requests carry them.
enum CrapsBetType : int {
    CRAPS_PASS_LINE = 0,
    CRAPS_DONT_PASS = 1,
    CRAPS_COME = 2,
    CRAPS_DONT_COME = 3,
    CRAPS_ODDS = 4,
    CRAPS_PLACE_TO_WIN = 5,
    CRAPS_PLACE_TO_LOSE = 6,
    CRAPS_BUY = 7,
    CRAPS_LAY = 8,
    CRAPS_BIG_SIX_EIGHT = 9,
    CRAPS_HARD_WAY = 10,
    CRAPS_FIELD = 11,
    CRAPS_ONE_ROLL_NUMBER = 12,
    CRAPS_ANY_SEVEN = 13,
    CRAPS_ANY_CRAPS = 14,
    CRAPS_HORN = 15,
    CRAPS_AND_ELEVEN = 16,
};

}  // namespace kelvary
