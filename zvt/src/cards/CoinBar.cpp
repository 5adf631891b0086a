/*
 * Builds a row of coin animations from configuration and keeps one value as the current selection.
 * Clicks reach onEvent through the toggle group, while each coin reports its own animation events
 * directly; both are matched back to a coin by the address of its animation. A click and a call to
 * select both store the value and play the old coin back, but only a click broadcasts, so code
 * that calls select gets no event.
 */
#include "cards/CoinBar.h"

#include "base/ConfigManager.h"
#include "cards/ToggleGroup.h"
#include "gui/Animation.h"

#include <string>

namespace zvt {

CoinBar::CoinBar(std::string_view prefix, Orientation orientation) : ButtonBar(prefix, orientation)
{
    const std::string p(prefix);
    std::int32_t count = 0;
    ConfigManager::getInt(p + ".CoinBar.Coins", "elements", count);
    // Without coins group_ stays null. select is still harmless then, because it touches the group
    // only after finding a coin.
    if (count < 1) {
        return;
    }
    group_ = std::make_unique<ToggleGroup>();
    group_->clickEvents().addListener(*this);
    const std::string common = p + ".CoinBar.CommonForCoins";
    std::int32_t distance = 0;
    ConfigManager::getInt(common, "distanceBetweenCoins", distance);
    const bool hasRegion = ConfigManager::exists(common + ".polygonRegion");
    std::int32_t selection = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::string c = p + ".CoinBar.Coins(" + std::to_string(i) + ").Coin";
        // The value is a fallback for a coin without "centValue": three such coins are worth 100,
        // 200 and 300.
        Coin coin{.value = (i + 1) * kDefaultValueStep, .animation = std::make_unique<Animation>(c)};
        ConfigManager::getInt(c, "centValue", coin.value);
        coin.animation->setEnabled(true);
        bool selected = false;
        // The first coin is the default selection, and its own "selected" key is not read. Among
        // later coins marked as selected, the last one wins.
        if (i == 0 || (ConfigManager::getBool(c, "selected", selected) && selected)) {
            selection = coin.value;
        }
        group_->add(*coin.animation);
        buttons().addChild(*coin.animation);
        if (i + 1 < count && distance >= 1) {
            buttons().addSpacer(0, distance);
        }
        coin.animation->animationEvents().addListener(*this);
        // Moving the coin moves only the owning pointer. The animation keeps its address, so the
        // group and the button container still refer to the right object.
        coins_.push_back(std::move(coin));
    }
    // Each coin's hit area follows the coin to where the bar's layout puts it.
    buttons().layout(0);
    if (hasRegion) {
        for (Coin& coin : coins_) {
            coin.animation->loadOffsetRegion(common);
        }
    }
    select(selection);
}

CoinBar::~CoinBar() = default;

std::int32_t CoinBar::getCoinValue(std::int32_t index) const
{
    return index >= 0 && index < getCoinCount() ? coins_[static_cast<std::size_t>(index)].value : -1;
}

CoinBar::Coin* CoinBar::coinOfValue(std::int32_t value)
{
    for (Coin& coin : coins_) {
        if (coin.value == value) {
            return &coin;
        }
    }
    return nullptr;
}

CoinBar::Coin* CoinBar::coinOfSource(const Component* source)
{
    for (Coin& coin : coins_) {
        if (coin.animation.get() == source) {
            return &coin;
        }
    }
    return nullptr;
}

void CoinBar::enableCoins()
{
    for (Coin& coin : coins_) {
        coin.animation->setEnabled(true);
    }
}

void CoinBar::disableCoins()
{
    for (Coin& coin : coins_) {
        coin.animation->setEnabled(false);
    }
}

void CoinBar::deselect(std::int32_t value)
{
    Coin* old = coinOfValue(value);
    // A coin already resting on frame 0 is left alone rather than started again.
    if (old != nullptr && old->animation->currentFrame() != 0) {
        old->animation->start(0);
    }
}

void CoinBar::select(std::int32_t value)
{
    if (value != selected_) {
        deselect(selected_);
    }
    selected_ = value;
    if (Coin* coin = coinOfValue(value)) {
        group_->select(*coin->animation);
        coin->animation->setProgress(1.0);
    }
}

void CoinBar::coinClicked(Coin& coin)
{
    const std::int32_t previous = selected_;
    // Stored before the old coin is played back, since onEvent compares against selected_ to
    // decide whether a stopped coin goes to frame 0.
    selected_ = coin.value;
    coin.animation->setProgress(1.0);
    if (previous != coin.value) {
        deselect(previous);
    }
    selectionEvents_.broadcast({.type = COINBAR_SELECTION, .a = coin.value, .source = this});
}

void CoinBar::onEvent(const Event& event)
{
    Coin* coin = coinOfSource(event.source);
    if (coin == nullptr) {
        ButtonBar::onEvent(event);
    } else if (event.type == CLICKED) {
        coinClicked(*coin);
    } else if (event.type == ANIMATION_STOPPED && coin->value != selected_) {
        // Only a coin that is not selected is put back to its first frame; the selected one stays
        // where its animation stopped.
        coin->animation->setFrame(0);
    }
}

}  // namespace zvt
