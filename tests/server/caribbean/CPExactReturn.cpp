/*
 * Counts how the dealer's possible hands stand against a player's five cards, and from that the
 * exact return of a fixed raise-or-fold strategy. Every comparison goes through one integer key
 * per hand, where the larger key is the higher hand. The constructor prepares the rank patterns,
 * straights and flush sets with their keys. countsAgainst first sums the patterns as if no dealer
 * hand were a flush, then corrects the sums suit by suit, and pairOrBetterReturn adds its results
 * over every deal. The pattern sums are cached in the object, since many player hands share the
 * same ranks and key.
 */
#include "CPExactReturn.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace kelvary_testing {

namespace {

constexpr int RANKS = 13;
constexpr int SUITS = 4;
constexpr int TWO = 0, THREE = 1, FOUR = 2, FIVE = 3, TEN = 8, KING = 11, ACE = 12;
// Key digits are a rank index plus one, 1 to 13, or 0 for an unused place. The base must stay
// above 13 or a digit would carry into the next one.
constexpr std::int64_t KEY_BASE = 15;
constexpr std::uint16_t ALL_RANKS = (1u << RANKS) - 1;
constexpr int CARDS = 52;
constexpr int HAND = 5;

// The order is the ranking: the value leads the key and also indexes the multiples in
// raiseMultiple, so a new or moved entry changes both.
enum Category { NOTHING, PAIR, TWO_PAIRS, THREE_OF_A_KIND, STRAIGHT, FLUSH, FULL_HOUSE, FOUR_OF_A_KIND,
                STRAIGHT_FLUSH, ROYAL_FLUSH };

std::int64_t choose(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    std::int64_t result = 1;
    // Multiplying before dividing keeps each division exact, because after step i the result is
    // C(n - k + i, i). For C(5,3) it runs 3, 6, 10.
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

// 1,533,939 dealer hands for each of 2,598,960 player hands.
const std::int64_t DEALER_HANDS = choose(CARDS - HAND, HAND);
const std::int64_t PLAYER_HANDS = choose(CARDS, HAND);

int rankOf(int card) { return card % RANKS; }
int suitOf(int card) { return card / RANKS; }

std::array<int, RANKS> countsOf(const CPExactReturn::Hand& cards)
{
    std::array<int, RANKS> counts{};
    for (const int card : cards)
        ++counts[static_cast<std::size_t>(rankOf(card))];
    return counts;
}

std::array<int, RANKS> countsOfMask(std::uint16_t mask)
{
    std::array<int, RANKS> counts{};
    for (int rank = 0; rank < RANKS; ++rank)
        counts[static_cast<std::size_t>(rank)] = (mask >> rank) & 1;
    return counts;
}

bool isFlush(const CPExactReturn::Hand& cards)
{
    return std::all_of(cards.begin(), cards.end(), [&](int card) { return suitOf(card) == suitOf(cards[0]); });
}

// Packs the counts as base-5 digits, the two first. Each count is 0 to 4, so different patterns
// never share a code.
std::int64_t patternCode(const std::array<int, RANKS>& counts)
{
    std::int64_t code = 0;
    for (const int count : counts)
        code = code * 5 + count;
    return code;
}

// Calls `visit` with every hand of five of the given cards.
template <class Visit>
void forEveryHand(const std::vector<int>& cards, Visit visit)
{
    // The indices strictly increase, so each set of five is visited once and in one order only.
    // Fewer than five cards give no visit.
    const int n = static_cast<int>(cards.size());
    CPExactReturn::Hand hand{};
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c)
                for (int d = c + 1; d < n; ++d)
                    for (int e = d + 1; e < n; ++e) {
                        hand = {cards[static_cast<std::size_t>(a)], cards[static_cast<std::size_t>(b)],
                                cards[static_cast<std::size_t>(c)], cards[static_cast<std::size_t>(d)],
                                cards[static_cast<std::size_t>(e)]};
                        visit(hand);
                    }
}

}  // namespace

