#pragma once

#include "hud/BalanceModel.h"
#include "hud/HUD.h"

#include "MMSIncomingMessage.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zvt {

class MMSManager;
class RootPane;

enum class HUDKind { Null = 0, TableGame = 1, MachineGame = 2, Tournament = 3 };
enum class ShowTotal { No, Yes };

// Owns one HUD of each kind and shows the one on top of a stack keyed by the module that
// asked for it; keeps the balance model and follows the server's bank, log-on, saved-game and
// notice messages (as a message handler, after the listeners).
class HUDManager {
public:
    // Shows a modal box of a kind (0 OK, 4 Yes/No) and returns the answer.
    using MessageBox = std::function<std::int32_t(std::int32_t kind, std::string_view text)>;
    static constexpr std::int32_t kSavedGameAnswer = 201;
    static constexpr std::int32_t kYesAnswer = 6;
    static constexpr std::int32_t kYesNoBox = 4;

    HUDManager(MMSManager& connection, RootPane& root, MessageBox messageBox);
    ~HUDManager();
    HUDManager(const HUDManager&) = delete;
    HUDManager& operator=(const HUDManager&) = delete;

    static HUDManager* current();

    void select(HUDKind kind, const void* owner);
    void release(const void* owner);
    HUD& currentHUD() const { return *stack_.back().first; }
    HUD& hud(HUDKind kind) const { return *huds_[static_cast<std::size_t>(kind)]; }

    static constexpr std::size_t kMaxMessageBytes = 4096;

    // Owner 0, number 0, to the current HUD; callers format the text, which is cut at
    // kMaxMessageBytes.
    void showMessage(std::string_view text);
    // A non-zero owner and number replace the line of the same owner and number when nothing
    // was written after it.
    void showNumberedMessage(const void* owner, std::int32_t number, std::string_view text);
    std::int32_t currentBet() const { return balance_.currentBet(); }
    // Enables or disables the cashier button of every HUD; returns the previous state.
    bool enableCashier(bool on);
    // Called by the HUDs' options buttons.
    void setOptionsAction(std::function<void()> action) { optionsAction_ = std::move(action); }
    // Called by the HUDs' help buttons: opens the help page of the screen on top.
    void setHelpAction(std::function<void()> action) { helpAction_ = std::move(action); }
    // Called by the HUDs' back buttons: false when the screen on top refuses to leave now.
    void setBackAction(std::function<bool()> action) { backAction_ = std::move(action); }
    void clearMessages();
    // The maximise buttons show the frame's display mode.
    void showDisplayMode(platform::DisplayMode mode);
    // After the player comes back to the window (from the cashier, say) in real play, the
    // balance is asked for again and followed afresh.
    void refreshAfterFocus();

    // False when the money does not cover the bet (after the not-enough dialog). With
    // ShowTotal::Yes a changed bet writes the running total-bet line to the console.
    bool setTotalBet(std::int32_t bet, std::int32_t committedBase, ShowTotal show = ShowTotal::Yes);
    bool enoughMoney(std::int32_t amount, bool ask);
    void topUpForFun(std::int32_t target);
    void setRoundNumber(std::int32_t round);
    void setPlayModeText(std::string_view text);
    const BalanceModel& balance() const { return balance_; }

    // A message made by the client itself, handled as if the server had sent it (the main
    // menu's "no saved round" answer in play for fun).
    void deliver(const mms::MMSIncomingMessage& message) { onMessage(message); }

private:
    static void handleMessage(const mms::MMSIncomingMessage& message);
    void onMessage(const mms::MMSIncomingMessage& message);
    void onBank(const mms::MMSIncomingMessage& message);
    void onSavedGameAnswer(const mms::MMSIncomingMessage& message);
    void onNotice(const mms::MMSIncomingMessage& message);
    void showBalance();
    void requestBalance();
    void makeCurrent(HUD& previous);
    void onCommand(HUDCommand command);
    void onCashier();
    void onEmail();
    void showTotalBet(std::int32_t bet);
    void openCashier() const;

    MMSManager& connection_;
    RootPane& root_;
    MessageBox messageBox_;
    std::array<std::unique_ptr<HUD>, 4> huds_;
    std::vector<std::pair<HUD*, const void*>> stack_;
    BalanceModel balance_;
    std::string emailText_;
    std::function<void()> optionsAction_;
    std::function<void()> helpAction_;
    std::function<bool()> backAction_;
};

}  // namespace zvt
