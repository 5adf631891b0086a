/*
 * Packs stage and percentage into one number and splits them again on reading.
 */
#include "mainmenu/DownloadProgress.h"

#include <algorithm>

namespace tabrina {

void DownloadProgress::downloading(std::int32_t percent)
{
    value_ = std::clamp(percent, 0, kFull);
}

void DownloadProgress::unpacking(std::int32_t percent)
{
    value_ = std::clamp(percent, 0, kFull) + kFull;
}

DownloadProgress::Stage DownloadProgress::stage() const
{
    if (value_ == 0)
        return Stage::Waiting;
    // Exactly 100 still reads as downloading; 130 is unpacking, and percent() gives 30.
    return value_ > kFull ? Stage::Unpacking : Stage::Downloading;
}

std::int32_t DownloadProgress::percent() const
{
    return value_ > kFull ? value_ - kFull : value_;
}

}  // namespace tabrina
