/*
 * Splits amounts into chips of configured denominations and piles them up at table positions. The
 * constructor reads the denominations, highest value first, then the positions, and ends with
 * clearAll, which needs both to size the counts of each position. setAmount fills one position;
 * setTotal spreads a sum over a run of positions, one denomination each. Both use split to choose
 * the chips and placeShares to store them. Counts and amount cover the whole sum, while the list
 * of chips that paint draws stops at the maximum shown height.
 */
#include "cards/ChipStack.h"

#include "base/ConfigManager.h"
#include "base/Log.h"
#include "gui/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace zvt {

namespace {

constexpr const char* kSourceName = "zvt/src/ChipStack";

std::string indexed(const std::string& prefix, std::int32_t index, const char* suffix)
{
    return prefix + "(" + std::to_string(index) + ")." + suffix;
}

}  // namespace

ChipStack::ChipStack(std::string_view prefix) : Component(prefix)
{
    const std::string p(prefix);
    ConfigManager::getFloat(p, "ChipStack.verticalDeviation", verticalDeviation_);
    ConfigManager::getInt(p, "ChipStack.initPositionIndex", initPositionIndex_);
    ConfigManager::getInt(p, "ChipStack.maxStackHeightShown", maxStackHeightShown_);
    readDenominations(p + ".ChipStack.denominators");
    readPositions(p + ".ChipStack.tablePositions");
    clearAll();
}

ChipStack::~ChipStack() = default;

void ChipStack::readDenominations(const std::string& prefix)
{
    std::int32_t count = 0;
    ConfigManager::getInt(prefix, "elements", count);
    // split rounds up to the last denomination, so there has to be at least one; the fatal report
    // does not return.
    if (count < 1) {
        Log::reportFatal(ReportSource(kSourceName), "Zero chip stack denominator count.");
    }
    for (std::int32_t i = 0; i < count; ++i) {
        const std::string d = indexed(prefix, i, "denominator");
        Denomination denomination;
        if (ConfigManager::exists(d)) {
            denomination.picture = std::make_unique<Bitmap>(d);
            denomination.thickness = kDefaultThickness;
            ConfigManager::getInt(d, "thickness", denomination.thickness);
            // The value divides every amount, so only a positive one is taken.
            if (!ConfigManager::getInt(d, "centValue", denomination.centValue) || denomination.centValue < 1) {
                Log::reportNonfatal(ReportSource(kSourceName), "Chip stack denominator # %d has no positive centValue.",
                                    i);
                denomination.centValue = kMissingCentValue;
            }
        } else {
            Log::reportNonfatal(ReportSource(kSourceName), "No chip stack denominator # %d.", i);
        }
        // Inserting before the first smaller value keeps the list falling, which split depends on,
        // and leaves equal values in configuration order. An index into denominations_ is
        // therefore a rank, not the configured number: 100, 500, 25 are stored as 500, 100, 25.
        const auto place = std::find_if(denominations_.begin(), denominations_.end(), [&](const Denomination& other) {
            return other.centValue < denomination.centValue;
        });
        denominations_.insert(place, std::move(denomination));
    }
}

void ChipStack::readPositions(const std::string& prefix)
{
    std::int32_t count = 0;
    ConfigManager::getInt(prefix, "elements", count);
    // At least one position is required, as setTotal falls back to position 0 when its stacks do
    // not fit.
    if (count < 1) {
        Log::reportFatal(ReportSource(kSourceName), "Zero table positions.");
    }
    positions_.resize(static_cast<std::size_t>(count));
    for (std::int32_t j = 0; j < count; ++j) {
        const std::string t = indexed(prefix, j, "tablePosition");
        TablePosition& position = positions_[static_cast<std::size_t>(j)];
        ConfigManager::getShort(t, "x", position.x);
        ConfigManager::getShort(t, "y", position.y);
    }
}

bool ChipStack::isPosition(std::int32_t position) const { return position >= 0 && position < getPositionCount(); }

// An index out of range throws std::out_of_range here and in the next two getters, whereas
// getAmount answers 0 for a bad position.
std::int32_t ChipStack::getDenominationValue(std::int32_t index) const
{
    return denominations_.at(static_cast<std::size_t>(index)).centValue;
}

std::vector<std::int32_t> ChipStack::getChipCounts(std::int32_t position) const
{
    return positions_.at(static_cast<std::size_t>(position)).counts;
}

