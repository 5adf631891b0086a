/*
 * Generates a complete data set in a temporary directory, loads chosen configurations into the
 * client's store and answers layout questions from it. The constructor does the slow work once;
 * after that number and text do the lookups, and the areas, pairs and pictures are put together
 * from those two. A missing key is recorded as a test failure and yields zero or an empty text, so
 * one run can report several. The destructor removes the directory.
 */
#include "GeneratedLayout.h"

#include "DataSet.h"
#include "platform/PngReader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace datagen_test {

namespace fs = std::filesystem;
using zvt::platform::PngImage;

namespace {

fs::path freshDirectory()
{
    std::string pattern = (fs::temp_directory_path() / "datagen-layout-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    return pattern;
}

}  // namespace

// Makes failure messages readable: an area 32 wide and 16 high at x 10, y 20 prints as "32x16 at
// 10,20".
std::ostream& operator<<(std::ostream& out, const Area& area)
{
    return out << area.width << "x" << area.height << " at " << area.x << "," << area.y;
}

GeneratedLayout::GeneratedLayout(const std::vector<std::string>& configurations, std::string prefix)
    : directory_(freshDirectory()), prefix_(std::move(prefix))
{
    datagen::DataSet(directory_).generate();
    // The configurations name their includes and files relative to the set's root.
    const fs::path previous = fs::current_path();
    fs::current_path(directory_);
    for (const std::string& name : configurations) {
        store_.load(name);
    }
    // Later calls do not need the set as working directory: image puts directory_ in front of each
    // file name.
    fs::current_path(previous);
}

GeneratedLayout::~GeneratedLayout()
{
    // With an error code a failing removal cannot throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(directory_, ignored);
}

// The prefix goes in front of every key, so tests can name keys relative to one part of the
// configuration.
std::int32_t GeneratedLayout::number(const std::string& key)
{
    std::int32_t value = 0;
    EXPECT_TRUE(store_.getInt(prefix_ + key, "", value)) << prefix_ + key;
    return value;
}

std::pair<std::int32_t, std::int32_t> GeneratedLayout::pair(const std::string& key)
{
    return {number(key + ".VAL1"), number(key + ".VAL2")};
}

std::string GeneratedLayout::text(const std::string& key)
{
    const char* value = nullptr;
    EXPECT_TRUE(store_.lookup(prefix_ + key, "", &value)) << prefix_ + key;
    return value == nullptr ? "" : value;
}

// Reads four separate keys, for example "BlackJack.labels.dealerPoints.Component.x" for the left
// edge.
Area GeneratedLayout::boundsOf(const std::string& component)
{
    const std::string c = component + ".Component.";
    return {number(c + "x"), number(c + "y"), number(c + "width"), number(c + "height")};
}

PngImage GeneratedLayout::image(const std::string& key)
{
    const std::string file = text(key);
    std::ifstream in(directory_ / file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Bytes that do not decode give a default PngImage instead of an exception.
    return zvt::platform::PngReader::read(bytes).value_or(PngImage{});
}

PngImage GeneratedLayout::picture(const std::string& component) { return image(component + ".Bitmap.file"); }

// Position from the configuration but size from the bitmap itself, unlike boundsOf, which takes
// all four numbers from keys.
Area GeneratedLayout::pictureArea(const std::string& component)
{
    const PngImage bitmap = picture(component);
    const std::string c = component + ".Component.";
    return {number(c + "x"), number(c + "y"), bitmap.width, bitmap.height};
}

// Index 2 of animation "A" reads the key "A.Animation.FrameBitmaps(2).Bitmap.file".
PngImage GeneratedLayout::frame(const std::string& animation, std::int32_t index)
{
    return image(animation + ".Animation.FrameBitmaps(" + std::to_string(index) + ").Bitmap.file");
}

}  // namespace datagen_test
