/*
 * Picks the five positions that form the straight to play. find indexes the candidate cards by
 * rank, measures the run below each top from ace to five with runLength, and trims the longest to
 * five cards. The joker is kept out of the index so that it can stand for whichever rank is
 * missing.
 */
#include "PGPStraightFinder.h"

#include "PGPCardOrder.h"

#include <algorithm>
#include <array>

namespace kelvary {

namespace {

constexpr int ACE_LOW = 1;
constexpr int HIGHEST = PGPCardOrder::ACE_HIGH;
constexpr int LOWEST_TOP = 5;

// Per rank 1..14 the first card of that rank among the chosen positions; an ace stands at 1 and 14.
using ByRank = std::array<std::optional<std::size_t>, HIGHEST + 1>;

struct Run {
    int top = 0;
    int length = 0;
};

int runLength(const ByRank& byRank, bool joker, int top)
{
    bool jokerFree = joker;
    int length = 0;
    for (int rank = top; rank >= ACE_LOW; --rank) {
        if (byRank[static_cast<std::size_t>(rank)]) {
            ++length;
        } else if (jokerFree) {
            // The joker goes to the first gap met from the top, even the top itself: 9 8 7 6 and a
            // joker measure five from top 10.
            jokerFree = false;
            ++length;
        } else {
            break;
        }
    }
    return length;
}

}  // namespace

std::optional<PGPStraightFinder::Positions> PGPStraightFinder::find(const std::vector<Card>& sorted,
                                                                     const Positions& among)
{
    ByRank byRank;
    std::optional<std::size_t> joker;
    for (const std::size_t position : among) {
        const Card& card = sorted[position];
        if (card.isJoker()) {
            joker = position;
            continue;
        }
        auto& slot = byRank[static_cast<std::size_t>(PGPCardOrder::rank(card))];
        if (!slot)
            slot = position;
        if (card.rank() == Card::ACE && !byRank[ACE_LOW])
            byRank[ACE_LOW] = position;
    }

    Run best;
    for (int top = HIGHEST; top >= LOWEST_TOP; --top) {
        const int length = runLength(byRank, joker.has_value(), top);
        // Strictly longer, so that of equal runs the higher top, tried first, is kept.
        if (length > best.length)
            best = {top, length};
    }
    if (best.length < static_cast<int>(STRAIGHT_LENGTH))
        return std::nullopt;

    // The run from its top down, one card per rank, the joker where a rank is missing.
    Positions run;
    for (int rank = best.top; rank > best.top - best.length; --rank) {
        const auto& slot = byRank[static_cast<std::size_t>(rank)];
        // An empty slot occurs at most once in the run, and only with a joker present, because
        // runLength counts no other gap.
        run.push_back(slot ? *slot : *joker);
    }
    const int bottom = best.top - best.length + 1;
    // A run from 7 down to the ace loses the ace here and the 7 below, leaving 6 to 2.
    if (run.size() > STRAIGHT_LENGTH && bottom == ACE_LOW)
        run.pop_back();
    run.erase(run.begin(), run.end() - static_cast<std::ptrdiff_t>(STRAIGHT_LENGTH));
    std::sort(run.begin(), run.end());
    return run;
}

}  // namespace kelvary
