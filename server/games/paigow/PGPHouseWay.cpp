/*
 * Splits seven cards into five high and two low by fixed rules. The cards are sorted once, and
 * from then on the code works with positions in sorted_. lowByGroups picks two low cards from
 * pairs, trips and the like. options then gathers the royals, straights and flushes that five
 * cards can make, each with the two cards it leaves over, and choose picks one. That choice
 * replaces the first only when its category is strictly above pairType_.
 */
#include "PGPHouseWay.h"

#include "PGPCardOrder.h"
#include "PGPStraightFinder.h"
#include "PokerHand.h"

#include <algorithm>

namespace kelvary {

namespace {

constexpr int ACE = PGPCardOrder::ACE_HIGH;
constexpr int KING = 13;
constexpr int JACK = 11;
constexpr int TEN = 10;
constexpr int NINE = 9;
constexpr int SEVEN = 7;
constexpr int SIX = 6;
constexpr int FIVE = 5;
constexpr int TWO = 2;
constexpr int SUITS = 4;

bool contains(const std::vector<std::size_t>& positions, std::size_t position)
{
    return std::find(positions.begin(), positions.end(), position) != positions.end();
}

}  // namespace

// Each member is built from the one before it. Members are initialised in the order the class
// declares them, so that order must stay sorted_, groups_, pairType_.
PGPHouseWay::PGPHouseWay(const std::vector<Card>& seven)
    : sorted_(PGPCardOrder::sorted(seven)), groups_(sorted_), pairType_(groups_.pairType())
{
}

PGPSplit PGPHouseWay::split() const
{
    Positions low = lowByGroups();
    if (looksForStraightsAndFlushes()) {
        const std::vector<Option> found = options();
        if (!found.empty()) {
            const Option chosen = choose(found);
            if (chosen.category > pairType_)
                low = chosen.low;
        }
    }
    PGPSplit split;
    // Walking the positions in order leaves both hands sorted from high to low.
    for (std::size_t position = 0; position < sorted_.size(); ++position)
        (contains(low, position) ? split.low : split.high).push_back(sorted_[position]);
    return split;
}

PGPHouseWay::Positions PGPHouseWay::lowByGroups() const
{
    switch (pairType_) {
    // K-J-9-8-6-4-3 sends J-9 low and keeps the king high.
    case PokerHand::NOTHING:
        // The highest single stays high.
        return {groups_.singles()[1].positions[0], groups_.singles()[2].positions[0]};
    case PokerHand::PAIR: return twoHighestSingles();
    case PokerHand::TWO_PAIRS: return lowWithTwoPairs();
    case PokerHand::THREE_OF_A_KIND: return lowWithTrips();
    case PokerHand::FULL_HOUSE: return lowWithFullHouse();
    case PokerHand::FOUR_OF_A_KIND: return lowWithQuads();
    default: return lowWithFive();
    }
}

// Decides whether two pairs stay together. A high pair up to six always keeps both. From seven to
// ten they stay only beside a single ace: 9-9-4-4-A-Q-7 sends A-Q low, but without the ace the
// fours go low. From the jack up, the second pair must also be five or less, so K-K-6-6 with an
// ace still sends the sixes low.
PGPHouseWay::Positions PGPHouseWay::lowWithTwoPairs() const
{
    const auto& pairs = groups_.pairs();
    if (pairs.size() >= 3)
        return firstTwo(pairs[0]);
    const int highPair = pairs[0].rank;
    const bool aceSingle = groups_.rankOf(1, 0) == ACE;
    if (highPair <= SIX)
        return twoHighestSingles();
    if (highPair <= TEN)
        return aceSingle ? twoHighestSingles() : firstTwo(pairs[1]);
    return aceSingle && pairs[1].rank <= FIVE ? twoHighestSingles() : firstTwo(pairs[1]);
}

PGPHouseWay::Positions PGPHouseWay::lowWithTrips() const
{
    const auto& trips = groups_.trips();
    // With two sets of trips, two cards of the first go low and the second stays whole in the high
    // hand.
    if (trips.size() >= 2)
        return firstTwo(trips[0]);
    // Three aces: one of them goes low beside the highest single.
    if (trips[0].rank == ACE)
        return {trips[0].positions[1], groups_.singles()[0].positions[0]};
    return twoHighestSingles();
}

PGPHouseWay::Positions PGPHouseWay::lowWithFullHouse() const
{
    const auto& pairs = groups_.pairs();
    if (pairs.size() >= 2)
        return firstTwo(pairs[0]);
    // Only singles A-K beside a pair of twos keep the full house whole; otherwise the pair goes
    // low.
    if (groups_.rankOf(1, 0) == ACE && groups_.rankOf(1, 1) == KING && pairs[0].rank == TWO)
        return twoHighestSingles();
    return firstTwo(pairs[0]);
}

PGPHouseWay::Positions PGPHouseWay::lowWithQuads() const
{
    const PGPRankGroups::Group& quads = groups_.quads()[0];
    const int highPair = groups_.rankOf(2, 0);
    const int trips = groups_.rankOf(3, 0);
    // Quads up to ten stay whole if a pair or trips can fill the low hand. Without one, they stay
    // whole up to six or beside an ace and a jack or better. So 8-8-8-8-K-5-3 is broken into 8-8
    // low and 8-8 high.
    if (quads.rank <= TEN) {
        if (highPair > 0)
            return firstTwo(groups_.pairs()[0]);
        if (trips > 0)
            return firstTwo(groups_.trips()[0]);
        const bool aceAndFace = groups_.rankOf(1, 0) == ACE && groups_.rankOf(1, 1) >= JACK;
        if (quads.rank <= SIX || aceAndFace)
            return twoHighestSingles();
        return firstTwo(quads);
    }
    // High quads are kept together only beside a good enough pair or trips.
    const int pairFrom = quads.rank == ACE ? SEVEN : TEN;
    // Four aces with 6-6 are split, since six is below seven, while four queens with 10-10 send
    // the tens low.
    const int tripsFrom = quads.rank == ACE ? SEVEN : JACK;
    if (highPair >= pairFrom)
        return firstTwo(groups_.pairs()[0]);
    if (trips >= tripsFrom)
        return firstTwo(groups_.trips()[0]);
    return firstTwo(quads);
}

PGPHouseWay::Positions PGPHouseWay::lowWithFive() const
{
    // Kings are the one pair that goes low here; with any other, two of the five go low.
    if (groups_.rankOf(2, 0) == KING)
        return firstTwo(groups_.pairs()[0]);
    return firstTwo(groups_.fives()[0]);
}

// Needs two singles. The callers see to that: a lone pair leaves five, two pairs three, one set of
// trips four, a full house with one pair two, and quads without pair or trips three.
PGPHouseWay::Positions PGPHouseWay::twoHighestSingles() const
{
    return {groups_.singles()[0].positions[0], groups_.singles()[1].positions[0]};
}

PGPHouseWay::Positions PGPHouseWay::firstTwo(const PGPRankGroups::Group& group)
{
    return {group.positions[0], group.positions[1]};
}

// Two pairs are the only type that can skip the search. They skip it with a third pair, a pair of
// aces, both pairs jacks or better, or a high pair up to nine beside a single ace.
bool PGPHouseWay::looksForStraightsAndFlushes() const
{
    if (pairType_ != PokerHand::TWO_PAIRS)
        return true;
    const auto& pairs = groups_.pairs();
    const bool aceSingle = groups_.rankOf(1, 0) == ACE;
    const bool strongPairs = pairs.size() >= 3 || pairs[0].rank == ACE || pairs[1].rank >= JACK;
    return !strongPairs && !(pairs[0].rank <= NINE && aceSingle);
}

std::vector<PGPHouseWay::Option> PGPHouseWay::options() const
{
    std::vector<Option> found;
    const auto add = [&found](std::optional<Option> option) {
        if (option)
            found.push_back(std::move(*option));
    };
    const Positions suitedCards = suited();
    add(royal(suitedCards));
    // From quads up, a straight or flush is not worth looking for, so only a royal is tried.
    if (pairType_ >= PokerHand::FOUR_OF_A_KIND)
        return found;
    // The order counts: choose starts from the first option, and a later one has to earn its
    // place.
    add(straight(PokerHand::STRAIGHT_FLUSH, suitedCards));
    add(flush(suitedCards));
    Positions all(sorted_.size());
    for (std::size_t position = 0; position < all.size(); ++position)
        all[position] = position;
    add(straight(PokerHand::STRAIGHT, all));
    return found;
}

// The joker counts toward every suit. Still, at most one suit can qualify, since two would need at
// least four natural cards each and there are only seven cards. The result includes the joker and
// runs from high to low.
PGPHouseWay::Positions PGPHouseWay::suited() const
{
    const auto joker = std::find_if(sorted_.begin(), sorted_.end(), [](const Card& card) { return card.isJoker(); });
    const std::size_t jokers = joker == sorted_.end() ? 0 : 1;
    for (int suit = 1; suit <= SUITS; ++suit) {
        const auto count = static_cast<std::size_t>(
            std::count_if(sorted_.begin(), sorted_.end(), [suit](const Card& card) { return !card.isJoker() && card.suit() == suit; }));
        if (count + jokers < PGPStraightFinder::STRAIGHT_LENGTH)
            continue;
        Positions positions;
        for (std::size_t position = 0; position < sorted_.size(); ++position) {
            if (sorted_[position].isJoker() || sorted_[position].suit() == suit)
                positions.push_back(position);
        }
        return positions;
    }
    return {};
}

std::optional<PGPHouseWay::Option> PGPHouseWay::royal(const Positions& suitedCards) const
{
    const auto isRoyal = [this](const Positions& five) {
        std::vector<Card> cards;
        for (const std::size_t position : five)
            cards.push_back(sorted_[position]);
        const int category = PokerHand(cards).category();
        return category == PokerHand::ROYAL_FLUSH || category == PokerHand::JOKER_ROYAL_FLUSH;
    };
    const std::size_t length = PGPStraightFinder::STRAIGHT_LENGTH;
    if (suitedCards.size() < length)
        return std::nullopt;
    // With six or seven suited cards a natural royal may stand behind the joker.
    if (sorted_[suitedCards[0]].isJoker() && suitedCards.size() > length) {
        // Joker-A-K-Q-J-10 in one suit leaves the joker free for the low hand this way.
        const Positions behindJoker = cardsOf(suitedCards, 1, length);
        if (isRoyal(behindJoker))
            return Option{PokerHand::ROYAL_FLUSH, complement(behindJoker)};
    }
    const Positions highest = cardsOf(suitedCards, 0, length);
    if (isRoyal(highest))
        return Option{PokerHand::ROYAL_FLUSH, complement(highest)};
    return std::nullopt;
}

std::optional<PGPHouseWay::Option> PGPHouseWay::flush(const Positions& suitedCards) const
{
    switch (suitedCards.size()) {
    case 5: return Option{PokerHand::FLUSH, complement(suitedCards)};
    // With six suited cards, the highest joins the odd card: hearts A-J-9-7-5-3 and the king of
    // clubs give A-K low and still a flush high.
    case 6: return Option{PokerHand::FLUSH, {suitedCards[0], complement(suitedCards)[0]}};
    case 7: {
        // All seven cards are suited; a pair among them (only the joker and an ace can make one)
        // goes low, else the two highest cards.
        const auto& pairs = groups_.pairs();
        if (pairs.empty())
            return Option{PokerHand::FLUSH, {suitedCards[0], suitedCards[1]}};
        const PGPRankGroups::Group& pair = pairs[0].rank == ACE ? pairs[0] : pairs.back();
        return Option{PokerHand::FLUSH, firstTwo(pair)};
    }
    default: return std::nullopt;
    }
}

// The caller names the category, because the same search among suited cards yields a straight
// flush.
std::optional<PGPHouseWay::Option> PGPHouseWay::straight(int category, const Positions& among) const
{
    const std::optional<Positions> five = PGPStraightFinder::find(sorted_, among);
    if (!five)
        return std::nullopt;
    return Option{category, complement(*five)};
}

PGPHouseWay::Option PGPHouseWay::choose(const std::vector<Option>& found) const
{
    // found must not be empty; split checks that before calling.
    Option candidate = found.front();
    for (auto later = found.begin() + 1; later != found.end(); ++later) {
        if (replaces(*later, candidate))
            candidate = *later;
    }
    return candidate;
}

// A pair in the low hand outweighs everything else, and between two pairs the earlier option
// stays. Against a straight flush, the later low hand needs an ace with a jack to king and must be
// higher: A-J replaces K-Q, A-10 does not. Against other categories its first card must be higher
// and at least a king, so K-4 replaces Q-9.
bool PGPHouseWay::replaces(const Option& later, const Option& candidate) const
{
    const bool laterPair = isPair(later.low);
    const bool candidatePair = isPair(candidate.low);
    if (laterPair || candidatePair)
        return laterPair && !candidatePair;
    const int laterFirst = rankAt(later.low[0]);
    const int laterSecond = rankAt(later.low[1]);
    const int candidateFirst = rankAt(candidate.low[0]);
    const int candidateSecond = rankAt(candidate.low[1]);
    if (candidate.category == PokerHand::STRAIGHT_FLUSH) {
        const bool aceAndFace = laterFirst == ACE && laterSecond >= JACK && laterSecond <= KING;
        const bool higher =
            laterFirst > candidateFirst || (laterFirst == candidateFirst && laterSecond > candidateSecond);
        return aceAndFace && higher;
    }
    return laterFirst > candidateFirst && laterFirst >= KING;
}

int PGPHouseWay::rankAt(std::size_t position) const { return PGPCardOrder::rank(sorted_[position]); }

// Since rankAt counts the joker as 14, a joker and an ace are a pair.
bool PGPHouseWay::isPair(const Positions& low) const { return rankAt(low[0]) == rankAt(low[1]); }

// Five of seven positions leave two, in sorted order, so the higher card comes first.
PGPHouseWay::Positions PGPHouseWay::complement(const Positions& five) const
{
    Positions rest;
    for (std::size_t position = 0; position < sorted_.size(); ++position) {
        if (!contains(five, position))
            rest.push_back(position);
    }
    return rest;
}

PGPHouseWay::Positions PGPHouseWay::cardsOf(const Positions& from, std::size_t first, std::size_t count)
{
    return Positions(from.begin() + static_cast<std::ptrdiff_t>(first),
                     from.begin() + static_cast<std::ptrdiff_t>(first + count));
}

}  // namespace kelvary
