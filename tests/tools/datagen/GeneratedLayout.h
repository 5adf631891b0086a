#pragma once

#include "base/ConfigStore.h"
#include "platform/PngImage.h"

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace datagen_test {

// The client's screen, the same for every table.
constexpr std::int32_t kScreenWidth = 640;
constexpr std::int32_t kScreenHeight = 480;

// A component's place on the screen.
struct Area {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    bool contains(std::int32_t px, std::int32_t py) const
    {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
    bool overlaps(const Area& other) const
    {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
    bool inside(const Area& other) const
    {
        return x >= other.x && y >= other.y && x + width <= other.x + other.width &&
               y + height <= other.y + other.height;
    }
    bool onScreen() const { return inside({0, 0, kScreenWidth, kScreenHeight}); }
};

std::ostream& operator<<(std::ostream& out, const Area& area);

// The whole set made into a fresh directory with `configurations` loaded as the client loads
// them; the directory goes with it. Keys are read below `prefix`, so a table's tests name them
// as its own configuration does; "" reads them whole.
class GeneratedLayout {
public:
    GeneratedLayout(const std::vector<std::string>& configurations, std::string prefix);
    ~GeneratedLayout();
    GeneratedLayout(const GeneratedLayout&) = delete;
    GeneratedLayout& operator=(const GeneratedLayout&) = delete;

    std::int32_t number(const std::string& key);
    // The key's VAL1 and VAL2.
    std::pair<std::int32_t, std::int32_t> pair(const std::string& key);
    std::string text(const std::string& key);
    Area boundsOf(const std::string& component);
    // The picture in the file that `key` names; an empty one when either is missing.
    zvt::platform::PngImage image(const std::string& key);
    // A Bitmap component's picture.
    zvt::platform::PngImage picture(const std::string& component);
    // A picture shows at its configured place in the size of its bitmap.
    Area pictureArea(const std::string& component);
    zvt::platform::PngImage frame(const std::string& animation, std::int32_t index);

private:
    std::filesystem::path directory_;
    std::string prefix_;
    zvt::ConfigStore store_;
};

}  // namespace datagen_test