// Needs counts that add up to five; more could overrun `grouped`. The flush flag comes from the
// caller because counts carry no suits. `category` may be null.
std::int64_t CPExactReturn::key(const std::array<int, RANKS>& counts, bool flush, int* category)
{
    int distinct = 0, largest = 0, low = -1, high = -1;
    for (int rank = 0; rank < RANKS; ++rank) {
        const int count = counts[static_cast<std::size_t>(rank)];
        if (count == 0)
            continue;
        ++distinct;
        largest = std::max(largest, count);
        if (low < 0)
            low = rank;
        high = rank;
    }
    // The ace is rank 12, so A-2-3-4-5 spans 12 ranks and fails the high minus low test. It has to
    // be recognised by its ranks.
    const bool wheel = distinct == HAND && counts[ACE] && counts[TWO] && counts[THREE] && counts[FOUR] && counts[FIVE];
    const bool straight = distinct == HAND && (high - low == HAND - 1 || wheel);
    // The ranks by how many cards share them, then by rank, highest first.
    std::array<int, HAND> grouped{};
    std::size_t groupedSize = 0;
    // Sevens and fours with a king are grouped as 7, 4, K: the larger groups come first, so they
    // decide before the kickers.
    for (int count = 4; count >= 1; --count)
        for (int rank = RANKS - 1; rank >= 0; --rank)
            if (counts[static_cast<std::size_t>(rank)] == count)
                grouped[groupedSize++] = rank;

    int found = NOTHING;
    if (straight && flush)
        found = low == TEN ? ROYAL_FLUSH : STRAIGHT_FLUSH;
    else if (largest == 4)
        found = FOUR_OF_A_KIND;
    else if (largest == 3 && distinct == 2)
        found = FULL_HOUSE;
    else if (flush)
        found = FLUSH;
    else if (straight)
        found = STRAIGHT;
    else if (largest == 3)
        found = THREE_OF_A_KIND;
    else if (largest == 2)
        found = distinct == 3 ? TWO_PAIRS : PAIR;

    // How many grouped ranks enter the key. By default all of them do, so pairs, flushes and high
    // cards are compared down to the last kicker.
    std::size_t deciding = groupedSize;
    if (found == STRAIGHT || found == STRAIGHT_FLUSH) {
        grouped[0] = low;  // the lowest card with the ace high: a wheel's is the two
        deciding = 1;
    } else if (found == ROYAL_FLUSH) {
        deciding = 0;
    } else if (found == THREE_OF_A_KIND || found == FOUR_OF_A_KIND) {
        // Two hands from one deck can't both hold three or four of the same rank, so kickers could
        // never decide here.
        deciding = 1;
    }
    // The category is followed by exactly five digits, zeros included, so it outweighs any ranks.
    // A pair of twos with 5, 4, 3 has the digits 1, 1, 4, 3, 2, 0.
    std::int64_t value = found;
    for (std::size_t i = 0; i < HAND; ++i)
        value = value * KEY_BASE + (i < deciding ? grouped[i] + 1 : 0);
    if (category)
        *category = found;
    return value;
}

std::int64_t CPExactReturn::handKey(const Hand& cards, int* category)
{
    return key(countsOf(cards), isFlush(cards), category);
}

int CPExactReturn::category(const Hand& cards)
{
    int found = NOTHING;
    handKey(cards, &found);
    return found;
}

std::int64_t CPExactReturn::raiseMultiple(int category)
{
    static constexpr std::array<std::int64_t, ROYAL_FLUSH + 1> MULTIPLES = {1, 1, 2, 3, 4, 5, 7, 20, 50, 100};
    // at() throws for a category outside the table instead of reading past it.
    return MULTIPLES.at(static_cast<std::size_t>(category));
}

CPExactReturn::Showdown CPExactReturn::showdown(const Hand& player, const Hand& dealer)
{
    // This comes before any comparison: a dealer without a qualifying hand ends the round even
    // when the player's hand is the lower one.
    if (!qualifies(dealer))
        return Showdown::NotQualified;
    const std::int64_t playerKey = handKey(player, nullptr);
    const std::int64_t dealerKey = handKey(dealer, nullptr);
    if (playerKey == dealerKey)
        return Showdown::Tie;
    return playerKey > dealerKey ? Showdown::PlayerWins : Showdown::DealerWins;
}

