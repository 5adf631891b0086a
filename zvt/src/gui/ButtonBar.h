#pragma once

#include "gui/BoxContainer.h"
#include "gui/EventListener.h"
#include "gui/InvisibleButton.h"
#include "gui/Transitions.h"
#include "gui/ZContainer.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace zvt {

class Picture;

// A panel of buttons that slides or fades in and out: a row of background images, a slider
// (a hot area that shows or hides the bar) and the box the screen puts its buttons in. A bar
// of a row of buttons slides vertically, a bar of a column horizontally.
class ButtonBar : public ZContainer, public EventListener {
public:
    static constexpr std::int32_t kDefaultHideTime = 500;

    // The "ButtonBar.*" keys below the prefix; the sounds below "<prefix>.ButtonBar.HideSound"
    // and "<prefix>.ButtonBar.ShowSound" when those exist.
    ButtonBar(std::string_view prefix, Orientation orientation);
    ~ButtonBar() override;

    BoxContainer& buttons() { return buttonContainer_; }
    InvisibleButton& slider() { return slider_; }
    Transitions& transitions() { return transitions_; }
    void show(bool on) { transitions_.show(*this, on); }
    bool isShown() const { return transitions_.isShown(*this); }

    // Slider clicks toggle the bar; with showOnMouseOverSlider, the pointer over the slider
    // shows it and leaving hides it.
    void onEvent(const Event& event) override;

private:
    void buildBackground(const std::string& prefix, Orientation orientation);

    std::optional<ControlSound> hideSound_;
    std::optional<ControlSound> showSound_;
    Transitions transitions_;
    std::unique_ptr<BoxContainer> background_;
    std::vector<std::unique_ptr<Picture>> images_;
    InvisibleButton slider_;
    BoxContainer buttonContainer_;
    bool showOnMouseOver_ = false;
};

}  // namespace zvt
