/*
 * Runs the visible side of a roulette spin. showOutcome starts the outside-ball sound and the
 * wheel; the wheel calls back through onLanded, which swaps the sounds, and onWheelFinished, which
 * tells the round that the result was shown. showResult puts up the win, marker, history entry and
 * spoken call, and clearResult takes the marker and the close-up away. The marker blinks on a
 * timer that placeMarker sets and clearResult kills.
 */
#include "RouletteScreen.h"

#include "LayoutRound.h"
#include "RouletteGame.h"

#include "audio/Sound.h"
#include "base/TimerService.h"
#include "gui/Button.h"
#include "gui/Picture.h"

namespace roulette {

namespace {

constexpr std::int32_t kBlinkTimer = 1;

tabrina::LayoutScreen::Setup setup()
{
    return {RouletteGame::kSpots, tabrina::ActionBarName::Spin, tabrina::kRouletteChipSlide};
}

}  // namespace

RouletteScreen::RouletteScreen(zvt::ZContainer& table, std::string_view prefix)
    : LayoutScreen(table, prefix, setup()),
      numbers_(widgets().make<zvt::Picture>("tableNumbers", 0)),
      marker_(widgets().make<zvt::Button>("DiscButton", widgets().number("DiscButtonSequence.SEQUENCE", 0))),
      history_(std::make_unique<LcdHistory>(widgets())),
      ballOutsideSound_(makeSound("balloutsideSound")),
      ballLandingSound_(makeSound("balllandingSound")),
      playerWinsSound_(makeSound("playerwinsSound")),
      announcer_(std::make_unique<Announcer>(widgets().prefix(), playerWinsSound_)),
      wheel_(std::make_unique<WheelChain>(widgets(), WheelFrames::load(prefix),
                                          WheelChain::Listener{[this] { onLanded(); }, [this] { onWheelFinished(); }}))
{
    marker_->setUserDefinedId(widgets().number("DiscButtonSequence.ID", 0));
    marker_->setEnabled(false);
    marker_->setShowing(false);
}

// Defaulted here, where Picture is a complete type; unique_ptr needs that to delete it.
RouletteScreen::~RouletteScreen() = default;

void RouletteScreen::showOutcome(const std::vector<std::int32_t>& outcome)
{
    if (outcome.empty())
        return;
    if (soundOn())
        ballOutsideSound_.play(-1, 0);
    wheel_->run(outcome.front());
}

void RouletteScreen::onLanded()
{
    // Stopped without asking soundOn, since sound may have been switched off while the ball was
    // circling.
    ballOutsideSound_.stop(zvt::Notify::No);
    if (soundOn())
        ballLandingSound_.play(0, 0);
}

void RouletteScreen::onWheelFinished()
{
    if (round() != nullptr)
        round()->resultShown();
}

void RouletteScreen::showResult(const std::vector<std::int32_t>& outcome, std::int32_t win, bool celebrate)
{
    showWin(win);
    showContinue(true);
    // Needs at least one number in outcome, as front() on an empty vector is undefined.
    const std::int32_t number = outcome.front();
    placeMarker(number);
    history_->add(number);
    if (soundOn())
        announcer_->announce(number, celebrate);
}

void RouletteScreen::placeMarker(std::int32_t number)
{
    // Number 17 reads its x from DiscButtonLocation.T17.VAL1 and its y from
    // DiscButtonLocation.T17.VAL2.
    const std::string place = "DiscButtonLocation.T" + std::to_string(number);
    marker_->setLocation(widgets().number(place + ".VAL1", 0), widgets().number(place + ".VAL2", 0));
    marker_->setShowing(true);
    zvt::TimerService::instance().setTimer(*this, kBlinkTimer, kBlinkMs, 1, zvt::TimerService::kEndless, 0, 0);
}

void RouletteScreen::onTimer(std::int32_t id, std::int32_t tick, std::int32_t, std::int32_t, std::int32_t)
{
    if (id == kBlinkTimer && tick >= 0)
        marker_->setShowing(!marker_->isShowing());
}

void RouletteScreen::clearResult(const std::vector<std::int32_t>& winningSpots, bool hadStake)
{
    // The timer goes before the marker is hidden; a later tick would flip it back on.
    zvt::TimerService::instance().killTimer(*this, kBlinkTimer);
    marker_->setShowing(false);
    wheel_->reset();
    LayoutScreen::clearResult(winningSpots, hadStake);
}

void RouletteScreen::stopSounds()
{
    // The chain of calls is broken first, so that no sound ending below can start the next one.
    announcer_->stop();
    LayoutScreen::stopSounds();
}

}  // namespace roulette
