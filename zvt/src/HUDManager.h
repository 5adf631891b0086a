#pragma once

#include "BalanceModel.h"
#include "HUD.h"

#include "MMSIncomingMessage.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace zvt {

class MMSManager;
class RootPane;

enum class HUDKind { Null = 0, TableGame = 1, MachineGame = 2, Tournament = 3 };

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

    // False when the money does not cover the bet (after the not-enough dialog).
    bool setTotalBet(std::int32_t bet, std::int32_t committedBase);
    bool enoughMoney(std::int32_t amount, bool ask);
    void topUpForFun(std::int32_t target);
    void setRoundNumber(std::int32_t round);
    void setPlayModeText(std::string_view text);
    const BalanceModel& balance() const { return balance_; }

private:
    static void handleMessage(const mms::MMSIncomingMessage& message);
    void onMessage(const mms::MMSIncomingMessage& message);
    void onBank(const mms::MMSIncomingMessage& message);
    void onSavedGameAnswer(const mms::MMSIncomingMessage& message);
    void onNotice(const mms::MMSIncomingMessage& message);
    void showBalance();
    void requestBalance();
    void makeCurrent(HUD& previous);

    MMSManager& connection_;
    RootPane& root_;
    MessageBox messageBox_;
    std::array<std::unique_ptr<HUD>, 4> huds_;
    std::vector<std::pair<HUD*, const void*>> stack_;
    BalanceModel balance_;
};

}  // namespace zvt
