#pragma once

#include <cstdint>
#include <vector>

namespace kelvary {

// The machine's hand evaluation: the result id (VPResult) of a final hand in a variation. Each
// test that holds replaces the result so far, so the last one that holds decides.
class VPHandEvaluator {
public:
    // 0 for a variation outside Jacks or Better, Deuces Wild and Jokers Wild.
    static int evaluate(int variation, const std::vector<std::uint8_t>& hand);

private:
    static int jacksOrBetter(const std::vector<std::uint8_t>& hand);
    static int jokersWild(const std::vector<std::uint8_t>& hand);
    static int deucesWild(const std::vector<std::uint8_t>& hand);
};

}  // namespace kelvary
