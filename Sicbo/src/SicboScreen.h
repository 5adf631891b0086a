#pragma once

#include "LayoutScreen.h"
#include "SicboGame.h"

#include <array>
#include <memory>

namespace zvt {
class Animation;
class Picture;
}  // namespace zvt

namespace sicbo {

// The sic bo screen: the layout of the common layout tables, the dealer who lifts and shakes
// the shaker, and the close-up of the opened shaker with the three dice thrown.
class SicboScreen : public tabrina::LayoutScreen {
public:
    static constexpr std::size_t kDiceFaces = SicboGame::kDice * SicboGame::kFaces;

    SicboScreen(zvt::ZContainer& table, std::string_view prefix);
    ~SicboScreen() override;

    void showOutcome(const std::vector<std::int32_t>& outcome) override;
    void showResult(const std::vector<std::int32_t>& outcome, std::int32_t win, bool celebrate) override;
    void clearResult(const std::vector<std::int32_t>& winningSpots, bool hadStake) override;

    void onEvent(const zvt::Event& event) override;
    // The shaker opened on the throw: the close-up with the three dice and their sum.
    void revealThrow(const std::vector<std::int32_t>& dice);

    // The picture of a die (0 to 2) showing a face (1 to 6).
    const zvt::Picture& die(std::int32_t die, std::int32_t face) const { return *dice_.at(diceIndex(die, face)); }
    const zvt::Picture& closeUp() const { return *closeUp_; }

private:
    static std::size_t diceIndex(std::int32_t die, std::int32_t face)
    {
        return static_cast<std::size_t>(die * SicboGame::kFaces + face - 1);
    }
    void onShaker(const zvt::Event& event);
    void showCloseUp(bool shown);

    std::unique_ptr<zvt::Picture> dealer_;
    std::unique_ptr<zvt::Animation> dealerAnimation_;
    std::unique_ptr<zvt::Animation> shaker_;
    std::unique_ptr<zvt::Picture> closeUp_;
    std::unique_ptr<zvt::Button> closeUpText_;
    std::string closeUpCaption_;
    std::array<std::unique_ptr<zvt::Picture>, kDiceFaces> dice_;
    zvt::Sound& shakerSound_;
    zvt::Sound& playerWinsSound_;
    std::vector<std::int32_t> outcome_;
};

}  // namespace sicbo
