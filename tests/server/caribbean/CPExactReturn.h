#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace kelvary_testing {

// The exact return of Caribbean poker for the strategy "raise with a pair or better, fold
// otherwise", counted over every player hand and every dealer hand from the other 47 cards.
//
// Cards here are 0..51: rank index card % 13 (0 = two .. 12 = ace), suit card / 13. The hands
// are weighed by the table's rules, written out again here independently of the engine: the
// higher category wins; equal categories by the grouped ranks, straights by their lowest card
// with the ace high (so five-high ties six-high), trips and quads by their rank.
//
// Counting every dealer hand for every player hand would take 4·10^12 comparisons, so the
// dealer's hands are counted by rank pattern instead: for a pattern M of five ranks the dealer
// can hold prod_r C(available_r, m_r) hands, of which, when the five ranks differ, one per suit
// that still holds all five is a flush. Only those flush corrections depend on the player's
// suits, and they reduce to counts of rank sets inside each suit's remaining ranks.
class CPExactReturn {
public:
    using Hand = std::array<int, 5>;

    struct DealerCounts {
        std::int64_t notQualified = 0;
        std::int64_t playerWins = 0;  // the dealer qualifies and the player is higher
        std::int64_t ties = 0;        // the dealer qualifies and the hands are equal
        std::int64_t dealerWins = 0;

        bool operator==(const DealerCounts&) const = default;
    };

    // Net return per ante as a fraction, over all C(52,5) · C(47,5) deals.
    struct Fraction {
        std::int64_t numerator = 0;
        std::int64_t denominator = 1;
        double value() const { return static_cast<double>(numerator) / static_cast<double>(denominator); }
    };

    CPExactReturn();

    // How the dealer's hands from the other 47 cards stand against a raised player hand.
    DealerCounts countsAgainst(const Hand& player) const;
    // The same by comparing every dealer hand: the check of the counting above.
    DealerCounts countByEveryDealerHand(const Hand& player) const;
    Fraction pairOrBetterReturn() const;

    // How a raised round ends, judged by the rules written out here.
    enum class Showdown { NotQualified, PlayerWins, Tie, DealerWins };
    static Showdown showdown(const Hand& player, const Hand& dealer);
    // A card of this numbering from a card code of the protocol (rank code % 13 with 0 the ace).
    static int fromCode(std::uint8_t code);

    static int category(const Hand& cards);
    // What the raise wins by category, in raises.
    static std::int64_t raiseMultiple(int category);

private:
    struct Pattern {
        std::array<std::pair<int, int>, 5> ranks{};  // rank index, how many of it
        std::size_t size = 0;
        std::int64_t key = 0;  // as a hand that is not a flush
        int category = 0;
    };
    // Sums over the dealer's rank patterns for one player rank pattern.
    struct PatternSums {
        std::int64_t higher = 0;  // patterns keyed above the player's, every suit choice
        std::int64_t equal = 0;
        std::int64_t notQualified = 0;  // no pair, no straight, not ace and king
    };

    static std::int64_t key(const std::array<int, 13>& counts, bool flush, int* category);
    static std::int64_t handKey(const Hand& cards, int* category);
    static bool qualifies(const Hand& cards);
    static std::int64_t hands(const Pattern& pattern, const std::array<int, 13>& available);
    const PatternSums& sumsFor(const std::array<int, 13>& counts, std::int64_t playerKey) const;
    DealerCounts countsAgainstFlush(const Hand& player, std::int64_t playerKey) const;

    std::vector<Pattern> patterns_;  // highest key first
    std::vector<Pattern> notQualifyingPatterns_;
    std::vector<std::uint16_t> straights_;  // the ten rank sets of a straight
    std::vector<std::int64_t> straightKeys_;
    std::vector<std::uint16_t> flushSets_;      // all C(13,5) rank sets
    std::vector<std::int64_t> flushKeys_;
    std::vector<std::int32_t> notQualifyingIn_;  // by 13-bit rank mask: non-qualifying rank sets inside
    mutable std::unordered_map<std::int64_t, PatternSums> sums_;
};

}  // namespace kelvary_testing
