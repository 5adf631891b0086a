/*
 * Serves reads from a byte span by advancing a position that never passes its end, so the
 * remaining size cannot wrap below zero.
 */
#include "nog/NogMemoryInput.h"

#include <algorithm>

namespace zvt {

NogMemoryInput::NogMemoryInput(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

std::size_t NogMemoryInput::read(std::span<std::uint8_t> buffer)
{
    const std::size_t count = std::min(buffer.size(), bytes_.size() - position_);
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(position_), count, buffer.begin());
    position_ += count;
    return count;
}

bool NogMemoryInput::seek(std::uint64_t offset)
{
    // The end itself is a valid target; the next read there returns 0.
    if (offset > bytes_.size())
        return false;
    position_ = static_cast<std::size_t>(offset);
    return true;
}

}  // namespace zvt
