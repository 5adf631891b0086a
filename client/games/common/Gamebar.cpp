/*
 * Builds a table's betting strip from configuration and answers which chip a click or a table
 * minimum stands for. The constructor does all the reading: first the vertical positions, then the
 * denominations, then the chip buttons made from them, and last the two action buttons. The
 * denominations and the chip buttons are parallel lists, so one chip index works for both. The
 * later lookups use only what was read at construction.
 */
#include "Gamebar.h"

#include "base/ConfigManager.h"
#include "platform/Point.h"
#include "platform/Rect.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tabrina {

namespace {

constexpr std::string_view kStuff = "GamebarStuff.";
constexpr std::size_t kYPositions = 4;
constexpr std::size_t kButtonRow = 4;
constexpr std::size_t kMinimumRegionPoints = 3;

// Places come from configuration: worked out in 64 bits and held inside the 32-bit range.
std::int32_t clamped(std::int64_t place)
{
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(place, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// The base class is built before prefix_ exists, so the prefix is cut once for each of them.
Gamebar::Gamebar(std::int32_t mainButtonLayer, std::int32_t mainButtonId, std::string_view prefix)
    : zvt::ZContainer(std::string(prefix.substr(0, kMaxPrefixLength)) + ".Gamebar"),
      prefix_(prefix.substr(0, kMaxPrefixLength))
{
    layer_ = readInt("GAMEBARSEQ");
    setUserDefinedId(readInt("GAMEBARID"));
    // These are read before anything is placed, because the bar and both action buttons take their
    // height from yPosition.
    for (std::size_t n = 1; n <= kYPositions; ++n) {
        yPositions_[n - 1] = readInt("GAMEBARYLOC.Y" + std::to_string(n));
    }
    // A bar with no width or no height gets the screen's width and the height left below Y1; a Y1
    // beyond the bottom gives height 0, never a negative one.
    if (getWidth() == 0 || getHeight() == 0) {
        setSize(kScreenWidth, std::max(clamped(std::int64_t{kScreenHeight} - yPosition(1)), 0));
    }
    setLocation(getX(), yPosition(1));
    readDenominations();
    buildChips();
    mainButton_ = std::make_unique<zvt::Button>(prefix_ + ".Gamebarskinbtnmidoff");
    // Only x is settled here; placeButton keeps it and replaces y.
    mainButton_->setLocation(readInt("GAMEBARMIDXOFFSET"), mainButton_->getY());
    placeButton(*mainButton_, mainButtonLayer, mainButtonId, "Gamebarskinbtnmidoff");
    lastBetButton_ = std::make_unique<zvt::Button>(prefix_ + ".Gamebarlastbetbutton");
    placeButton(*lastBetButton_, readInt("LASTBETBUTTONSEQ.VAL"), readInt("LASTBETBUTTONID.VAL"), "Gamebarlastbetbutton");
}

Gamebar::~Gamebar() = default;

std::int32_t Gamebar::readInt(std::string_view key) const
{
    std::int32_t value = 0;
    zvt::ConfigManager::getInt(prefix_, std::string(kStuff) + std::string(key), value);
    return value;
}

std::int32_t Gamebar::yPosition(std::size_t n) const { return n >= 1 && n <= kYPositions ? yPositions_[n - 1] : 0; }

void Gamebar::readDenominations()
{
    // A negative element count is treated as an empty list.
    const std::int32_t count = std::max(readInt("denoms.elements"), 0);
    for (std::int32_t i = 0; i < count; ++i) {
        const std::string entry = "denoms(" + std::to_string(i) + ").denom.";
        Denomination denomination;
        denomination.value = readInt(entry + "VAL1");
        const auto index = static_cast<std::size_t>(i);
        // Entries past the fifth keep offered false and id 0, but they still join the list with
        // their value, so list indices match the configuration's.
        if (index < kMaxChips) {
            denomination.offered = readInt(entry + "VAL2") == 1;
            denomination.clickableId = readInt("CLICKABLECHIPID.ID" + std::to_string(i + 1));
        }
        if (denomination.offered) {
            // Each later offered entry overwrites this: with entries 0, 1 and 3 offered it ends as
            // 3.
            defaultChip_ = index;
        }
        denominations_.push_back(denomination);
    }
}

void Gamebar::buildChips()
{
    const std::int32_t layer = readInt("CLICKABLECHIPSEQ");
    const std::int32_t startX = readInt("CLICKABLECHIPSTARTINGX");
    const std::int32_t stepX = readInt("CLICKABLECHIPXOFFSET");
    const std::int32_t y = readInt("CLICKABLECHIPYOFFSET");
    for (std::size_t i = 0; i < denominations_.size(); ++i) {
        if (!denominations_[i].offered) {
            // The empty slot keeps chipButtons_ in step with denominations_.
            chipButtons_.push_back(nullptr);
            continue;
        }
        auto chip = std::make_unique<zvt::Button>(prefix_ + ".GamebarStuff.denoms(" + std::to_string(i) + ").denom");
        // The place follows the index, so an entry not offered leaves a gap: with start 100 and
        // step 40, chip 2 stands at 180 even when chip 1 is missing.
        chip->setLocation(clamped(startX + static_cast<std::int64_t>(i) * stepX), y);
        chip->setUserDefinedId(denominations_[i].clickableId);
        addChild(*chip, layer);
        // Moving the pointer does not move the button, so the reference given to addChild stays
        // valid.
        chipButtons_.push_back(std::move(chip));
    }
}

void Gamebar::placeButton(zvt::Button& button, std::int32_t layer, std::int32_t id, std::string_view regionName)
{
    // The bar itself stands at Y1, so the button's y is the distance from there: Y1 of 400 and Y4
    // of 430 give 30.
    button.setLocation(button.getX(), clamped(std::int64_t{yPosition(kButtonRow)} - yPosition(1)));
    button.setUserDefinedId(id);
    button.setShowing(false);
    const std::string region = std::string(regionName) + ".Component.polygonRegionpoint.";
    std::int32_t count = 0;
    zvt::ConfigManager::getInt(prefix_, region + "numpoint", count);
    const auto points = static_cast<std::size_t>(std::clamp<std::int32_t>(count, 0, kMaxRegionPoints));
    // Fewer than three corners enclose no area, so the button then keeps the region it already
    // has.
    if (points >= kMinimumRegionPoints) {
        std::vector<zvt::Point> corners;
        for (std::size_t n = 1; n <= points; ++n) {
            std::int32_t x = 0;
            std::int32_t y = 0;
            zvt::ConfigManager::getInt(prefix_, region + "x" + std::to_string(n), x);
            zvt::ConfigManager::getInt(prefix_, region + "y" + std::to_string(n), y);
            // Corners are configured relative to the button and shifted by its location, which
            // therefore has to be set first.
            corners.push_back({zvt::saturatingAdd(x, button.getX()), zvt::saturatingAdd(y, button.getY())});
        }
        button.setRegion(corners, zvt::RegionBounds::KeepBounds);
    }
    addChild(button, layer);
}

std::optional<std::size_t> Gamebar::chipForClick(std::int32_t componentId) const
{
    if (!defaultChip_ || denominations_.empty() || componentId < denominations_.front().clickableId ||
        componentId > denominations_[*defaultChip_].clickableId) {
        return std::nullopt;
    }
    // The test comes before the decrement, so index 0 is still visited and the unsigned index
    // never wraps inside the loop. When two offered chips share an id, the later one is found.
    for (std::size_t i = denominations_.size(); i-- > 0;) {
        if (denominations_[i].offered && denominations_[i].clickableId == componentId) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> Gamebar::chipForMinimum(std::int32_t minimum) const
{
    // The search follows list order: values 100, 500 and 2500 with a minimum of 300 give index 1.
    for (std::size_t i = 0; i < denominations_.size(); ++i) {
        if (denominations_[i].offered && denominations_[i].value >= minimum) {
            return i;
        }
    }
    return std::nullopt;
}

void Gamebar::selectChip(std::size_t chip)
{
    if (chip >= kMaxChips) {
        return;
    }
    selected_ = chip;
    mainButton_->setShowing(true);
}

bool Gamebar::acceptsClicks() const { return std::all_of(gates_.begin(), gates_.end(), [](bool open) { return open; }); }

}  // namespace tabrina
