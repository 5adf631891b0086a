/*
 * Pins down the fixed-point arithmetic under the 3D cards, from table look-up to whole transforms.
 * The sine and cosine tables come first, then product and quotient, then the object, rotation,
 * product and view transforms built on them. Exact comparisons are used where the result must
 * match bit for bit; tolerances appear where the tables' small error at angle 0 or a quarter turn
 * leaks into the result.
 */
#include "base/FixedArithmetic.h"
#include "cards/ThreeDeeTransform.h"
#include "cards/ThreeDeeTrig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using zvt::Fixed;
using zvt::FixedTriple;
using zvt::ThreeDeePosition;
using zvt::ThreeDeeTransform;
using zvt::ThreeDeeTrig;

constexpr Fixed kOne = zvt::kFixedOne;
constexpr Fixed kQuarterTurn = 16384;
constexpr Fixed kHalfTurn = 32768;

TEST(ThreeDeeTrigTest, TablesHoldTruncatedValuesOverTwoTurns)
{
    // 8191 intervals span 4 pi, so one turn is 4095.5 entries and no entry falls exactly on the
    // end of the first turn.
    for (const int i : {0, 1, 1000, 2047, 4095, 4096, 6000, 8191}) {
        const double angle = i * 4.0 * std::numbers::pi / 8191.0;
        EXPECT_EQ(ThreeDeeTrig::sineTable()[static_cast<std::size_t>(i)], static_cast<Fixed>(std::sin(angle) * 65536)) << i;
        EXPECT_EQ(ThreeDeeTrig::cosineTable()[static_cast<std::size_t>(i)], static_cast<Fixed>(std::cos(angle) * 65536)) << i;
    }
    // Truncation, not rounding: entry 1 of the sine is 100.53... * 1.
    EXPECT_EQ(ThreeDeeTrig::sineTable()[1], 100);
    // Entry 4096 (angle 0) lies just past two turns: the tables' cosine of 0 is 65535, the sine 50.
    EXPECT_EQ(ThreeDeeTrig::cosine(0), 65535);
    EXPECT_EQ(ThreeDeeTrig::sine(0), 50);
}

TEST(ThreeDeeTrigTest, AnAngleLooksUpItsEntryShiftedByHalfTheTable)
{
    // The entry is the angle divided by 16, rounded down, plus 4096, wrapped at 8192. So -16 gives
    // 4095, and 65536 gives 4096 + 4096 = 8192, which wraps to 0.
    EXPECT_EQ(ThreeDeeTrig::index(0), 4096U);
    EXPECT_EQ(ThreeDeeTrig::index(15), 4096U);
    EXPECT_EQ(ThreeDeeTrig::index(16), 4097U);
    EXPECT_EQ(ThreeDeeTrig::index(-16), 4095U);
    EXPECT_EQ(ThreeDeeTrig::index(65536), 0U);
    EXPECT_EQ(ThreeDeeTrig::sine(0), ThreeDeeTrig::sineTable()[4096]);
    // About a quarter turn: the sine is near one, the cosine near zero.
    EXPECT_NEAR(ThreeDeeTrig::sine(kQuarterTurn), kOne, 64);
    EXPECT_NEAR(ThreeDeeTrig::cosine(kQuarterTurn), 0, 64);
    EXPECT_NEAR(ThreeDeeTrig::cosine(kHalfTurn), -kOne, 64);
}

TEST(FixedArithmeticTest, ProductShiftsAndQuotientTruncates)
{
    EXPECT_EQ(zvt::fixedProduct(3 * kOne, kOne / 2), 3 * kOne / 2);
    EXPECT_EQ(zvt::fixedProduct(-1, 1), -1);  // shifted, so it rounds toward minus infinity
    // 65536 / 3 is 21845.33, cut toward zero for either sign, unlike the product above. A zero
    // divisor gives 0.
    EXPECT_EQ(zvt::fixedQuotient(kOne, 3 * kOne), 21845);
    EXPECT_EQ(zvt::fixedQuotient(-kOne, 3 * kOne), -21845);
    EXPECT_EQ(zvt::fixedQuotient(kOne, 0), 0);
}

