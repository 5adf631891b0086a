#pragma once

#include "nog/NogCodebookTables.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace zvt {

class NogBitReader;

// One book of the built-in setup: its canonical prefix code and, for residue books, the vector
// each entry stands for.
class NogCodebook {
public:
    explicit NogCodebook(const nogbooks::BookSpec& spec);

    std::uint32_t entries() const { return static_cast<std::uint32_t>(lengths_.size()); }
    unsigned dimension() const { return spec_.dimension; }
    unsigned base() const { return spec_.base; }
    std::span<const std::int16_t> values() const { return spec_.values; }

    std::uint32_t decode(NogBitReader& reader) const;
    std::span<const float> vector(std::uint32_t entry) const;

    // The code word of an entry, its first bit being the highest of `codeWord`.
    unsigned codeLength(std::uint32_t entry) const { return lengths_[entry]; }
    std::uint32_t codeWord(std::uint32_t entry) const { return codes_[entry]; }

private:
    void assignCodes();

    nogbooks::BookSpec spec_;
    std::vector<std::uint8_t> lengths_;
    std::vector<std::uint32_t> codes_;
    unsigned longest_ = 0;
    std::array<std::uint32_t, nogbooks::kMaxCodeLength + 1> countOfLength_{};
    std::vector<std::uint32_t> entriesByCode_;
    std::vector<float> vectors_;
};

}  // namespace zvt
