// The long-run return of the three baccarat stakes, in-process with a fixed seed.
//
// Derivation: a coup uses the first six cards of a freshly shuffled four-deck shoe (player
// first, second, third, banker first, second, third). Those six are a uniform ordered draw
// without replacement from 208 cards: 64 worth 0 (tens and faces) and 16 of each value 1 to 9.
// Enumerating the 10^6 value sequences with their exact probabilities and applying the rule
// book gives P(player wins), P(banker wins) and P(tie). Per unit staked:
//   player returns 2 P(player) + P(tie)             (even money, the stake back on a tie)
//   banker returns 1.95 P(banker) + P(tie)          (stakes of 1000 make the 5 % exact)
//   tie returns    9 P(tie)                         (8 to 1)
// and the standard deviation of each follows from the same three probabilities.
#include "BacRuleBook.h"
#include "BacTestTable.h"
#include "InProcessCasino.h"
#include "RandomSource.h"
#include "ReturnSample.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <iostream>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t SEED = 16180339;
constexpr int COUPS = 100000;
constexpr std::int32_t STAKE = 1000;
constexpr int DECKS = 4;
constexpr int VALUES = 10;
constexpr int COUP_CARDS = 6;

struct OutcomeOdds {
    double player = 0;
    double banker = 0;
    double tie = 0;
};

// The winner of a coup from the six values in shoe order.
int winner(const std::array<int, COUP_CARDS>& value)
{
    int player = (value[0] + value[1]) % 10;
    int banker = (value[3] + value[4]) % 10;
    const bool playerDraws = BacRuleBook::playerDraws(player, banker);
    const bool bankerDraws = BacRuleBook::bankerDraws(player, banker, value[2]);
    if (playerDraws)
        player = (player + value[2]) % 10;
    if (bankerDraws)
        banker = (banker + value[5]) % 10;
    return player > banker ? 0 : (player < banker ? 1 : 2);
}

OutcomeOdds exactOdds()
{
    std::array<int, VALUES> left{};
    left.fill(DECKS * 4);
    left[0] = DECKS * 4 * 4;
    const int shoe = DECKS * 52;
    OutcomeOdds odds;
    std::array<int, COUP_CARDS> value{};
    // Depth-first over the six positions, carrying the probability of the values so far.
    const auto visit = [&](auto&& self, int position, double probability) -> void {
        if (position == COUP_CARDS) {
            const int result = winner(value);
            (result == 0 ? odds.player : result == 1 ? odds.banker : odds.tie) += probability;
            return;
        }
        for (int v = 0; v < VALUES; ++v) {
            if (left[v] == 0)
                continue;
            const double next = probability * left[v] / (shoe - position);
            value[position] = v;
            --left[v];
            self(self, position + 1, next);
            ++left[v];
        }
    };
    visit(visit, 0, 1.0);
    return odds;
}

void expectReturn(const char* name, const ReturnSample& measured, double exact, double deviation)
{
    const double standardError = deviation / std::sqrt(static_cast<double>(measured.count()));
    std::cout << name << ": exact return " << exact << " (sd " << deviation << "), measured " << measured.mean()
              << " over " << measured.count() << " coups, 4 SE = " << 4 * standardError << "\n";
    EXPECT_NEAR(measured.mean(), exact, 4 * standardError) << name;
}

TEST(BacReturn, PlayerBankerAndTieReturnTheExactFigures)
{
    const OutcomeOdds odds = exactOdds();
    ASSERT_NEAR(odds.player + odds.banker + odds.tie, 1.0, 1e-9);
    const double player = 2 * odds.player + odds.tie;
    const double banker = 1.95 * odds.banker + odds.tie;
    const double tie = 9 * odds.tie;
    const double playerDeviation = std::sqrt(4 * odds.player + odds.tie - player * player);
    const double bankerDeviation = std::sqrt(1.95 * 1.95 * odds.banker + odds.tie - banker * banker);
    const double tieDeviation = std::sqrt(81 * odds.tie - tie * tie);
    std::cout << "P(player) " << odds.player << ", P(banker) " << odds.banker << ", P(tie) " << odds.tie << "\n";

    kelvary::RandomSource::generator().setSeed(SEED);
    InProcessCasino casino;
    BacTestTable table(casino);
    ASSERT_FALSE(table.start().refused());
    ReturnSample onPlayer;
    ReturnSample onBanker;
    ReturnSample onTie;
    for (int coup = 0; coup < COUPS; ++coup) {
        // One hand and the tie each coup, the hands in turn (with both staked the tie is off).
        const bool playerCoup = coup % 2 == 0;
        const BacOutcome outcome = table.deal(playerCoup ? STAKE : 0, playerCoup ? 0 : STAKE, STAKE);
        ASSERT_TRUE(outcome.dealt());
        ASSERT_FALSE(table.endRound().refused());
        (playerCoup ? onPlayer : onBanker).add(static_cast<double>(outcome.paid[playerCoup ? 0 : 1]) / STAKE);
        onTie.add(static_cast<double>(outcome.paid[2]) / STAKE);
    }
    expectReturn("player", onPlayer, player, playerDeviation);
    expectReturn("banker", onBanker, banker, bankerDeviation);
    expectReturn("tie", onTie, tie, tieDeviation);
}

}  // namespace
}  // namespace kelvary_testing