int CPExactReturn::fromCode(std::uint8_t code)
{
    const int rank = code % RANKS;  // 0 the ace, 1 the two .. 12 the king
    // The suit part is kept and only the rank is rotated. Code 13, an ace, becomes 13 + 12 = 25,
    // and code 14, a two, becomes 13.
    return code / RANKS * RANKS + (rank == 0 ? ACE : rank - 1);
}

bool CPExactReturn::qualifies(const Hand& cards)
{
    const std::array<int, RANKS> counts = countsOf(cards);
    return category(cards) >= PAIR || (counts[ACE] > 0 && counts[KING] > 0);
}

CPExactReturn::CPExactReturn()
{
    // Every way to hold five ranks, at most four of each.
    std::array<int, RANKS> counts{};
    // Chooses how many cards of each rank to hold, from the two up to the ace, and passes on how
    // many are still to place. This yields 6,175 patterns.
    const auto fill = [&](auto&& self, int rank, int left) -> void {
        if (rank == RANKS) {
            if (left != 0)
                return;
            Pattern pattern;
            for (int r = 0; r < RANKS; ++r)
                if (counts[static_cast<std::size_t>(r)] > 0)
                    pattern.ranks[pattern.size++] = {r, counts[static_cast<std::size_t>(r)]};
            // Patterns are keyed as non-flushes. Flushes are brought in later, where the suits are
            // known.
            pattern.key = key(counts, false, &pattern.category);
            patterns_.push_back(pattern);
            if (pattern.category == NOTHING && !(counts[ACE] > 0 && counts[KING] > 0))
                notQualifyingPatterns_.push_back(pattern);
            return;
        }
        for (int count = 0; count <= std::min(4, left); ++count) {
            counts[static_cast<std::size_t>(rank)] = count;
            self(self, rank + 1, left - count);
        }
        counts[static_cast<std::size_t>(rank)] = 0;
    };
    fill(fill, 0, HAND);
    // The descending order is what lets sumsFor stop at the first pattern below the player.
    std::sort(patterns_.begin(), patterns_.end(), [](const Pattern& a, const Pattern& b) { return a.key > b.key; });

    for (int low = TWO; low <= TEN; ++low)
        straights_.push_back(static_cast<std::uint16_t>(((1u << HAND) - 1) << low));
    // Bits 0 to 3 are the two to the five. This set gets the same key as 2-3-4-5-6, since both
    // have the two as their lowest card.
    straights_.push_back(static_cast<std::uint16_t>((1u << ACE) | 0xF));
    for (const std::uint16_t straight : straights_)
        straightKeys_.push_back(key(countsOfMask(straight), false, nullptr));
    std::vector<std::uint16_t> notQualifying;
    for (std::uint16_t mask = 0; mask <= ALL_RANKS; ++mask) {
        if (std::popcount(mask) != HAND)
            continue;
        int found = NOTHING;
        const std::array<int, RANKS> single = countsOfMask(mask);
        // Each of the 1,287 sets is keyed as a flush, straight flushes included. The second key
        // call below is made only for the category the same ranks have without a flush.
        flushSets_.push_back(mask);
        flushKeys_.push_back(key(single, true, nullptr));
        key(single, false, &found);
        if (found == NOTHING && !(single[ACE] && single[KING]))
            notQualifying.push_back(mask);
    }
    // Tabulated once for all 8,192 masks, so a suit's correction is a single lookup. The full mask
    // holds 1,113 sets: 1,287 less 10 straights and 164 others with ace and king.
    notQualifyingIn_.assign(ALL_RANKS + 1, 0);
    for (std::uint32_t available = 0; available <= ALL_RANKS; ++available)
        for (const std::uint16_t set : notQualifying)
            if ((set & ~available) == 0)
                ++notQualifyingIn_[available];
}

