#pragma once

#include "gui/ButtonBar.h"
#include "gui/EventSource.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace zvt {

class Animation;
class ToggleGroup;

// The chip selector of the tables: a button bar of animated coins, one per chip value, of
// which exactly one is selected. Choosing a coin broadcasts COINBAR_SELECTION on
// selectionEvents() with a = the value and the bar as source.
class CoinBar : public ButtonBar {
public:
    static constexpr std::int32_t kDefaultValueStep = 100;

    // The button bar keys and "CoinBar.Coins(i).Coin", "CoinBar.CommonForCoins" below the prefix.
    CoinBar(std::string_view prefix, Orientation orientation);
    ~CoinBar() override;

    void select(std::int32_t value);
    std::int32_t getSelectedValue() const { return selected_; }
    std::int32_t getCoinCount() const { return static_cast<std::int32_t>(coins_.size()); }
    // -1 out of range.
    std::int32_t getCoinValue(std::int32_t index) const;
    Animation& coin(std::int32_t index) { return *coins_.at(static_cast<std::size_t>(index)).animation; }
    void enableCoins();
    void disableCoins();
    void showBar() { show(true); }
    void hideBar() { show(false); }
    EventSource& selectionEvents() { return selectionEvents_; }

    void onEvent(const Event& event) override;

private:
    struct Coin {
        std::int32_t value = 0;
        std::unique_ptr<Animation> animation;
    };

    Coin* coinOfValue(std::int32_t value);
    Coin* coinOfSource(const Component* source);
    void deselect(std::int32_t value);
    void coinClicked(Coin& coin);

    std::vector<Coin> coins_;
    std::unique_ptr<ToggleGroup> group_;
    std::int32_t selected_ = 0;
    EventSource selectionEvents_;
};

}  // namespace zvt
