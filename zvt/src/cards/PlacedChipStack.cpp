/*
 * Places chip pictures on one bet spot, using a single layer counter for both the screen position
 * and the table layer of the next chip. The stack owns the pictures while the table only holds
 * them as children, so deleting a picture also removes it from view. Emptying the stack in either
 * way returns the counter to the first layer.
 */
#include "cards/PlacedChipStack.h"

#include "base/ConfigManager.h"
#include "gui/ZContainer.h"

#include <algorithm>
#include <limits>
#include <string>

namespace zvt {

namespace {

std::int32_t readInt(const std::string& prefix, std::string_view key)
{
    std::int32_t value = 0;
    ConfigManager::getInt(prefix, key, value);
    return value;
}

// Limits a 64-bit place to the 32-bit range instead of letting the conversion wrap.
std::int32_t clampedPlace(std::int64_t value)
{
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

PlacedChipStack::Placement PlacedChipStack::read(std::string_view prefix, std::int32_t spot)
{
    const std::string own(prefix);
    const std::string location = "InitialPlacedChipsLocation.T" + std::to_string(spot);
    const std::string layers = "TableAllocatedSequence.T" + std::to_string(spot);
    Placement placement;
    placement.first = {readInt(own, location + ".VAL1"), readInt(own, location + ".VAL2")};
    placement.step = {readInt(own, "PlacedChipStack.CHIPXPXL2SKIP"), readInt(own, "PlacedChipStack.CHIPYPXL2SKIP")};
    placement.firstLayer = readInt(own, layers + ".VAL1");
    placement.lastLayer = readInt(own, layers + ".VAL2");
    return placement;
}

PlacedChipStack::PlacedChipStack(ZContainer& table, const Placement& placement)
    : table_(table), placement_(placement), counter_(placement.firstLayer)
{
}

PlacedChipStack::~PlacedChipStack() = default;

void PlacedChipStack::add(std::string_view picturePrefix)
{
    // Held as 64-bit so that a far layer or a wide step cannot overflow the place.
    const std::int64_t k = static_cast<std::int64_t>(counter_) - placement_.firstLayer;
    // With the first chip at y 200, a step of 4 and layers 10 to 12, the chips lie at 200, 196 and
    // 192; a fourth stays at 192 on layer 12.
    const auto x = clampedPlace(placement_.first.x - k * placement_.step.x);
    const auto y = clampedPlace(placement_.first.y - k * placement_.step.y);
    auto picture = std::make_unique<Picture>(picturePrefix);
    picture->setLocation(x, y);
    table_.addChild(*picture, counter_);
    chips_.push_back({std::move(picture), 0});
    // If the last layer is not above the first, the counter never moves and all chips share the
    // bottom place.
    if (counter_ < placement_.lastLayer) {
        ++counter_;
    }
}

void PlacedChipStack::setValue(std::int32_t value)
{
    // Only chips present now get the value; one added later starts at 0 again.
    for (Chip& chip : chips_) {
        chip.value = value;
    }
}

void PlacedChipStack::clear()
{
    // A picture takes itself off the table as it goes.
    chips_.clear();
    counter_ = placement_.firstLayer;
}

std::vector<PlacedChipStack::Chip> PlacedChipStack::takeChips()
{
    std::vector<Chip> taken = std::move(chips_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly. The caller now
    // owns the pictures, and dropping them takes them off the table.
    chips_.clear();
    counter_ = placement_.firstLayer;
    return taken;
}

}  // namespace zvt
