#pragma once

#include "FrameClient.h"
#include "LayoutTestSupport.h"
#include "RouletteMaxBetRule.h"
#include "ServerForwarding.h"

#include <chrono>
#include <functional>
#include <optional>

namespace table_test {

// A layout table's round against the real `kelvary -` over its pipes: what the round sends goes
// to the server, every frame that comes back goes to the round, and the bank messages give the
// balance.
class KelvaryLayoutTable {
public:
    static constexpr std::int32_t kStartBalance = 500000;

    explicit KelvaryLayoutTable(const tabrina::LayoutGame& game, std::int32_t maxTryOuts = 2)
        : services_(client_), round_(services_, view_, game, maxBet_, {}, settings(maxTryOuts))
    {
    }

    // Started and given its limits.
    bool open()
    {
        round_.start(tabrina::LayoutStart::NewGame);
        return pumpUntil([this] { return round_.phase() == tabrina::LayoutPhase::Betting; });
    }
    // Hands every frame to the round until `reached` holds; false when the server falls silent first.
    bool pumpUntil(const std::function<bool()>& reached)
    {
        return client_.deliverUntil(reached, [this](const mms::MMSIncomingMessage& message) {
            if (message.getType() == mms::VEXO_Bank)
                balance_ = testing_support::FrameClient::bankTotal(message);
            round_.handleMessage(message);
        });
    }
    // The round's action, its result shown and continued.
    bool playRound()
    {
        round_.act();
        if (!pumpUntil([this] { return round_.phase() == tabrina::LayoutPhase::Showing; }))
            return false;
        round_.resultShown();
        round_.continueAfterResult();
        return pumpUntil([this] { return services_.cashier.back(); });
    }

    testing_support::FrameClient& client() { return client_; }
    tabrina::LayoutRound& round() { return round_; }
    const RecordingLayoutView& view() const { return view_; }
    const RecordingHud& hud() const { return services_; }
    std::int32_t balance() const { return balance_; }

private:
    using ServerServices = ServerForwarding<LayoutServices>;

    static tabrina::LayoutSettings settings(std::int32_t maxTryOuts)
    {
        tabrina::LayoutSettings settings;
        settings.maxTryOuts = maxTryOuts;
        return settings;
    }

    testing_support::FrameClient client_;
    ServerServices services_;
    RecordingLayoutView view_;
    tabrina::RouletteMaxBetRule maxBet_{[](std::string_view) {}};
    tabrina::LayoutRound round_;
    std::int32_t balance_ = 0;
};

}  // namespace table_test
