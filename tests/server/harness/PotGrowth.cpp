/*
 * Accepts growth from zero to most in whole steps; step must not be zero.
 */
#include "PotGrowth.h"

#include <gtest/gtest.h>

namespace kelvary_testing {

void PotGrowth::expectOnly(std::int32_t grown) const
{
    EXPECT_GE(grown, 0);
    EXPECT_LE(grown, most);
    EXPECT_EQ(grown % step, 0);
}

}  // namespace kelvary_testing
