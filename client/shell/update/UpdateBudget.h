#pragma once

#include "update/UpdateLimits.h"

#include <cstdint>
#include <string>

namespace tabrina {

// What one update has brought in so far, against its limits. Each admit counts what it is
// given and answers with an empty text while the update stays within bounds, otherwise with
// the reason for the log.
class UpdateBudget {
public:
    explicit UpdateBudget(const UpdateLimits& limits) : limits_(limits) {}

    std::string admitArchive(std::uint64_t size);
    std::string admitEntry(std::uint64_t size);

private:
    const UpdateLimits limits_;
    std::uint64_t downloaded_ = 0;
    std::uint64_t unpacked_ = 0;
    std::uint32_t entries_ = 0;
};

}  // namespace tabrina
