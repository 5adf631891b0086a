#pragma once

#include "nog/NogResidue.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace zvt {

class NogBitWriter;

// Codes a quantized residue vector the way NogResidue reads it, giving each partition the class
// that costs the fewest bits.
class NogResidueEncoder {
public:
    // Largest magnitude the loudest class carries in both directions.
    static constexpr int kLargestValue = 161;

    explicit NogResidueEncoder(const NogResidue& residue);

    // `values` is the whole residue vector; values past the coded range must be 0.
    void write(NogBitWriter& writer, std::span<const int> values) const;

private:
    static constexpr std::size_t kMaxVectors = 32;
    using PassEntries = std::array<std::uint32_t, kMaxVectors>;
    struct Choice {
        unsigned partitionClass = 0;
        std::array<PassEntries, nogformat::kResiduePasses> entries{};
    };

    // The bits a partition costs in a class; false when the class cannot carry its values.
    bool plan(unsigned partitionClass, std::span<const int> values, Choice& choice, unsigned& bits) const;
    Choice choose(std::span<const int> values) const;
    std::size_t slot(unsigned partitionClass, unsigned pass) const;

    const NogResidue& residue_;
    // Per class and pass: the digit whose value is nearest to each value (offset by kTableOffset),
    // and the largest magnitude a class reaches.
    std::vector<std::vector<std::uint8_t>> nearest_;
    std::vector<int> reach_;
};

}  // namespace zvt
