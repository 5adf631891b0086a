/*
 * Plays one baccarat coup from stake to payment. takeStakes checks and withdraws the stakes, deal
 * draws the cards and leaves the two totals, and settle compares those totals and pays on the
 * stored stakes, so the three run in that order. stackShoe has to come before the deal it is meant
 * to influence. settle does not clear the stakes, so it must run once per coup.
 */
#include "BacForFunManager.h"

#include "CasinoExceptions.h"
#include "SaturatingMoney.h"
#include "ServerLog.h"
#include "Shuffler.h"
#include "StackedDeck.h"

#include <algorithm>
#include <numeric>

namespace kelvary {

using mms::ServerLog;

namespace {

constexpr int TOTAL_MODULUS = 10;
constexpr int TEN_VALUE = 10;
constexpr int NATURAL_EIGHT = 8;
constexpr int PLAYER_STANDS_ON = 6;
// Index of the banker's threshold when the player stood.
constexpr std::size_t PLAYER_STOOD = 10;
// The banker draws when its total is below the entry for the player's third card (or for a
// player who stood).
constexpr std::array<int, 11> BANKER_DRAWS_BELOW = {4, 4, 5, 5, 6, 6, 7, 7, 3, 4, 6};

constexpr std::int64_t TIE_ODDS = 8;
constexpr std::int64_t BANKER_KEEPS_PERCENT = 95;
constexpr std::int64_t PERCENT = 100;

// The cards in the order the table deals them, as positions in the shoe.
constexpr std::array<std::size_t, BacForFunManager::COUP_CARDS> DEALING_ORDER = {
    BacForFunManager::PLAYER_FIRST,  BacForFunManager::BANKER_FIRST, BacForFunManager::PLAYER_SECOND,
    BacForFunManager::BANKER_SECOND, BacForFunManager::PLAYER_THIRD, BacForFunManager::BANKER_THIRD,
};

std::string amountsText(const BacForFunManager::Amounts& amounts)
{
    return std::to_string(amounts[0]) + "," + std::to_string(amounts[1]) + "," + std::to_string(amounts[2]);
}

}  // namespace

BacForFunManager::BacForFunManager(CasinoServerListener& listener, CasinoAccount& account, std::int16_t gameNumber)
    : AbstractCasinoManager(listener, account, gameNumber)
{
}

// deal uses this value to index the banker's thresholds, so it must stay within 0..9.
int BacForFunManager::cardValue(const Card& card) { return card.rank() >= TEN_VALUE ? 0 : card.rank(); }

void BacForFunManager::takeStakes(const Amounts& stakes)
{
    if (std::any_of(stakes.begin(), stakes.end(), [](std::int32_t stake) { return stake < 0; }))
        throw WrongAmountException("Can't withdraw negative amount");
    Amounts taken = stakes;
    // A tie stake placed beside stakes on both player and banker is dropped before the sum is
    // taken, so it is neither withdrawn nor paid.
    if (taken[PLAYER] > 0 && taken[BANKER] > 0)
        taken[TIE] = 0;
    // Summed in 64 bits, because three 32-bit stakes together can pass the 32-bit limit.
    const std::int64_t sum = std::accumulate(taken.begin(), taken.end(), std::int64_t{0});
    if (balanceAfterStake(sum) < 0)
        throw WrongAmountException();
    // The coup's best outcome must still fit in the balance once the stakes are gone.
    requireRoomFor(largestPayment(taken), WrongAmountException().what(), sum);
    // Withdrawal and storing come after the checks, so a refused bet leaves the previous stakes_
    // in place.
    withdraw(static_cast<std::int32_t>(sum));
    stakes_ = taken;
}

// Mirrors the payments made in settle and must change together with them. Stakes of 100 on player
// and 10 on tie give 200 for a player win, 0 for a banker win and 190 for a tie, so 200 is the
// result.
std::int64_t BacForFunManager::largestPayment(const Amounts& stakes) const
{
    const std::int64_t player = 2 * std::int64_t{stakes[PLAYER]};
    const std::int64_t banker = stakes[BANKER] + stakes[BANKER] * BANKER_KEEPS_PERCENT / PERCENT;
    const std::int64_t tie = std::int64_t{stakes[PLAYER]} + stakes[BANKER] + stakes[TIE] * (TIE_ODDS + 1);
    return std::max({player, banker, tie});
}

void BacForFunManager::stackShoe(std::vector<std::uint8_t> codes)
{
    StackedDeck::validate(codes, StackedDeck::shoe(SHOE_SIZE));
    stackDeck(std::move(codes));
}

std::vector<std::uint8_t> BacForFunManager::freshShoe()
{
    std::vector<std::uint8_t> shoe = Shuffler::shoe(DECKS, CARDS_PER_DECK);
    // A stacked deck lists the cards as they are dealt, player and banker in turn; the coup
    // reads them by shoe position, so the stack is laid over the shoe seen in dealing order.
    std::vector<std::uint8_t> dealt = shoe;
    for (std::size_t card = 0; card < COUP_CARDS; ++card)
        dealt[card] = shoe[DEALING_ORDER[card]];
    applyStackedDeck(dealt);
    // Reverses the reordering above, so an entry the stack did not touch returns to its own
    // position.
    for (std::size_t card = 0; card < COUP_CARDS; ++card)
        shoe[DEALING_ORDER[card]] = dealt[card];
    // Past the first six cards both orders agree, but a longer stack may have changed these
    // entries too, so they are copied back.
    std::copy(dealt.begin() + COUP_CARDS, dealt.end(), shoe.begin() + COUP_CARDS);
    return shoe;
}

const BacForFunManager::Coup& BacForFunManager::deal()
{
    playerTotal_ = 0;
    bankerTotal_ = 0;
    nextRound();
    const std::vector<std::uint8_t> shoe = freshShoe();
    std::array<Card, COUP_CARDS> cards;
    std::string dealtText = "cards...";
    // All six cards are read and logged before the drawing rules run, so the log also shows third
    // cards that nobody draws.
    for (std::size_t position = 0; position < COUP_CARDS; ++position) {
        cards[position] = Card::fromCode(shoe[position]);
        if (position > 0)
            dealtText += ',';
        dealtText += std::to_string(shoe[position]);
    }
    ServerLog::log(dealtText);

    const auto value = [&cards](Position position) { return cardValue(cards[position]); };
    // Only the last digit of a sum counts: values 7 and 8 make 15, which is a total of 5.
    playerTotal_ = (value(PLAYER_FIRST) + value(PLAYER_SECOND)) % TOTAL_MODULUS;
    bankerTotal_ = (value(BANKER_FIRST) + value(BANKER_SECOND)) % TOTAL_MODULUS;
    bool playerDraws = false;
    bool bankerDraws = false;
    // An 8 or 9 in either hand ends the coup with two cards each.
    if (playerTotal_ < NATURAL_EIGHT && bankerTotal_ < NATURAL_EIGHT) {
        playerDraws = playerTotal_ < PLAYER_STANDS_ON;
        // The index is the value of the player's third card, 0..9, or 10 when the player stood. It
        // is fixed before the banker decides, because the banker's rule depends on it.
        const std::size_t thirdCard = playerDraws ? static_cast<std::size_t>(value(PLAYER_THIRD)) : PLAYER_STOOD;
        if (playerDraws)
            playerTotal_ = (playerTotal_ + value(PLAYER_THIRD)) % TOTAL_MODULUS;
        ServerLog::log("3-rd card " + std::to_string(thirdCard));
        ServerLog::log("DrawScore=" + std::to_string(BANKER_DRAWS_BELOW[thirdCard]));
        // After a player's third card of 8 the threshold is 3, so a banker total of 2 draws and a
        // total of 3 stands. After a 6 the threshold is 7, and a total of 6 still draws.
        bankerDraws = bankerTotal_ < BANKER_DRAWS_BELOW[thirdCard];
        if (bankerDraws)
            bankerTotal_ = (bankerTotal_ + value(BANKER_THIRD)) % TOTAL_MODULUS;
    }

    // The whole coup is replaced, which also clears third cards left from the previous one; they
    // are filled in below only for a hand that drew.
    coup_ = {cards[PLAYER_FIRST], cards[PLAYER_SECOND], std::nullopt, cards[BANKER_FIRST], cards[BANKER_SECOND],
             std::nullopt};
    if (playerDraws)
        coup_[PLAYER_THIRD] = cards[PLAYER_THIRD];
    if (bankerDraws)
        coup_[BANKER_THIRD] = cards[BANKER_THIRD];
    return coup_;
}

BacForFunManager::HandResult BacForFunManager::result() const
{
    if (playerTotal_ > bankerTotal_)
        return PLAYER_WINS;
    return playerTotal_ == bankerTotal_ ? TIE_RESULT : BANKER_WINS;
}

RoundTotals BacForFunManager::settle()
{
    ServerLog::log(" banker score --  " + std::to_string(bankerTotal_) + "   player score --" +
                   std::to_string(playerTotal_));
    ServerLog::log(" Bet amount --  " + amountsText(stakes_));
    const HandResult hand = result();
    // Both arrays start at zero, so a losing spot needs no branch of its own.
    won_ = {};
    paid_ = {};
    // Every product is taken in 64 bits; takeStakes made sure the sums fit in the balance.
    if (hand == PLAYER_WINS && stakes_[PLAYER] > 0) {
        won_[PLAYER] = stakes_[PLAYER];
        paid_[PLAYER] = static_cast<std::int32_t>(2 * std::int64_t{stakes_[PLAYER]});
    } else if (hand == BANKER_WINS && stakes_[BANKER] > 0) {
        // Integer division drops the fraction: a stake of 150 wins 142, not 142.5, and 292 is paid
        // back with the stake.
        won_[BANKER] = static_cast<std::int32_t>(stakes_[BANKER] * BANKER_KEEPS_PERCENT / PERCENT);
        paid_[BANKER] = static_cast<std::int32_t>(std::int64_t{stakes_[BANKER]} + won_[BANKER]);
    } else if (hand == TIE_RESULT) {
        won_[TIE] = static_cast<std::int32_t>(stakes_[TIE] * TIE_ODDS);
        paid_[TIE] = static_cast<std::int32_t>(std::int64_t{stakes_[TIE]} + won_[TIE]);
        // A tie returns the player and banker stakes without a win, so their won_ entries stay
        // zero.
        paid_[PLAYER] = stakes_[PLAYER];
        paid_[BANKER] = stakes_[BANKER];
    }
    for (std::size_t spot = 0; spot < SPOTS; ++spot) {
        ServerLog::log("bet amount = " + std::to_string(stakes_[spot]) + " paid amount = " +
                       std::to_string(paid_[spot]) + "  won amount = " + std::to_string(won_[spot]));
    }
    const std::int64_t totalPaid = std::accumulate(paid_.begin(), paid_.end(), std::int64_t{0});
    ServerLog::log("Result " + std::to_string(hand) + " paid " + std::to_string(totalPaid) + " bet = " +
                   std::to_string(sideStake()));

    RoundTotals totals;
    // Breaking even counts as 2 only on a tie; equal sums after a player or banker win leave the
    // result at 0, as a loss does.
    if (totalPaid > sideStake())
        totals.result = 1;
    else if (totalPaid == sideStake() && hand == TIE_RESULT)
        totals.result = 2;
    totals.realResult = hand;
    // This is the net change, negative when the coup lost money, while payWin below receives the
    // gross payment.
    totals.regMoney = saturate(totalPaid - sideStake());
    // The order matters to whoever reads the items by position: first the won amounts of the
    // spots, then the paid ones.
    for (const Amounts* amounts : {&won_, &paid_})
        totals.items.insert(totals.items.end(), amounts->begin(), amounts->end());
    // The payment includes returned stakes, since takeStakes already withdrew them.
    if (totalPaid > 0)
        payWin(static_cast<std::int32_t>(totalPaid));
    return totals;
}

}  // namespace kelvary
