#pragma once

#include "Button.h"
#include "EventListener.h"
#include "Label.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zvt {

class RootPane;

// One heads-up display: the balance, round number and play-mode labels and the window
// buttons (minimise, full screen, exit), built from "<prefix>.HUD.<name>". Its controls lie
// in the root's upper layer while it is the current HUD.
class HUD : public EventListener {
public:
    explicit HUD(std::string_view prefix);
    ~HUD() override;
    HUD(const HUD&) = delete;
    HUD& operator=(const HUD&) = delete;

    void setBalance(std::string_view text) { balance_.setText(text); }
    void setRoundNumber(std::int32_t round) { roundNumber_.setText(std::to_string(round)); }
    void setPlayModeText(std::string_view text) { playMode_.setText(text); }
    void activate(RootPane& root);
    void deactivate();

    const std::u16string& balanceText() const { return balance_.text(); }
    const std::u16string& playModeText() const { return playMode_.text(); }
    bool isActive() const { return root_ != nullptr; }

    void onEvent(const Event& event) override;

private:
    static std::string key(std::string_view prefix, std::string_view name);

    Label balance_;
    Label roundNumber_;
    Label playMode_;
    Button minimize_;
    Button maximize_;
    Button exit_;
    RootPane* root_ = nullptr;
};

}  // namespace zvt
