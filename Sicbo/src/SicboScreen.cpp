/*
 * Plays a sic bo throw as a chain of animations and then shows the dice. showOutcome stores the
 * throw and starts the dealer; the dealer's stop event starts the shaker, and the shaker's stop
 * event calls revealThrow and tells the round that the result has been shown. The stored throw
 * links these steps: the event handlers act on a stop only while it is filled, and showCloseUp
 * uses it to find the dice pictures to move. clearResult empties it again, after the close-up has
 * been put away.
 */
#include "SicboScreen.h"

#include "LayoutRound.h"

#include "audio/Sound.h"
#include "gui/Animation.h"
#include "gui/Button.h"
#include "gui/Picture.h"

#include <algorithm>
#include <numeric>

namespace sicbo {

namespace {

// Where the close-up and the dice wait until a throw is shown.
constexpr zvt::Point kOffScreen{640, 480};
// The letter of each die in the widget names: die 1 with face 4 is "SicboDiceB4".
constexpr std::array<char, SicboGame::kDice> kDieNames = {'A', 'B', 'C'};

tabrina::LayoutScreen::Setup setup()
{
    return {SicboPositions::kPositions, tabrina::ActionBarName::Shake, tabrina::kSicBoChipSlide};
}

// Made where it is configured, which becomes its home, and kept off the screen until shown.
template <typename T>
std::unique_ptr<T> waiting(std::unique_ptr<T> made)
{
    // The home must be taken before the move. In the other order the home would be the waiting
    // point, and showCloseUp would never bring the picture into view.
    made->setHome(made->getLocation());
    made->setLocation(kOffScreen);
    return made;
}

}  // namespace

SicboScreen::SicboScreen(zvt::ZContainer& table, std::string_view prefix)
    : LayoutScreen(table, prefix, setup()),
      shakerSound_(makeSound("shakerSound")),
      playerWinsSound_(makeSound("playerwinsSound"))
{
    const tabrina::TableWidgets& w = widgets();
    const std::string stuff = "SicboDealerAnimStuff.";
    // The figure at rest, under the animations that take its place while they play.
    dealer_ = w.make<zvt::Picture>("SicboDealer", w.number(stuff + "SICBODEALERANIMSEQ", 0) - 1);
    dealerAnimation_ = w.make<zvt::Animation>("SicboDealerAnimation", w.number(stuff + "SICBODEALERANIMSEQ", 0));
    dealerAnimation_->setUserDefinedId(w.number(stuff + "SICBODEALERANIMID", 0));
    shaker_ = w.make<zvt::Animation>("SicboShakerAnimation", w.number(stuff + "SICBOSHAKERANIMSEQ", 0));
    shaker_->setUserDefinedId(w.number(stuff + "SICBOSHAKERANIMID", 0));
    // Both animations report to this screen, and onEvent tells them apart by their source.
    for (zvt::Animation* animation : {dealerAnimation_.get(), shaker_.get()}) {
        animation->setShowing(false);
        animation->animationEvents().addListener(*this);
    }
    const std::int32_t closeUpDepth = w.number(stuff + "SICBOSHAKERCLOSEUPSEQ", 0);
    closeUp_ = waiting(w.make<zvt::Picture>("SicboShakerCloseUp", closeUpDepth));
    closeUp_->setUserDefinedId(w.number(stuff + "SICBOSHAKERCLOSEUPID", 0));
    closeUpText_ = w.make<zvt::Button>("ShakerCloseUpTextButton", closeUpDepth + 1);
    closeUpText_->setEnabled(false);
    closeUpText_->setShowing(false);
    // The configured text is kept because revealThrow replaces the button's text. Appending to the
    // current text would string together the sums of successive throws.
    closeUpCaption_ = closeUpText_->getText();
    for (std::int32_t die = 0; die < SicboGame::kDice; ++die) {
        for (std::int32_t face = 1; face <= SicboGame::kFaces; ++face) {
            const std::string name = std::string("SicboDice") + kDieNames[static_cast<std::size_t>(die)] + std::to_string(face);
            auto picture = waiting(w.make<zvt::Picture>(name, w.number(stuff + "SICBODICESEQ", 0)));
            picture->setUserDefinedId(w.number(stuff + "SICBODICEID", 0));
            // Faces of one die lie side by side: die 2 with face 3 is at 2 * 6 + 3 - 1 = 14.
            dice_[diceIndex(die, face)] = std::move(picture);
        }
    }
}

SicboScreen::~SicboScreen() = default;

void SicboScreen::showOutcome(const std::vector<std::int32_t>& outcome)
{
    if (outcome.size() != SicboGame::kDice)
        return;
    // Stored before the animation starts, since its stop event is ignored while the outcome is
    // empty.
    outcome_ = outcome;
    dealer_->setShowing(false);
    dealerAnimation_->setFrame(0);
    dealerAnimation_->start();
}

void SicboScreen::onEvent(const zvt::Event& event)
{
    if (event.source == dealerAnimation_.get()) {
        // The outcome is empty if clearResult ran in the meantime; the shaker then stays still.
        if (event.type == zvt::ANIMATION_STOPPED && !outcome_.empty()) {
            dealerAnimation_->setShowing(false);
            shaker_->setFrame(0);
            shaker_->start();
        }
        return;
    }
    if (event.source == shaker_.get()) {
        onShaker(event);
        return;
    }
    LayoutScreen::onEvent(event);
}

void SicboScreen::onShaker(const zvt::Event& event)
{
    switch (event.type) {
    case zvt::ANIMATION_REPETITION_BEGINS:
        if (soundOn())
            shakerSound_.play(0, 0);
        break;
    case zvt::ANIMATION_REPETITION_ENDED: shakerSound_.stop(zvt::Notify::No); break;
    case zvt::ANIMATION_STOPPED:
        // The dice are put in view before the round hears that the result was shown.
        if (!outcome_.empty()) {
            revealThrow(outcome_);
            if (round() != nullptr)
                round()->resultShown();
        }
        break;
    default: break;
    }
}

void SicboScreen::revealThrow(const std::vector<std::int32_t>& dice)
{
    // Faces are checked before they serve as an index: face 7 of die 0 would give 6, the picture
    // of die 1 with face 1, and face 7 of die 2 would give 18, past the end.
    const auto isFace = [](std::int32_t face) { return face >= 1 && face <= SicboGame::kFaces; };
    if (dice.size() != SicboGame::kDice || !std::all_of(dice.begin(), dice.end(), isFace))
        return;
    // Puts away the dice of the stored throw while outcome_ still names them; after the assignment
    // below they could no longer be found. From onShaker both are the same vector, which does no
    // harm.
    showCloseUp(false);
    outcome_ = dice;
    shaker_->setShowing(false);
    dealer_->setShowing(true);
    const std::int32_t sum = std::accumulate(outcome_.begin(), outcome_.end(), 0);
    closeUpText_->setText(closeUpCaption_ + std::to_string(sum));
    showCloseUp(true);
}

// Only the sound depends on the celebration; the win and the continue prompt are shown in either
// case.
void SicboScreen::showResult(const std::vector<std::int32_t>&, std::int32_t win, bool celebrate)
{
    if (celebrate && soundOn())
        playerWinsSound_.play(0, 0);
    showWin(win);
    showContinue(true);
}

void SicboScreen::clearResult(const std::vector<std::int32_t>& winningSpots, bool hadStake)
{
    // Must come before the outcome is emptied, or the three dice would stay on the table.
    showCloseUp(false);
    outcome_.clear();
    LayoutScreen::clearResult(winningSpots, hadStake);
}

void SicboScreen::showCloseUp(bool shown)
{
    closeUpText_->setShowing(shown);
    closeUp_->setLocation(shown ? closeUp_->getHome() : kOffScreen);
    // With no outcome stored the loop does not run, and only the caption and the close-up change.
    for (std::int32_t die = 0; die < SicboGame::kDice && !outcome_.empty(); ++die) {
        zvt::Picture& picture = *dice_[diceIndex(die, outcome_[static_cast<std::size_t>(die)])];
        picture.setLocation(shown ? picture.getHome() : kOffScreen);
    }
}

}  // namespace sicbo
