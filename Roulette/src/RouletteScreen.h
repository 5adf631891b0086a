/*
 * Declares a screen that answers both the calls of a round and the events of its own wheel and
 * timer. The public overrides extend the common screen, while the private methods serve the
 * wheel's callbacks, the blink timer and the marker. Pictures and parts are owned here; the three
 * sounds are references to objects kept elsewhere.
 */
#pragma once

#include "Announcer.h"
#include "LayoutScreen.h"
#include "LcdHistory.h"
#include "WheelChain.h"

#include "base/TimerClient.h"

#include <memory>

namespace zvt {
class Picture;
}

namespace roulette {

// The roulette screen: the layout of the common layout tables, the wheel and its close-up,
// the marker on the winning number, the LCD history and the croupier's calls.
class RouletteScreen : public tabrina::LayoutScreen, private zvt::TimerClient {
public:
    // Time between two flips of the marker, so a full blink, on and off, takes 4 seconds.
    static constexpr std::int32_t kBlinkMs = 2000;

    RouletteScreen(zvt::ZContainer& table, std::string_view prefix);
    ~RouletteScreen() override;

    void showOutcome(const std::vector<std::int32_t>& outcome) override;
    void showResult(const std::vector<std::int32_t>& outcome, std::int32_t win, bool celebrate) override;
    void clearResult(const std::vector<std::int32_t>& winningSpots, bool hadStake) override;
    void stopSounds() override;

    const WheelChain& wheel() const { return *wheel_; }
    const LcdHistory& history() const { return *history_; }
    const zvt::Button& marker() const { return *marker_; }

private:
    void onTimer(std::int32_t id, std::int32_t tick, std::int32_t lastTick, std::int32_t repetition,
                 std::int32_t lastRepetition) override;
    void onLanded();
    void onWheelFinished();
    void placeMarker(std::int32_t number);

    std::unique_ptr<zvt::Picture> numbers_;
    std::unique_ptr<zvt::Button> marker_;
    std::unique_ptr<LcdHistory> history_;
    zvt::Sound& ballOutsideSound_;
    zvt::Sound& ballLandingSound_;
    // Declared before announcer_, which is built with it; members are initialised in this order.
    zvt::Sound& playerWinsSound_;
    std::unique_ptr<Announcer> announcer_;
    // Last, so it is destroyed first: its callbacks reach into this object.
    std::unique_ptr<WheelChain> wheel_;
};

}  // namespace roulette
