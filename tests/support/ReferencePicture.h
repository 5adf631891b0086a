#pragma once

#include "platform/PngImage.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// An area left out of a comparison: something that moves by itself (a bobbing pointer).
struct ScreenMask {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool covers(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

// A screen's rest state kept as a PNG in the repository and compared with what the client shows.
// Running with UPDATE_REFERENCES=1 in the environment makes what is shown the new reference (a
// deliberate change of look); otherwise a mismatch leaves "<name>.actual.png" and
// "<name>.diff.png" (differing pixels in red over a dimmed copy) in the output directory.
class ReferencePicture {
public:
    // A pixel differs when one of its channels is further off than this (anti-aliased edges).
    static constexpr int kChannelTolerance = 32;
    // How many of the compared pixels may differ: one in a thousand.
    static constexpr double kDifferingShare = 0.001;
    static constexpr const char* kUpdateVariable = "UPDATE_REFERENCES";

    ReferencePicture(std::filesystem::path references, std::filesystem::path output);

    // Empty when `shown` matches the reference `name`, else what went wrong.
    std::string check(const zvt::platform::PngImage& shown, const std::string& name,
                      const std::vector<ScreenMask>& masks = {}) const;

    // Pixels outside the masks that differ beyond the tolerance; images of other sizes differ
    // everywhere. With `marked`, it becomes the difference picture.
    static std::size_t differingPixels(const zvt::platform::PngImage& a, const zvt::platform::PngImage& b,
                                       const std::vector<ScreenMask>& masks,
                                       zvt::platform::PngImage* marked = nullptr);

    static bool save(const zvt::platform::PngImage& image, const std::filesystem::path& path);
    static std::optional<zvt::platform::PngImage> load(const std::filesystem::path& path);

private:
    std::filesystem::path references_;
    std::filesystem::path output_;
};

}  // namespace testing_support
