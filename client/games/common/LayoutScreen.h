#pragma once

#include "Gamebar.h"
#include "LayoutView.h"
#include "SlideSettings.h"
#include "SlidingChips.h"
#include "TableBars.h"
#include "TableWidgets.h"

#include "cards/PlacedChipStack.h"
#include "gui/EventListener.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zvt {
class Button;
class ChipStack;
class InvisibleButton;
class Sound;
}  // namespace zvt

namespace tabrina {

class LayoutRound;

// What the roulette and sic bo screens share: the Gamebar's chips and buttons in their bars
// (the Gamebar keeps the denominations and the choice), the clickable spots and the chips
// stacked on them, the win stack, the captions and the table sounds. Clicks go to the round;
// the concrete screen shows the outcome.
class LayoutScreen : public zvt::EventListener, public LayoutView {
public:
    struct Setup {
        std::int32_t spotCount = 0;
        ActionBarName action = ActionBarName::Spin;
        SlideSettings chipSlide;
    };

    LayoutScreen(zvt::ZContainer& table, std::string_view prefix, const Setup& setup);
    ~LayoutScreen() override;

    // The round must outlive the screen's clicks.
    void attach(LayoutRound& round) { round_ = &round; }

    std::int32_t chooseDefaultChip(std::int32_t minimum) override;
    void showStake(std::int32_t spot, std::int32_t stake) override;
    void openBetting(bool actionAllowed, bool lastBetOffered) override;
    void closeBetting() override;
    void showAction(bool shown) override { bars_.showAction(shown); }
    void showLastBet(bool shown) override { bars_.showLastBet(shown); }
    void clearResult(const std::vector<std::int32_t>& winningSpots, bool hadStake) override;
    void playSound(LayoutSound sound) override;
    void stopSounds() override;

    void onEvent(const zvt::Event& event) override;

    const Gamebar& gamebar() const { return *gamebar_; }
    const zvt::PlacedChipStack& spotChips(std::int32_t spot) const { return *spots_.at(index(spot)).chips; }
    const zvt::InvisibleButton& spotArea(std::int32_t spot) const { return *spots_.at(index(spot)).area; }

protected:
    const TableWidgets& widgets() const { return widgets_; }
    LayoutRound* round() const { return round_; }
    // The win stack shows the amount; 0 empties it.
    void showWin(std::int32_t amount);
    void showContinue(bool shown);
    // A sound below "<prefix>.<name>", kept by the screen.
    zvt::Sound& makeSound(const std::string& name);
    bool soundOn() const;

private:
    struct Spot {
        std::unique_ptr<zvt::InvisibleButton> area;
        std::unique_ptr<zvt::PlacedChipStack> chips;
    };
    struct ChipPicture {
        std::int32_t value = 0;
        std::string prefix;
    };

    static std::size_t index(std::int32_t spot) { return static_cast<std::size_t>(spot - 1); }
    void buildBars();
    void moveChipsToChipBar();
    void buildSpots(zvt::ZContainer& table, std::int32_t count);
    void buildCaptions();
    void readChipPictures();
    void chooseChip(std::size_t chip);
    bool onGamebarClick(const zvt::Event& event);
    bool onSpotClick(const zvt::Event& event);

    zvt::ZContainer& table_;
    TableWidgets widgets_;
    SlideSettings chipSlide_;
    std::unique_ptr<Gamebar> gamebar_;
    TableBars bars_;
    std::vector<Spot> spots_;
    std::vector<ChipPicture> chipPictures_;  // highest value first
    std::unique_ptr<zvt::ChipStack> winStack_;
    std::vector<std::unique_ptr<zvt::Button>> captions_;
    std::vector<std::unique_ptr<zvt::Sound>> sounds_;
    zvt::Sound* placeBetsSound_ = nullptr;
    zvt::Sound* chipSound_ = nullptr;
    SlidingChips sliding_;
    LayoutRound* round_ = nullptr;
};

}  // namespace tabrina
