#pragma once

#include "gui/Component.h"
#include "platform/Point.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace zvt {

class Bitmap;

// Money as chips: at each of its table positions one stack built from an amount by the
// denominations, largest chips at the bottom. A total may be spread over several positions, one
// stack per denomination, each denomination kept where it stood so stacks do not jump.
class ChipStack : public Component {
public:
    static constexpr std::int32_t kDefaultThickness = 4;
    static constexpr std::int32_t kMissingCentValue = 100;
    static constexpr std::int32_t kDefaultMaxStackHeightShown = 90;

    // One chip on the table, centred at (x, y).
    struct PlacedChip {
        const Bitmap* picture = nullptr;
        std::int32_t x = 0;
        std::int32_t y = 0;
    };

    // The component keys and "ChipStack.*" below the prefix.
    explicit ChipStack(std::string_view prefix);
    ~ChipStack() override;

    // Ignored (with a nonfatal report) for a position out of range; an amount below 1 leaves the
    // position empty.
    void setAmount(std::int32_t position, std::int32_t amount);
    void setTotal(std::int32_t total);
    void clearPosition(std::int32_t position);
    void clearAll();
    std::int32_t getAmount(std::int32_t position) const;
    std::int32_t getTotal() const;
    Point getPositionLocation(std::int32_t position) const;
    std::int32_t getCenterIndex() const;

    std::int32_t getPositionCount() const { return static_cast<std::int32_t>(positions_.size()); }
    std::int32_t getDenominationCount() const { return static_cast<std::int32_t>(denominations_.size()); }
    // Of the denominations from the highest value down.
    std::int32_t getDenominationValue(std::int32_t index) const;
    // Chips of each denomination (highest first) at the position, shown or not.
    std::vector<std::int32_t> getChipCounts(std::int32_t position) const;
    // The chips drawn at the position, bottom first.
    const std::vector<PlacedChip>& getShownChips(std::int32_t position) const;

    void paint(Bitmap& bitmap) override;

private:
    struct Denomination {
        std::unique_ptr<Bitmap> picture;
        std::int32_t centValue = kMissingCentValue;
        std::int32_t thickness = 0;
    };
    struct TablePosition {
        std::int16_t x = 0;
        std::int16_t y = 0;
        std::vector<std::int32_t> counts;
        std::int32_t height = 0;
        std::int32_t amount = 0;
        std::vector<PlacedChip> chips;
    };
    // One denomination's share of a split amount.
    struct Share {
        std::int32_t denomination = 0;
        std::int32_t count = 0;
        std::int32_t value = 0;
    };

    void readDenominations(const std::string& prefix);
    void readPositions(const std::string& prefix);
    bool isPosition(std::int32_t position) const;
    // The amount in chips from the highest denomination; a remainder adds one smallest chip.
    std::vector<Share> split(std::int32_t amount) const;
    void placeShares(std::int32_t position, const std::vector<Share>& shares, std::int32_t amount);
    void placeChip(std::int32_t denomination, std::int32_t position);
    std::optional<std::int32_t> soleDenomination(std::int32_t position) const;

    std::vector<Denomination> denominations_;
    std::vector<TablePosition> positions_;
    float verticalDeviation_ = 0.0F;
    std::int32_t initPositionIndex_ = -1;
    std::int32_t maxStackHeightShown_ = kDefaultMaxStackHeightShown;
};

}  // namespace zvt
