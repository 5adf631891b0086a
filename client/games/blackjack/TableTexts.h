#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace blackjack {

// The table's texts, with their defaults where the configuration has none.
struct TableTexts {
    std::string placeYourBet = "Please Place Your Bets";
    std::string minBet = "Min Bet ";
    std::string maxBet = "Max Bet ";
    std::string orText = "/";
    std::string blackjack = "Black Jack";
    std::string bust = "Bust";
    std::string push = "Push";
    std::string dealerWins = "Dealer Wins";
    std::string playerWins = "Player Wins";
    std::string youWin = "You win";
    std::string playerWinsInsurance = "Player wins Insurance bet";
    std::string playerWinsInsuranceBet = "Player wins insurance bet";
    std::string dealerHasNoBlackjack = "Dealer does not have blackjack";
    std::string roundId = "Round #%u\n";
    std::string dollarFormat = "%.2f";

    // The table's texts below `prefix`, the "globals" ones from the toolkit configuration.
    static TableTexts load(std::string_view prefix);

    std::string dollars(std::int32_t cents) const;
    std::string round(std::uint32_t id) const;
    // "Min Bet  5.00"
    std::string limit(const std::string& caption, std::int32_t cents) const;
    std::string payout(std::int32_t cents) const;
};

}  // namespace blackjack
