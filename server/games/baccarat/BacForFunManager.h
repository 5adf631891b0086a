#pragma once

#include "AbstractCasinoManager.h"
#include "Card.h"
#include "RoundTotals.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kelvary {

// The baccarat table: one coup per deal from a fresh four-deck shoe, the fixed drawing rules,
// and the settlement of the player, banker and tie stakes.
class BacForFunManager : public AbstractCasinoManager {
public:
    static constexpr int DECKS = 4;
    static constexpr int CARDS_PER_DECK = 52;
    static constexpr std::size_t SHOE_SIZE = DECKS * CARDS_PER_DECK;
    static constexpr std::size_t COUP_CARDS = 6;

    // Where the coup's cards lie in the shoe.
    enum Position : std::size_t {
        PLAYER_FIRST,
        PLAYER_SECOND,
        PLAYER_THIRD,
        BANKER_FIRST,
        BANKER_SECOND,
        BANKER_THIRD,
    };
    // The three betting spots, in the order the deal request and its reply carry them.
    enum Spot : std::size_t { PLAYER, BANKER, TIE, SPOTS };
    enum HandResult : int { PLAYER_WINS = 0, BANKER_WINS = 1, TIE_RESULT = 2 };

    using Amounts = std::array<std::int32_t, SPOTS>;
    // The coup's cards by shoe position; a third card nobody drew is absent.
    using Coup = std::array<std::optional<Card>, COUP_CARDS>;

    BacForFunManager(CasinoServerListener& listener, CasinoAccount& account, std::int16_t gameNumber);

    // Takes the coup's stakes from the balance, topping it up when that is enough. A stake of 0
    // is no bet; a negative stake refuses the coup. With both hands staked the tie is not played.
    void takeStakes(const Amounts& stakes);
    // Deals the coup from a fresh shoe by the drawing rules.
    const Coup& deal();
    // Pays the stakes by the coup's result; `paid` then tells what each spot returned.
    RoundTotals settle();

    const Amounts& stakes() const { return stakes_; }
    const Amounts& paid() const { return paid_; }
    int playerTotal() const { return playerTotal_; }
    int bankerTotal() const { return bankerTotal_; }

    // Keeps card codes, in dealing order, for the next coup; MessageNAKException for a code
    // outside 0..51 or more codes than the shoe holds.
    void stackShoe(std::vector<std::uint8_t> codes);

    // Ace to nine count their rank; tens and faces count 0.
    static int cardValue(const Card& card);

private:
    std::vector<std::uint8_t> freshShoe();
    std::int64_t largestPayment(const Amounts& stakes) const;
    HandResult result() const;

    Amounts stakes_{};
    Amounts won_{};
    Amounts paid_{};
    int playerTotal_ = 0;
    int bankerTotal_ = 0;
    Coup coup_;
};

}  // namespace kelvary
