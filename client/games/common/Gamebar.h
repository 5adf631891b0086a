#pragma once

#include "gui/Button.h"
#include "gui/ZContainer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabrina {

// The strip at the foot of a layout table (roulette, sic bo): the chips the player may bet
// with, the table's main action button (spin, shake) and the last-bet button. Built from the
// table's prefix, it stands at "GamebarStuff.GAMEBARYLOC.Y1" across the screen; the table adds
// it at layer() and tells its chips and buttons apart by their user-defined ids.
class Gamebar : public zvt::ZContainer {
public:
    static constexpr std::size_t kMaxChips = 5;
    static constexpr std::size_t kGateCount = 3;
    static constexpr std::size_t kMaxRegionPoints = 7;
    static constexpr std::size_t kMaxPrefixLength = 47;

    // One entry of "GamebarStuff.denoms".
    struct Denomination {
        std::int32_t value = 0;      // cents
        bool offered = false;        // only the first kMaxChips entries can be
        std::int32_t clickableId = 0;
    };

    // The main button is built from "<prefix>.Gamebarskinbtnmidoff" and added at the layer and
    // with the id the table gives; the last-bet button from "<prefix>.Gamebarlastbetbutton";
    // each offered chip is a button from "<prefix>.GamebarStuff.denoms(i).denom". The prefix
    // is cut to kMaxPrefixLength characters.
    Gamebar(std::int32_t mainButtonLayer, std::int32_t mainButtonId, std::string_view prefix);
    ~Gamebar() override;

    const std::string& prefix() const { return prefix_; }
    std::int32_t layer() const { return layer_; }
    // "GamebarStuff.GAMEBARYLOC.Y1" to ".Y4" for n = 1 to 4; 0 for any other n.
    std::int32_t yPosition(std::size_t n) const;

    const std::vector<Denomination>& denominations() const { return denominations_; }
    std::int32_t clickableId(std::size_t chip) const { return denominations_.at(chip).clickableId; }
    std::int32_t chipValue(std::size_t chip) const { return denominations_.at(chip).value; }
    bool isOffered(std::size_t chip) const { return denominations_.at(chip).offered; }
    // The last offered denomination; none when nothing is offered.
    std::optional<std::size_t> defaultChip() const { return defaultChip_; }
    // The offered denomination a click on the component with this id chooses: ids from the
    // first clickable id up to the default chip's, searched from the last denomination.
    std::optional<std::size_t> chipForClick(std::int32_t componentId) const;
    // The first offered denomination worth at least the table minimum; none when none is.
    std::optional<std::size_t> chipForMinimum(std::int32_t minimum) const;
    // For a chip index below kMaxChips the main button shows; other indices are ignored.
    void selectChip(std::size_t chip);
    std::optional<std::size_t> selectedChip() const { return selected_; }

    // Three conditions a table may lift and restore; its chips and spots take clicks only while
    // all hold. All hold once the bar is built.
    bool gate(std::size_t index) const { return gates_.at(index); }
    void setGate(std::size_t index, bool open) { gates_.at(index) = open; }
    bool acceptsClicks() const;

    zvt::Button& mainButton() { return *mainButton_; }
    zvt::Button& lastBetButton() { return *lastBetButton_; }
    // The offered chips' buttons, by denomination; none for one not offered.
    zvt::Button* chipButton(std::size_t chip) const { return chipButtons_.at(chip).get(); }

private:
    // The key below "<prefix>.GamebarStuff"; 0 when absent.
    std::int32_t readInt(std::string_view key) const;
    void readDenominations();
    void buildChips();
    void placeButton(zvt::Button& button, std::int32_t layer, std::int32_t id, std::string_view regionName);

    std::string prefix_;
    std::int32_t layer_ = 0;
    std::array<std::int32_t, 4> yPositions_{};
    std::vector<Denomination> denominations_;
    std::optional<std::size_t> defaultChip_;
    std::optional<std::size_t> selected_;
    std::array<bool, kGateCount> gates_{true, true, true};
    std::unique_ptr<zvt::Button> mainButton_;
    std::unique_ptr<zvt::Button> lastBetButton_;
    std::vector<std::unique_ptr<zvt::Button>> chipButtons_;
};

}  // namespace tabrina