TEST(ThreeDeeTransformTest, ObjectTransformPlacesAPointAfterPreTranslationAndRotation)
{
    // The order counts: (1, 0, 0) is first moved to (2, 0, 0), then turned, and last pushed 5
    // along z.
    const ThreeDeePosition position{.preRotationTranslation = {kOne, 0, 0},
                                    .rotation = {0, 0, kQuarterTurn},
                                    .postRotationTranslation = {0, 0, 5 * kOne}};
    const ThreeDeeTransform transform = ThreeDeeTransform::object(position);
    const FixedTriple p = transform.apply({kOne, 0, 0});
    // (2, 0, 0) turned a quarter about z: row one of R is (cz·cy, −cy·sz, ...) so x goes to −y.
    EXPECT_NEAR(p.x, 0, 200);
    EXPECT_NEAR(p.y, 2 * kOne, 200);
    // The tables' sine of 0 is 50/65536, so "unrotated" axes lean a little.
    EXPECT_NEAR(p.z, 5 * kOne, 200);
}

TEST(ThreeDeeTransformTest, RotationRowsFollowTheCardPlacementFormula)
{
    // Three different angles, none of them zero, so a swapped axis changes the result.
    const FixedTriple angles{1000, 5000, 9000};
    const auto rows = ThreeDeeTransform::rotation(angles);
    const Fixed cy = ThreeDeeTrig::cosine(angles.y);
    const Fixed sz = ThreeDeeTrig::sine(angles.z);
    const Fixed sy = ThreeDeeTrig::sine(angles.y);
    // Negate before multiplying: the product rounds down, so negating it afterwards can differ by
    // one and fail the exact comparison.
    EXPECT_EQ(rows[0][1], zvt::fixedProduct(-cy, sz));
    EXPECT_EQ(rows[0][2], -sy);
    const Fixed cx = ThreeDeeTrig::cosine(angles.x);
    const Fixed sx = ThreeDeeTrig::sine(angles.x);
    const Fixed cz = ThreeDeeTrig::cosine(angles.z);
    EXPECT_EQ(rows[1][0], zvt::fixedProduct(cx, sz) - zvt::fixedProduct(zvt::fixedProduct(sy, sx), cz));
}

TEST(ThreeDeeTransformTest, ProductAppliesTheRightFactorFirst)
{
    const ThreeDeeTransform move = ThreeDeeTransform::object({{}, {}, {kOne, 0, 0}});
    const ThreeDeeTransform turn = ThreeDeeTransform::object({{}, {0, 0, kQuarterTurn}, {}});
    // The origin moves to (1, 0, 0), and the quarter turn then takes it to (0, 1, 0).
    const FixedTriple movedThenTurned = (turn * move).apply({0, 0, 0});
    EXPECT_NEAR(movedThenTurned.x, 0, 200);
    EXPECT_NEAR(movedThenTurned.y, kOne, 200);
    // Turning the origin leaves it at exactly 0, so this order can be compared without a
    // tolerance.
    const FixedTriple turnedThenMoved = (move * turn).apply({0, 0, 0});
    EXPECT_EQ(turnedThenMoved.x, kOne);
    EXPECT_EQ(turnedThenMoved.y, 0);
}

TEST(ThreeDeeTransformTest, ViewInvertsTheEyeAndScalesDepth)
{
    const ThreeDeePosition eye{{}, {}, {0, 0, -120 * kOne}};
    const ThreeDeeTransform view = ThreeDeeTransform::view(eye, 120 * kOne);
    EXPECT_EQ(view.t.z, kOne);  // 120 in front of the eye is depth 1
    // Depth is divided by the scale, 65536 / 120 = 546 here, while x below passes through
    // unscaled.
    EXPECT_EQ(view.r[2][2], zvt::fixedQuotient(kOne, 120 * kOne));
    EXPECT_NEAR(view.apply({10 * kOne, 0, 0}).x, 10 * kOne, 32);
    const ThreeDeeTransform standard = ThreeDeeTransform::defaultView();
    EXPECT_EQ(standard.r[2][2], 160);
    EXPECT_EQ(standard.t.z, kOne);
}

}  // namespace
