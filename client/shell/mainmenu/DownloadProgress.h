#pragma once

#include <cstdint>

namespace tabrina {

// How far the download of a package has come, kept as one number: 0 nothing (or only
// queued), 1 to 100 downloading, above 100 unpacking (percent plus 100).
class DownloadProgress {
public:
    enum class Stage { Waiting, Downloading, Unpacking };

    static constexpr std::int32_t kFull = 100;

    void clear() { value_ = 0; }
    // Percentages outside 0 to 100 are taken as the nearest end.
    void downloading(std::int32_t percent);
    void unpacking(std::int32_t percent);

    Stage stage() const;
    // The percentage of the current stage.
    std::int32_t percent() const;
    std::int32_t value() const { return value_; }

private:
    std::int32_t value_ = 0;
};

}  // namespace tabrina
