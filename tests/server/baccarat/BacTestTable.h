#pragma once

#include "CardCode.h"
#include "CasinoLink.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kelvary_testing {

// Everything one baccarat request caused, as the client reads it.
struct BacOutcome {
    std::vector<std::int32_t> types;        // every message's type, in the order they came
    std::vector<std::int32_t> replyCodes;   // the code in part 0 of every game reply
    std::vector<std::int32_t> replyStatuses;
    std::vector<std::uint8_t> cards;        // the deal reply's eight card bytes
    std::array<std::int32_t, 3> paid{};     // player, banker, tie
    std::int32_t round = 0;
    std::vector<std::string> notices;
    std::vector<std::int32_t> balances;     // totals of the balance messages, in order

    bool refused() const;
    bool dealt() const { return cards.size() == 8; }
    std::vector<std::uint8_t> bankerCards() const { return {cards.begin(), cards.begin() + 3}; }
    std::vector<std::uint8_t> playerCards() const { return {cards.begin() + 4, cards.begin() + 7}; }
};

// The client side of the baccarat table over any link to Kelvary.
class BacTestTable {
public:
    static constexpr std::int32_t START = 1100;
    static constexpr std::int32_t DEAL = 1101;
    static constexpr std::int32_t END_ROUND = 1102;
    static constexpr std::int32_t STACK_DECK = 1198;
    static constexpr std::int32_t END_GAME = 1199;
    static constexpr std::uint8_t NO_CARD = 0xFF;

    explicit BacTestTable(CasinoLink& link) : link_(link) {}

    // The start as the client sends it: shorts 1, 0, variation, 0, 1 and two bytes.
    BacOutcome start(std::int16_t variation = 0);
    BacOutcome deal(std::int32_t player, std::int32_t banker, std::int32_t tie);
    BacOutcome endRound() { return send(END_ROUND); }
    // Card codes in dealing order: player, banker, player, banker, player's third, banker's third.
    BacOutcome stackDeck(const std::vector<std::uint8_t>& codes);
    BacOutcome endGame() { return send(END_GAME); }
    BacOutcome send(std::int32_t code);
    // Stacks the deck, deals and closes the coup; the deal's outcome.
    BacOutcome coup(const std::vector<std::uint8_t>& codes, std::int32_t player, std::int32_t banker, std::int32_t tie);

    std::int32_t balance();
    BacOutcome exchange(const mms::MMSOutgoingMessage& request);

private:
    CasinoLink& link_;
};

// The baccarat value of a card code: ace to nine their rank, tens and faces 0.
int cardValue(std::uint8_t code);

}  // namespace kelvary_testing
