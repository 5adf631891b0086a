#pragma once

namespace datagen {

struct Studio;

// The sic bo table's configuration "Sicbo": the printed layout of the 50 bet positions with
// their chip places and click areas, the dealer behind the table with the shaker, the close-up
// of the opened shaker with the three dice, the shaker's sound, and the Gamebar part shared with
// the roulette table. The layout is computed once and printed onto the felt from the same
// numbers that the keys carry.
class SicboTable {
public:
    static void make(const Studio& studio);
};

}  // namespace datagen
