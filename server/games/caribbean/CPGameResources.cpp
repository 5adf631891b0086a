/*
 * Hands out the two texts only this game has, as a view over a constant with static storage, so
 * the span stays valid.
 */
#include "CPGameResources.h"

namespace kelvary {

namespace {

constexpr GameResources::Text CARIBBEAN_TEXTS[] = {
    {"JCCP_DealerNQ", "Dealer failed to qualify."},
    {"JCCP_Push", "Push"},
};

}  // namespace

std::span<const GameResources::Text> CPGameResources::gameTexts() const { return CARIBBEAN_TEXTS; }

}  // namespace kelvary
