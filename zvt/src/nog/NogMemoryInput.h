#pragma once

#include "nog/NogInput.h"

namespace zvt {

// A NOG file held in memory (not copied: the bytes must outlive the input), starting at offset 0.
class NogMemoryInput : public NogInput {
public:
    explicit NogMemoryInput(std::span<const std::uint8_t> bytes);

    std::size_t read(std::span<std::uint8_t> buffer) override;
    bool seek(std::uint64_t offset) override;

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

}  // namespace zvt
