#pragma once

namespace datagen {

struct Studio;

// The blackjack table's configuration "BlackJack": the printed felt, three boxes with their
// Super 7s spots, chip stacks, labels, toolbars, the chip bar, the dealer figure with its
// card world, the card faces, sounds and texts. The table's geometry is computed once and
// drawn onto the felt from the same numbers that the keys carry.
class BlackJackTable {
public:
    static void make(const Studio& studio);
};

}  // namespace datagen
