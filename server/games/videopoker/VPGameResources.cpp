/*
 * Supplies the video poker machine's own texts, each paired with its key: a few labels and the
 * names of the paying hands of its variations.
 */
#include "VPGameResources.h"

namespace kelvary {

namespace {

constexpr GameResources::Text VIDEO_POKER_TEXTS[] = {
    {"JCVP_WinnerMoney", "Winner paid"},
    {"JCVP_Coins", "Coins"},
    {"JCVP_CardHeld", "HELD"},
    {"JCVP_JacksBetter", "JACKS OR BETTER"},
    {"JCVP_Pair", "PAIR"},
    {"JCVP_TwoPair", "TWO PAIRS"},
    {"JCVP_ThreeKind", "THREE OF A KIND"},
    {"JCVP_Straight", "STRAIGHT"},
    {"JCVP_Flush", "FLUSH"},
    {"JCVP_FullHouse", "FULL HOUSE"},
    {"JCVP_FourKind", "FOUR OF A KIND"},
    {"JCVP_StraightFlush", "STRAIGHT FLUSH"},
    {"JCVP_JokerRoyalFlush", "JOKER ROYAL FLUSH"},
    {"JCVP_RoyalFlush", "ROYALE FLUSH"},
    {"JCVP_FiveKind", "FIVE OF A KIND"},
    {"JCVP_NaturalRoyalFlush", "NATURAL ROYAL FLUSH"},
    {"JCVP_FourDeuces", "FOUR DEUCES"},
    {"JCVP_DeucesRoyalFlush", "DEUCES ROYAL FLUSH"},
};

}  // namespace

// The span refers to the constant table above, which lasts for the whole program, so nothing is
// copied.
std::span<const GameResources::Text> VPGameResources::gameTexts() const { return VIDEO_POKER_TEXTS; }

}  // namespace kelvary