std::int64_t CPExactReturn::hands(const Pattern& pattern, const std::array<int, RANKS>& available)
{
    // C(available, wanted) for up to four cards of a rank.
    static constexpr std::int64_t WAYS[5][5] = {
        {1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {1, 2, 1, 0, 0}, {1, 3, 3, 1, 0}, {1, 4, 6, 4, 1}};
    // Multiplies the suit choices of each rank. With two sevens left, a pair of sevens has 1 way
    // and three sevens have 0, which ends the loop. For five different ranks the product includes
    // the flushes.
    std::int64_t ways = 1;
    for (std::size_t i = 0; i < pattern.size && ways != 0; ++i) {
        const auto [rank, count] = pattern.ranks[i];
        ways *= WAYS[available[static_cast<std::size_t>(rank)]][count];
    }
    return ways;
}

// The player's key is part of the cache key because the same ranks give another key as a flush.
// The returned reference stays valid when the map grows later.
const CPExactReturn::PatternSums& CPExactReturn::sumsFor(const std::array<int, RANKS>& counts,
                                                         std::int64_t playerKey) const
{
    // Every key lies below KEY_BASE^6.
    const std::int64_t code = patternCode(counts) * KEY_BASE * KEY_BASE * KEY_BASE * KEY_BASE * KEY_BASE * KEY_BASE +
                              playerKey;
    const auto cached = sums_.find(code);
    if (cached != sums_.end())
        return cached->second;
    std::array<int, RANKS> available{};
    for (int rank = 0; rank < RANKS; ++rank)
        available[static_cast<std::size_t>(rank)] = SUITS - counts[static_cast<std::size_t>(rank)];
    PatternSums sums;
    // Callers pass a pair or better, so every pattern counted here is one with which the dealer
    // qualifies, and none is counted again as not qualifying below.
    for (const Pattern& pattern : patterns_) {
        if (pattern.key < playerKey)
            break;
        (pattern.key > playerKey ? sums.higher : sums.equal) += hands(pattern, available);
    }
    for (const Pattern& pattern : notQualifyingPatterns_)
        sums.notQualified += hands(pattern, available);
    return sums_.emplace(code, sums).first->second;
}

// Throws for a hand without a pair. Flushes, straight flushes included, go to countsAgainstFlush,
// so the rest of this method sees a pair up to a straight, a full house or four of a kind.
CPExactReturn::DealerCounts CPExactReturn::countsAgainst(const Hand& player) const
{
    int playerCategory = NOTHING;
    const std::int64_t playerKey = handKey(player, &playerCategory);
    if (playerCategory == NOTHING)
        throw std::invalid_argument("only a pair or better is raised");
    if (isFlush(player))
        return countsAgainstFlush(player, playerKey);

    const std::array<int, RANKS> counts = countsOf(player);
    const PatternSums& sums = sumsFor(counts, playerKey);
    // One mask per suit of the ranks the player leaves to the dealer.
    std::array<std::uint16_t, SUITS> available{};
    available.fill(ALL_RANKS);
    for (const int card : player)
        available[static_cast<std::size_t>(suitOf(card))] &= static_cast<std::uint16_t>(~(1u << rankOf(card)));

    DealerCounts result;
    result.notQualified = sums.notQualified;
    result.dealerWins = sums.higher;
    result.ties = sums.equal;
    for (const std::uint16_t suit : available) {
        // Five different ranks in one suit were summed as a hand that doesn't qualify, but they
        // are a flush, which does.
        result.notQualified -= notQualifyingIn_[suit];
        // The straight patterns counted above hold, in each suit that keeps all five ranks, one
        // straight flush, which beats the player whatever the straight would have done.
        for (std::size_t i = 0; i < straights_.size(); ++i) {
            if ((straights_[i] & ~suit) != 0)
                continue;
            const std::int64_t straightKey = straightKeys_[i];
            if (straightKey > playerKey)
                --result.dealerWins;
            else if (straightKey == playerKey)
                --result.ties;
            // Against lower hands the straight flushes are part of the binomial below, so adding
            // them here as well would count them twice.
            if (playerCategory >= FULL_HOUSE)
                ++result.dealerWins;
        }
        // Every other flush beats anything up to a straight.
        if (playerCategory <= STRAIGHT)
            result.dealerWins += choose(std::popcount(suit), HAND);
    }
    // The player wins whatever remains. Ordinary flushes against a full house or four of a kind
    // land here without a step of their own.
    result.playerWins = DEALER_HANDS - result.notQualified - result.ties - result.dealerWins;
    return result;
}

// Flushes are compared set by set here, because a dealer's flush may be higher, equal or lower.
// sums.equal isn't used: no non-flush pattern has a flush's key.
CPExactReturn::DealerCounts CPExactReturn::countsAgainstFlush(const Hand& player, std::int64_t playerKey) const
{
    const std::array<int, RANKS> counts = countsOf(player);
    const PatternSums& sums = sumsFor(counts, playerKey);
    const int suit = suitOf(player[0]);
    DealerCounts result;
    result.notQualified = sums.notQualified;
    // Of the hands that are no flush only full houses and fours rank above a flush.
    result.dealerWins = sums.higher;
    // The player's own suit keeps 8 ranks, so 56 flushes, and each other suit all 1,287. The same
    // five ranks in another suit tie.
    for (int other = 0; other < SUITS; ++other) {
        std::uint16_t available = ALL_RANKS;
        if (other == suit)
            for (const int card : player)
                available &= static_cast<std::uint16_t>(~(1u << rankOf(card)));
        result.notQualified -= notQualifyingIn_[available];
        for (std::size_t i = 0; i < flushSets_.size(); ++i) {
            if ((flushSets_[i] & ~available) != 0)
                continue;
            if (flushKeys_[i] > playerKey)
                ++result.dealerWins;
            else if (flushKeys_[i] == playerKey)
                ++result.ties;
        }
    }
    result.playerWins = DEALER_HANDS - result.notQualified - result.ties - result.dealerWins;
    return result;
}

// Uses no patterns, cache or corrections, only handKey and qualifies, and also accepts hands below
// a pair. It walks all 1,533,939 dealer hands, so it suits samples of player hands.
CPExactReturn::DealerCounts CPExactReturn::countByEveryDealerHand(const Hand& player) const
{
    const std::int64_t playerKey = handKey(player, nullptr);
    std::vector<int> rest;
    for (int card = 0; card < CARDS; ++card)
        if (std::find(player.begin(), player.end(), card) == player.end())
            rest.push_back(card);
    DealerCounts result;
    forEveryHand(rest, [&](const Hand& dealer) {
        const std::int64_t dealerKey = handKey(dealer, nullptr);
        if (!qualifies(dealer))
            ++result.notQualified;
        else if (dealerKey > playerKey)
            ++result.dealerWins;
        else if (dealerKey == playerKey)
            ++result.ties;
        else
            ++result.playerWins;
    });
    return result;
}

CPExactReturn::Fraction CPExactReturn::pairOrBetterReturn() const
{
    std::vector<int> deck(CARDS);
    for (int card = 0; card < CARDS; ++card)
        deck[static_cast<std::size_t>(card)] = card;
    // In antes: a fold loses the ante; a raise (two antes) wins one ante when the dealer does
    // not qualify, 1 + 2 × multiple when the player is higher, nothing on a tie, and loses
    // three antes when the dealer is higher.
    Fraction result;
    // About 4·10^12, which needs 64 bits. The fraction isn't reduced.
    result.denominator = PLAYER_HANDS * DEALER_HANDS;
    forEveryHand(deck, [&](const Hand& player) {
        const int playerCategory = category(player);
        // Folds must be handled before countsAgainst, which throws for them. The ante is lost
        // whatever the dealer holds, hence once per dealer hand.
        if (playerCategory == NOTHING) {
            result.numerator -= DEALER_HANDS;
            return;
        }
        const DealerCounts counts = countsAgainst(player);
        // A winning pair brings 1 + 2 × 1 = 3 antes and a full house 1 + 2 × 7 = 15. Ties add
        // nothing.
        result.numerator += counts.notQualified + counts.playerWins * (1 + 2 * raiseMultiple(playerCategory)) -
                            3 * counts.dealerWins;
    });
    return result;
}

}  // namespace kelvary_testing
