/*
 * Pins down the random numbers behind the shoes, from raw generator output up to the shuffled card
 * order. Random48 is checked for exact values on an instance of its own, while the Shuffler tests
 * seed the generator that RandomSource hands out, because the shoes are drawn from it. That
 * generator is shared state, so a test that needs a repeatable shoe must set the seed just before
 * asking for it.
 */
#include "Random48.h"
#include "RandomSource.h"
#include "Shuffler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

namespace kelvary {
namespace {

TEST(Random48, FollowsThe48BitRecurrence)
{
    Random48 random(0);
    EXPECT_EQ(random.next(32), -1155484576);
    EXPECT_EQ(random.next(32), -723955400);
    EXPECT_EQ(random.next(32), 1033096058);

    random.setSeed(42);
    // A draw keeps the high bits: 1562431130 is 3124862261, the unsigned 32-bit draw for seed 42,
    // halved.
    EXPECT_EQ(random.next(31), 1562431130);
    EXPECT_EQ(random.next(8), 13);

    random.setSeed(42);
    EXPECT_DOUBLE_EQ(random.nextDouble(), 0.7275636800328681);
}

TEST(RandomSource, ParsesDecimalSeedsOnly)
{
    EXPECT_EQ(RandomSource::parseSeed("42"), 42u);
    // A minus sign is accepted and wraps, so -1 becomes 2^64 - 1.
    EXPECT_EQ(RandomSource::parseSeed("-1"), static_cast<std::uint64_t>(-1));
    EXPECT_EQ(RandomSource::parseSeed(nullptr), std::nullopt);
    EXPECT_EQ(RandomSource::parseSeed(""), std::nullopt);
    EXPECT_EQ(RandomSource::parseSeed("12x"), std::nullopt);
    EXPECT_EQ(RandomSource::parseSeed("0x10"), std::nullopt);
    // Too large for 64 bits, which gives no seed rather than a clamped one.
    EXPECT_EQ(RandomSource::parseSeed("99999999999999999999999"), std::nullopt);
}

TEST(Shuffler, ShoeHoldsEveryCodeOncePerDeck)
{
    RandomSource::generator().setSeed(7);
    const auto single = Shuffler::shoe(1, 52);
    std::vector<std::uint8_t> sorted = single;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t code = 0; code < sorted.size(); ++code)
        EXPECT_EQ(sorted[code], code);
    ASSERT_EQ(sorted.size(), 52u);

    std::map<std::uint8_t, int> counts;
    for (const std::uint8_t code : Shuffler::shoe(6, 52))
        ++counts[code];
    // The loop below visits only codes that were dealt, so a missing code would show up only here.
    ASSERT_EQ(counts.size(), 52u);
    for (const auto& [code, count] : counts)
        EXPECT_EQ(count, 6) << int(code);
}

TEST(Shuffler, SameSeedSameShoeAndBackToBackShoesDiffer)
{
    RandomSource::generator().setSeed(1234);
    const auto first = Shuffler::shoe(6, 52);
    const auto second = Shuffler::shoe(6, 52);
    RandomSource::generator().setSeed(1234);
    EXPECT_EQ(Shuffler::shoe(6, 52), first);
    // Made within the same millisecond, they must still be independent orders.
    EXPECT_NE(first, second);
    // Counts the positions where both shoes hold the same code. Unrelated orders of 312 cards
    // agree in about 312 / 52 = 6 places, so 20 leaves ample room.
    const auto equalPositions = std::inner_product(first.begin(), first.end(), second.begin(), 0, std::plus<>(),
                                                   std::equal_to<>());
    EXPECT_LT(equalPositions, 20);
}

TEST(Shuffler, ShuffleKeepsTheValues)
{
    const std::vector<double> values{0.5, 1.5, 2.5, 3.5, 4.5, 5.5};
    auto shuffled = Shuffler::shuffle(values);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, values);
    EXPECT_TRUE(Shuffler::shuffle({}).empty());
}

TEST(Shuffler, FirstCardIsUniform)
{
    // Chi-square of the first card over many shoes: 51 degrees of freedom, 99.99% bound 101.
    RandomSource::generator().setSeed(99);
    // Gives 5200 / 52 = 100 expected hits per code; a code seen 110 times then adds 10 * 10 / 100
    // = 1 to the sum.
    constexpr int SHOES = 5200;
    std::vector<int> counts(52, 0);
    for (int shoe = 0; shoe < SHOES; ++shoe)
        ++counts[Shuffler::shoe(1, 52).front()];
    const double expected = SHOES / 52.0;
    double chiSquare = 0;
    for (const int count : counts)
        chiSquare += (count - expected) * (count - expected) / expected;
    EXPECT_LT(chiSquare, 101.0);
}

}  // namespace
}  // namespace kelvary
