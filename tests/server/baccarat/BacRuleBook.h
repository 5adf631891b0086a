#pragma once

namespace kelvary_testing {

// The baccarat drawing rules as the rule book states them, written apart from the server's
// threshold table so that each checks the other.
struct BacRuleBook {
    static bool isNatural(int player, int banker) { return player >= 8 || banker >= 8; }
    static bool playerDraws(int player, int banker) { return !isNatural(player, banker) && player <= 5; }
    // `playerThird` is the value of the player's third card; it is not read when the player stood.
    static bool bankerDraws(int player, int banker, int playerThird)
    {
        if (isNatural(player, banker))
            return false;
        if (!playerDraws(player, banker))
            return banker <= 5;
        switch (banker) {
        case 0:
        case 1:
        case 2: return true;
        case 3: return playerThird != 8;
        case 4: return playerThird >= 2 && playerThird <= 7;
        case 5: return playerThird >= 4 && playerThird <= 7;
        case 6: return playerThird == 6 || playerThird == 7;
        default: return false;
        }
    }
};

}  // namespace kelvary_testing
