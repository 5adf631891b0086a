/*
 * Pins down how configuration text becomes numbers, flags, colours and alignments, above all when
 * the text is malformed or out of range. Numbers and flags always give a value, such as 0, false
 * or the nearest limit, so a caller cannot see that the text was bad. Colours and alignments give
 * an empty optional instead. Triples are written in place, so what the caller put there before
 * serves as the default.
 */
#include "base/ConfigValue.h"
#include "base/TextAlignment.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace {

using zvt::ConfigValue;
using zvt::FixedTriple;
using zvt::TextAlignment;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(ConfigValueTest, IntegersReadTheLeadingDecimalNumber)
{
    // Blanks and one sign may precede the digits, and reading ends at the first other character:
    // 0x1F stops at the x and gives 0. Numbers out of range clamp to the limit instead of
    // wrapping.
    const struct {
        std::string_view text;
        std::int32_t expected;
    } cases[] = {
        {"42", 42},          {"  -17px", -17},  {"+8", 8},       {"\t12 34", 12},     {"abc", 0},
        {"", 0},             {"-", 0},          {"0x1F", 0},     {"2147483647", kMax}, {"2147483648", kMax},
        {"-2147483648", kMin}, {"99999999999999999999", kMax}, {"-99999999999999999999", kMin}, {"--5", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConfigValue::toInt(c.text), c.expected) << c.text;
    }
}

TEST(ConfigValueTest, BooleansAreTrueFalseOrANonZeroNumber)
{
    // The word must match whole, in any case. "true " with its final blank is therefore read as a
    // number, which gives 0 and false.
    const struct {
        std::string_view text;
        bool expected;
    } cases[] = {{"TRUE", true}, {"true", true}, {"False", false}, {"2", true}, {"0", false},
                 {"yes", false}, {"-1", true},   {"true ", false}, {"", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(ConfigValue::toBool(c.text), c.expected) << c.text;
    }
}

TEST(ConfigValueTest, FloatsAndFixedPoint)
{
    EXPECT_FLOAT_EQ(ConfigValue::toFloat(" 2.5e1x"), 25.0F);
    EXPECT_FLOAT_EQ(ConfigValue::toFloat("+0.25"), 0.25F);
    EXPECT_FLOAT_EQ(ConfigValue::toFloat("-.5"), -0.5F);
    EXPECT_EQ(ConfigValue::toFloat("x1"), 0.0F);
    EXPECT_EQ(ConfigValue::toFloat("+-1"), 0.0F);
    // A float out of range gives 0, whereas toFixed below clamps 1e10 to its limit.
    EXPECT_EQ(ConfigValue::toFloat("1e999"), 0.0F);

    // Values are scaled by 65536, so 1.5 gives 98304. 0.00001 scales to about 0.66 and becomes 0
    // with either sign: the fraction is cut off, not rounded.
    const struct {
        std::string_view text;
        std::int32_t expected;
    } fixed[] = {{"1", 65536},     {"1.5", 98304}, {"-0.5", -32768}, {"0.00001", 0},   {"-0.00001", 0},
                 {"1e10", kMax},   {"-1e10", kMin}, {"nan", 0},      {"inf", kMax},    {"junk", 0}};
    for (const auto& c : fixed) {
        EXPECT_EQ(ConfigValue::toFixed(c.text), c.expected) << c.text;
    }
}

TEST(ConfigValueTest, FixedTriplesKeepWhatTheTextDoesNotReach)
{
    // Reading ends at the first part that is no number or is not directly followed by a comma. In
    // "1 ,2,3" the blank after the 1 ends it, so the other two keep their 7.
    const struct {
        std::string_view text;
        FixedTriple expected;
    } cases[] = {
        {"1,2.5,-3", {65536, 163840, -196608}},
        {" 1, 2, 3", {65536, 131072, 196608}},
        {"1,2", {65536, 131072, 7}},
        {"1 ,2,3", {65536, 7, 7}},
        {"x,2,3", {7, 7, 7}},
        {"", {7, 7, 7}},
        {"0.5,,3", {32768, 7, 7}},
    };
    for (const auto& c : cases) {
        FixedTriple triple{7, 7, 7};
        ConfigValue::readFixedTriple(c.text, triple);
        EXPECT_EQ(triple, c.expected) << c.text;
    }
}

TEST(ConfigValueTest, ColoursSwapRedAndBlueAndDefaultToOpaque)
{
    // The text is hexadecimal with alpha, red, green and blue from the top, and the result has red
    // in its lowest byte: 123456 gives 0xFF563412. An alpha of zero, written or left out, becomes
    // FF.
    const struct {
        std::string_view text;
        std::optional<std::uint32_t> expected;
    } cases[] = {
        {"FF0000", 0xFF0000FFU},   {"80FF0000", 0x800000FFU}, {"00FF0000", 0xFF0000FFU}, {"123456", 0xFF563412U},
        {"0x00ff00", 0xFF00FF00U}, {" abcdef", 0xFFEFCDABU},  {"FFFFFFFFFF", 0xFFFFFFFFU}, {"0", 0xFF000000U},
        {"zz", std::nullopt},      {"", std::nullopt},         {"-1", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConfigValue::toColor(c.text), c.expected) << c.text;
    }
}

TEST(ConfigValueTest, AlignmentNamesMatchByTheirBeginning)
{
    // The bits add a horizontal part, 1 left, 2 center or 4 right, to a vertical one, 8 top, 16
    // middle or 32 bottom; rightbottom is 4 + 32 = 36. Without a vertical name top is taken. Extra
    // letters are ignored, as in CENTERED, but a horizontal name must be complete.
    const struct {
        std::string_view text;
        std::optional<std::uint32_t> expected;
    } cases[] = {
        {"left", 9},         {"LEFTMIDDLE", 17}, {"leftBottom", 33}, {"lefttop", 9},  {"CENTER", 10},
        {"CENTERED", 10},    {"centermiddle", 18}, {"CenterBottom", 34}, {"righttop", 12}, {"RIGHTMIDDLE", 20},
        {"rightbottom", 36}, {"right", 12},      {"middle", std::nullopt}, {"", std::nullopt}, {"LEF", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<TextAlignment> alignment = TextAlignment::fromName(c.text);
        EXPECT_EQ(alignment ? std::optional(alignment->bits()) : std::nullopt, c.expected) << c.text;
    }
}

}  // namespace
