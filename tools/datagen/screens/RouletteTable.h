#pragma once

namespace datagen {

struct Studio;

// The roulette table's configuration "Roulette": the double-zero layout printed on the felt
// with the 159 bet spots of the server's layout over it, the wheel with its ball and close-up
// chain, the history panel, the winning-number marker, the payout plate, the announcer and the
// parts it shares with the other layout tables. The layout's geometry is computed once; the felt
// is drawn and every spot placed from the same numbers.
class RouletteTable {
public:
    static void make(const Studio& studio);
};

}  // namespace datagen
