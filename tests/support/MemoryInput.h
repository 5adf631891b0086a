#pragma once

#include "InputStream.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace testing_support {

// A whole frame already in memory, read through the library's own frame reader.
class MemoryInput : public mms::InputStream {
public:
    explicit MemoryInput(const std::vector<unsigned char>& bytes) : bytes_(bytes) {}
    std::size_t read(std::uint8_t* buffer, std::size_t size) override
    {
        const std::size_t count = std::min(size, bytes_.size() - at_);
        std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(at_), count, buffer);
        at_ += count;
        return count;
    }

private:
    const std::vector<unsigned char>& bytes_;
    std::size_t at_ = 0;
};

}  // namespace testing_support
