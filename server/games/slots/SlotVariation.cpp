/*
 * Holds the fixed data of the four machines and finds one by its value. The table is built on the
 * first lookup by the machine() helper, which turns the weight lists into reels, and then stays
 * unchanged, so callers can keep the pointer they get.
 */
#include "SlotVariation.h"

namespace kelvary {

namespace {

enum class Progressive { No, Yes };
enum class BonusDraw { No, Yes };

SlotVariation machine(int value, std::array<std::vector<int>, SlotVariation::REELS> weights,
                      std::vector<std::int32_t> rowAmounts, Progressive progressive, BonusDraw bonus)
{
    // Counted before the lists are moved into the reels, since a moved-from vector has no
    // dependable size. The first reel's count stands for all three, so the lists of one machine
    // must be equally long.
    const int symbols = static_cast<int>(weights[0].size());
    return SlotVariation{value,
                         symbols,
                         {SlotReel(std::move(weights[0])), SlotReel(std::move(weights[1])), SlotReel(std::move(weights[2]))},
                         std::move(rowAmounts),
                         progressive == Progressive::Yes,
                         bonus == BonusDraw::Yes};
}

const std::array<SlotVariation, 4>& machines()
{
    // On the first machine's first reel the weights add up to 108, so symbol 1 with weight 2 comes
    // up with probability 2/107.
    static const std::array<SlotVariation, 4> all = {
        machine(SlotVariation::ZID_ARI,
                {{{0, 2, 4, 6, 8, 9, 10, 14, 55}, {0, 3, 4, 5, 8, 10, 10, 13, 55}, {0, 2, 3, 7, 9, 8, 11, 14, 55}}},
                {2000, 500, 200, 100, 50, 25, 15, 10, 4, 2}, Progressive::No, BonusDraw::No),
        machine(SlotVariation::ZOZERU_RAZOZADA,
                {{{0, 1, 2, 4, 5, 6, 8, 37}, {0, 1, 2, 4, 5, 6, 8, 37}, {0, 1, 2, 4, 5, 6, 7, 36}}},
                {2000, 500, 100, 80, 60, 40, 30, 15, 10, 2}, Progressive::Yes, BonusDraw::No),
        machine(SlotVariation::BONUS,
                {{{0, 1, 1, 8, 10, 15, 20, 30, 15, 80},
                  {0, 1, 2, 8, 10, 15, 20, 30, 15, 80},
                  {0, 1, 1, 8, 10, 15, 20, 30, 15, 80}}},
                {2000, 1000, 250, 100, 50, 20, 10, 2}, Progressive::No, BonusDraw::Yes),
        machine(SlotVariation::ROZUR_IVIRA,
                {{{0, 2, 6, 8, 10, 12, 10, 13, 16, 50},
                  {0, 1, 5, 7, 9, 11, 9, 11, 16, 50},
                  {0, 2, 7, 6, 9, 12, 10, 13, 15, 50}}},
                {500, 300, 100, 50, 25, 20, 15, 8, 4, 2}, Progressive::Yes, BonusDraw::No),
    };
    return all;
}

}  // namespace

const SlotVariation* SlotVariation::find(int value)
{
    for (const SlotVariation& variation : machines()) {
        if (variation.value == value)
            return &variation;
    }
    return nullptr;
}

}  // namespace kelvary