const std::vector<ChipStack::PlacedChip>& ChipStack::getShownChips(std::int32_t position) const
{
    return positions_.at(static_cast<std::size_t>(position)).chips;
}

// Has to run before placeShares, which indexes counts without a check and adds to the chips and
// height it finds. The position's coordinates stay.
void ChipStack::clearPosition(std::int32_t position)
{
    if (!isPosition(position)) {
        return;
    }
    TablePosition& table = positions_[static_cast<std::size_t>(position)];
    table.counts.assign(denominations_.size(), 0);
    table.chips.clear();
    table.height = 0;
    table.amount = 0;
    repaint();
}

void ChipStack::clearAll()
{
    for (std::int32_t position = 0; position < getPositionCount(); ++position) {
        clearPosition(position);
    }
}

// Takes as many chips of each value as fit, from the highest down, and covers a remainder with one
// extra chip of the lowest. With 500, 100 and 25, an amount of 640 gives one 500, one 100 and two
// 25s; the last share has the value 40, not 50, so the shares still add up to 640. Zero or a
// negative amount gives no shares.
std::vector<ChipStack::Share> ChipStack::split(std::int32_t amount) const
{
    std::vector<Share> shares;
    std::int32_t remaining = amount;
    const auto last = static_cast<std::int32_t>(denominations_.size()) - 1;
    for (std::int32_t d = 0; d <= last && remaining > 0; ++d) {
        const std::int32_t value = denominations_[static_cast<std::size_t>(d)].centValue;
        Share share{d, remaining / value, (remaining / value) * value};
        remaining %= value;
        if (d == last && remaining > 0) {
            ++share.count;
            share.value += remaining;
            remaining = 0;
        }
        if (share.count > 0) {
            shares.push_back(share);
        }
    }
    return shares;
}

void ChipStack::setAmount(std::int32_t position, std::int32_t amount)
{
    if (!isPosition(position)) {
        Log::reportNonfatal(ReportSource(kSourceName), "Chip stack position %d out of range.", position);
        return;
    }
    clearPosition(position);
    // A negative amount has no shares and is stored as 0, so it leaves the position empty.
    placeShares(position, split(amount), std::max(amount, 0));
    repaint();
}

// Expects a cleared position and leaves the repaint to the caller. The counts are set in full
// first, because placeChip leaves out chips above the shown height.
void ChipStack::placeShares(std::int32_t position, const std::vector<Share>& shares, std::int32_t amount)
{
    TablePosition& table = positions_[static_cast<std::size_t>(position)];
    for (const Share& share : shares) {
        table.counts[static_cast<std::size_t>(share.denomination)] = share.count;
    }
    for (const Share& share : shares) {
        for (std::int32_t chip = 0; chip < share.count; ++chip) {
            placeChip(share.denomination, position);
        }
    }
    table.amount = amount;
}

void ChipStack::placeChip(std::int32_t denomination, std::int32_t position)
{
    TablePosition& table = positions_[static_cast<std::size_t>(position)];
    // The height is tested before the chip is added, so the top chip may stick out: with a limit
    // of 20 and thickness 6, chips sit at 0, 6, 12 and 18, and the fifth is dropped at 24.
    if (table.height >= maxStackHeightShown_) {
        return;
    }
    const Denomination& chip = denominations_[static_cast<std::size_t>(denomination)];
    const Bitmap& picture = chip.picture ? *chip.picture : Bitmap::empty();
    // The stack leans sideways as it grows. Truncation goes towards zero, so a height of 12 shifts
    // by 3 at a deviation of 0.3 and by -3 at -0.3.
    const std::int32_t x = table.x + static_cast<std::int32_t>(std::trunc(static_cast<float>(table.height) * verticalDeviation_));
    const std::int32_t y = table.y - table.height;
    // The chip only points to its picture, which the denomination owns, so denominations_ must
    // keep its pictures while chips are shown.
    table.chips.push_back({&picture, x, y});
    table.height += chip.thickness;
    // x and y are the centre of the chip, hence the half sizes. The component only grows here, and
    // clearing a position does not shrink it again.
    setSize(std::max(getWidth(), x + picture.getWidth() / 2 + 1), std::max(getHeight(), y + picture.getHeight() / 2 + 1));
}

