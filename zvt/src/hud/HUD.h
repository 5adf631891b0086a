#pragma once

#include "gui/Animation.h"
#include "gui/Button.h"
#include "gui/EventListener.h"
#include "gui/Label.h"
#include "net/PlayMode.h"
#include "platform/Window.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zvt {

class RootPane;

// The buttons whose work lies outside the HUD itself.
enum class HUDCommand { Back, Options, Cashier, Help, Email };

// One heads-up display built from "<prefix>.HUD.<name>": the balance, round number and
// play-mode labels, the back, options, cashier and help buttons, the e-mail animation and the
// window buttons (minimise, full screen, exit). Its controls lie in the root's upper layer
// while it is the current HUD. This base ignores console messages; the table-game HUD shows
// them.
class HUD : public EventListener {
public:
    using Commands = std::function<void(HUDCommand)>;

    HUD(std::string_view prefix, Commands commands);
    ~HUD() override;
    HUD(const HUD&) = delete;
    HUD& operator=(const HUD&) = delete;

    virtual void showMessage(const void* owner, std::int32_t number, std::u16string_view text);
    virtual void clearMessages();
    void setBalance(std::string_view text) { balance_.setText(text); }
    void setRoundNumber(std::int32_t round) { roundNumber_.setText(std::to_string(round)); }
    // The tool tips of the balance and play-mode labels follow the mode.
    void setPlayModeText(std::string_view text, PlayMode mode);
    void activate(RootPane& root);
    void deactivate();
    // Returns the previous state.
    bool enableCashier(bool on);
    void startEmail(std::string_view tooltip);
    void stopEmail();
    void showDisplayMode(platform::DisplayMode mode) { maximize_.setToggled(mode == platform::DisplayMode::FullScreen); }

    const std::u16string& balanceText() const { return balance_.text(); }
    const std::u16string& playModeText() const { return playMode_.text(); }
    const std::u16string& roundNumberText() const { return roundNumber_.text(); }
    bool isActive() const { return root_ != nullptr; }
    bool isCashierEnabled() const { return cashier_.isEnabled(); }
    const Animation& email() const { return email_; }
    const Button& backButton() const { return back_; }
    const Button& optionsButton() const { return options_; }
    const Button& cashierButton() const { return cashier_; }
    const Label& balanceLabel() const { return balance_; }
    const Label& roundNumberLabel() const { return roundNumber_; }

    void onEvent(const Event& event) override;

protected:
    // Controls of a kind of HUD; those added first lie beneath the base controls.
    void addControlsBelow(std::initializer_list<Component*> controls);
    static std::string key(std::string_view prefix, std::string_view name);
    Label& balance() { return balance_; }
    Label& roundNumber() { return roundNumber_; }

private:
    std::string forRealTip_;
    std::string forFunTip_;
    Commands commands_;
    Label balance_;
    Label roundNumber_;
    Label playMode_;
    Button back_;
    Button options_;
    Button cashier_;
    Button help_;
    Animation email_;
    Button minimize_;
    Button maximize_;
    Button exit_;
    std::vector<Component*> controls_;
    RootPane* root_ = nullptr;
};

}  // namespace zvt
