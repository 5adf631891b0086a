#pragma once

#include <cstdint>

namespace tabrina {

// How much one update (the base installation or one package, all its archives together) may
// bring in. Game data stays far below these; past them an archive is damage or malice, and the
// update is refused before anything is moved into place.
struct UpdateLimits {
    static constexpr std::uint64_t kMebibyte = 1024U * 1024U;

    // The largest file an archive may unpack to.
    std::uint64_t largestEntry = 64 * kMebibyte;
    std::uint32_t mostEntries = 10000;
    // Bounds the archives downloaded and, separately, the files unpacked from them.
    std::uint64_t mostBytes = 512 * kMebibyte;
};

}  // namespace tabrina