// Gives nullopt both for an empty position and for one with mixed denominations.
std::optional<std::int32_t> ChipStack::soleDenomination(std::int32_t position) const
{
    std::optional<std::int32_t> sole;
    const TablePosition& table = positions_[static_cast<std::size_t>(position)];
    for (std::size_t d = 0; d < table.counts.size(); ++d) {
        if (table.counts[d] > 0) {
            if (sole) {
                return std::nullopt;
            }
            sole = static_cast<std::int32_t>(d);
        }
    }
    return sole;
}

void ChipStack::setTotal(std::int32_t total)
{
    // An unchanged total returns early and so keeps the present layout, even one built with
    // setAmount.
    if (total < 0 || total == getTotal()) {
        return;
    }
    // Has to be collected before clearAll, which sets the counts to zero.
    std::vector<std::optional<std::int32_t>> remembered;
    for (std::int32_t position = 0; position < getPositionCount(); ++position) {
        remembered.push_back(soleDenomination(position));
    }
    clearAll();
    std::vector<Share> shares = split(total);
    const auto n = static_cast<std::int32_t>(shares.size());
    if (n > getPositionCount()) {
        Log::reportNonfatal(
            ReportSource(kSourceName),
            "Number of table positions not enough to place all chip stacks -> placing all chips in one stack");
        setAmount(0, total);
        return;
    }
    // Centres the run of n stacks and then shifts it to stay on the table. With 7 positions and 4
    // stacks, centre 3 gives start 1, while centre 6 would give 4 and is held at 3. The check
    // above keeps the upper bound from going negative.
    const std::int32_t start = std::min(std::max(0, getCenterIndex() - n / 2), getPositionCount() - n);
    std::vector<bool> placed(shares.size(), false);
    std::vector<bool> filled(static_cast<std::size_t>(n), false);
    // First pass: a position that held a single denomination gets it again, so that stack stays in
    // place. If two positions held the same one, the first takes it. Positions that held 100,
    // nothing and 25 keep 100 and 25 for shares 500, 100, 25, and the 500 goes between them.
    for (std::int32_t i = 0; i < n; ++i) {
        const std::optional<std::int32_t> kept = remembered[static_cast<std::size_t>(start + i)];
        const auto share = std::find_if(shares.begin(), shares.end(), [&](const Share& s) { return kept && s.denomination == *kept; });
        if (share != shares.end() && !placed[static_cast<std::size_t>(share - shares.begin())]) {
            placed[static_cast<std::size_t>(share - shares.begin())] = true;
            filled[static_cast<std::size_t>(i)] = true;
            placeShares(start + i, {*share}, share->value);
        }
    }
    // Second pass: the first pass marked one share for each position it filled, so as many shares
    // as positions are left and the search below finds one each time.
    for (std::int32_t i = 0; i < n; ++i) {
        if (filled[static_cast<std::size_t>(i)]) {
            continue;
        }
        // Shares run from the highest value down, so the first one left is the highest.
        const auto next = std::find(placed.begin(), placed.end(), false);
        const auto index = static_cast<std::size_t>(next - placed.begin());
        *next = true;
        placeShares(start + i, {shares[index]}, shares[index].value);
    }
    repaint();
}

std::int32_t ChipStack::getAmount(std::int32_t position) const
{
    return isPosition(position) ? positions_[static_cast<std::size_t>(position)].amount : 0;
}

std::int32_t ChipStack::getTotal() const
{
    // Summed in 64 bits and capped, since several positions together can exceed the 32-bit range.
    std::int64_t total = 0;
    for (const TablePosition& table : positions_) {
        total += table.amount;
    }
    return static_cast<std::int32_t>(std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));
}

Point ChipStack::getPositionLocation(std::int32_t position) const
{
    if (!isPosition(position)) {
        return {0, 0};
    }
    const TablePosition& table = positions_[static_cast<std::size_t>(position)];
    return {table.x, table.y};
}

// An initPositionIndex_ outside the table is replaced by the middle position, which is 3 of 7.
std::int32_t ChipStack::getCenterIndex() const
{
    return isPosition(initPositionIndex_) ? initPositionIndex_ : getPositionCount() / 2;
}

void ChipStack::paint(Bitmap& bitmap)
{
    // Positions are drawn from last to first, so a lower index covers a higher one where they
    // overlap; within a stack the chips go from the bottom up.
    for (auto table = positions_.rbegin(); table != positions_.rend(); ++table) {
        for (const PlacedChip& chip : table->chips) {
            bitmap.draw(*chip.picture, chip.x - chip.picture->getWidth() / 2, chip.y - chip.picture->getHeight() / 2);
        }
    }
}

}  // namespace zvt
