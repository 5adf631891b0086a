/*
 * Builds a bar that slides or fades in and out, from configuration keys below one prefix. The
 * constructor makes the sounds and the background, adds the slider and the button box above it,
 * and then registers the bar with its Transitions object, which does the showing and hiding.
 * Afterwards control comes from the slider, whose events reach onEvent() and turn into show()
 * calls.
 */
#include "gui/ButtonBar.h"

#include "base/ConfigManager.h"
#include "gui/Picture.h"
#include "platform/Rect.h"

#include <array>
#include <cctype>
#include <string>

namespace zvt {

namespace {

constexpr std::int32_t kBackgroundZ = 0;
constexpr std::int32_t kControlsZ = 1;

struct MethodName {
    const char* name;
    TransitionMode mode;
};
constexpr std::array kMethods{
    MethodName{"Fade", TransitionMode::Fade},
    MethodName{"SlideBySize", TransitionMode::SlideBySize},
    MethodName{"SlideByValue", TransitionMode::SlideByValue},
    MethodName{"SlideDiagonally", TransitionMode::SlideDiagonally},
};

// The sizes are compared first because std::equal reads as many characters of b as a has. The
// casts are needed since std::tolower is undefined for negative char values.
bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Case does not matter, so "slidebysize" selects SlideBySize. A missing or unknown name gives
// Fade.
TransitionMode readMode(const std::string& own)
{
    const char* value = nullptr;
    if (ConfigManager::lookup(own, "method", &value)) {
        for (const MethodName& method : kMethods) {
            if (equalIgnoringCase(value, method.name)) {
                return method.mode;
            }
        }
    }
    return TransitionMode::Fade;
}

}  // namespace

ButtonBar::ButtonBar(std::string_view prefix, Orientation orientation)
    : ZContainer(prefix),
      slider_(std::string(prefix) + ".ButtonBar.Slider"),
      buttonContainer_(std::string(prefix) + ".ButtonBar.ButtonContainer", orientation)
{
    const std::string own = std::string(prefix) + ".ButtonBar";
    std::int32_t hideTime = kDefaultHideTime;
    bool hideAtStartup = true;
    std::int32_t slideValue = 0;
    std::int32_t slideSecondValue = 0;
    ConfigManager::getInt(own, "hideTime", hideTime);
    ConfigManager::getBool(own, "hideAtStartup", hideAtStartup);
    ConfigManager::getInt(own, "slideValue", slideValue);
    ConfigManager::getInt(own, "slideSecondValue", slideSecondValue);
    if (ConfigManager::exists(own + ".HideSound")) {
        hideSound_.emplace(own + ".HideSound");
    }
    if (ConfigManager::exists(own + ".ShowSound")) {
        showSound_.emplace(own + ".ShowSound");
    }
    buildBackground(std::string(prefix), orientation);
    addChild(slider_, kControlsZ);
    slider_.actionEvents().addListener(*this);
    ConfigManager::getBool(own + ".Slider", "showOnMouseOverSlider", showOnMouseOver_);
    if (showOnMouseOver_) {
        // Without this registration no crossing events arrive, so onEvent() needs no test of the
        // flag.
        slider_.crossingEvents().addListener(*this);
    }
    addChild(buttonContainer_, kControlsZ);
    // A row of buttons slides up and down, a column sideways.
    const SlideAxis axis = orientation == Orientation::Horizontal ? SlideAxis::Vertical : SlideAxis::Horizontal;
    // The bar is registered as hidden whatever hideAtStartup says. The sounds are passed by
    // address, so they must exist by now and stay in place; being declared before transitions_,
    // they are also destroyed after it.
    transitions_.add(*this, hideTime, StartState::Hidden, readMode(own), axis, slideValue, slideSecondValue,
                     hideSound_ ? &*hideSound_ : nullptr, showSound_ ? &*showSound_ : nullptr);
    if (!hideAtStartup) {
        transitions_.show(*this, true);
    }
}

// Defined here because destroying images_ needs the complete Picture type.
ButtonBar::~ButtonBar() = default;

void ButtonBar::buildBackground(const std::string& prefix, Orientation orientation)
{
    const std::string backgroundPrefix = prefix + ".ButtonBar.Background";
    std::int32_t count = 0;
    ConfigManager::getInt(backgroundPrefix + ".Images", "elements", count);
    // Without images there is no background, and the bar keeps its configured size.
    if (count <= 0) {
        return;
    }
    background_ = std::make_unique<BoxContainer>(backgroundPrefix, orientation);
    addChild(*background_, kBackgroundZ);
    for (std::int32_t i = 0; i < count; ++i) {
        // images_ owns the pictures, while the container is given references. As images_ is
        // declared after background_, the pictures are destroyed while their parent still exists.
        images_.push_back(std::make_unique<Picture>(backgroundPrefix + ".Images(" + std::to_string(i) + ").Image"));
        background_->addChild(*images_.back());
    }
    // Sizes are settled from the inside out: the images are laid out, the background grows to
    // them, then the bar grows to the background.
    background_->layout(0);
    background_->growToChildren(nullptr);
    growToChildren(background_.get());
}

void ButtonBar::onEvent(const Event& event)
{
    if (event.source != &slider_) {
        return;
    }
    if (event.type == CLICKED) {
        // A click reverses a movement under way: while the bar is hiding it shows it again, and
        // while it is showing it hides it.
        const auto state = transitions_.stateOf(*this);
        show(state == Transitions::State::Hidden || state == Transitions::State::Hiding);
    } else if (event.type == MOUSE_CROSSED) {
        // A value of 1 means that the pointer entered the slider; other values hide the bar.
        show(event.a == 1);
    }
}

}  // namespace zvt
