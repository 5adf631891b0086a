/*
 * Builds the widgets that layout tables have in common, turns clicks on them into calls on the
 * round and draws what the round decides. Construction takes the buttons out of the Gamebar and
 * puts them into the bars, then makes the spots, captions, chip pictures, win stack and sounds. A
 * click enters through onEvent(), is matched by its source and goes to the round, which drives the
 * screen through calls such as showStake() and openBetting(). Spots are numbered from 1 for the
 * round but stored from 0. Until attach() has set the round, clicks do nothing.
 */
#include "LayoutScreen.h"

#include "LayoutRound.h"

#include "audio/Sound.h"
#include "audio/SoundManager.h"
#include "base/ConfigManager.h"
#include "cards/ChipStack.h"
#include "gui/Button.h"
#include "gui/InvisibleButton.h"

#include <algorithm>

namespace tabrina {

namespace {

// The caption labels keep their configured texts; the limits reach the player through the
// HUD, so their two captions stand off the screen.
struct Caption {
    const char* name;
    // Passed on as the depth and used a second time as the button's user defined id.
    std::int32_t depth;
    bool shown;
    bool offScreen;
};
constexpr std::array<Caption, 5> kCaptions = {{
    {"ChipsButton", 169, true, false},
    {"TotalBetsButton", 170, false, false},
    {"MinTextButton", 51000, true, true},
    {"MaxTextButton", 51001, true, true},
    {"GameRoundButton", 174, true, false},
}};
constexpr zvt::Point kOffScreen{640, 480};

}  // namespace

// gamebar_ reads its two numbers through widgets_, so widgets_ has to be declared before it in the
// class; the declaration order decides, not the order of this list.
LayoutScreen::LayoutScreen(zvt::ZContainer& table, std::string_view prefix, const Setup& setup)
    : table_(table),
      widgets_(table, prefix, *this),
      chipSlide_(SlideSettings::read(prefix, setup.chipSlide)),
      gamebar_(std::make_unique<Gamebar>(widgets_.number("SpinButtonStuff.SPINBUTTONSEQ", 0),
                                         widgets_.number("SpinButtonStuff.SPINBUTTONID", 0), prefix)),
      bars_(prefix, setup.action),
      sliding_(table)
{
    buildBars();
    buildSpots(table, setup.spotCount);
    buildCaptions();
    readChipPictures();
    winStack_ = widgets_.make<zvt::ChipStack>("ChipStacks.Winningstack",
                                              widgets_.number("GamebarStuff.WINNINGCHIPSSEQ.VAL", 0));
    winStack_->setShowing(false);
    // These pointers stay valid when a later makeSound() grows the vector, because sounds_ holds
    // each sound on the heap.
    placeBetsSound_ = &makeSound("placebetsplsSound");
    chipSound_ = &makeSound("tosschipinSound");
}

LayoutScreen::~LayoutScreen() = default;

void LayoutScreen::buildBars()
{
    const std::int32_t barDepth = gamebar_->layer();
    // The bars slide the Gamebar's parts: its chips with the chip bar, its two buttons alone.
    for (zvt::Button* button : {&gamebar_->mainButton(), &gamebar_->lastBetButton()}) {
        // The button changes its parent only. The Gamebar still hands it out through mainButton()
        // or lastBetButton(), which is how onGamebarClick() recognizes it.
        gamebar_->removeChild(*button);
        button->setShowing(true);
        button->actionEvents().addListener(*this);
    }
    moveChipsToChipBar();
    bars_.actionBar().buttons().addChild(gamebar_->mainButton());
    bars_.lastBetBar().buttons().addChild(gamebar_->lastBetButton());
    // The layout comes after all buttons have joined their bars, so that it covers them. The bars
    // start hidden and wait for openBetting().
    for (zvt::ButtonBar* bar : {&bars_.chipBar(), &bars_.actionBar(), &bars_.lastBetBar()}) {
        bar->buttons().layout(0);
        widgets_.add(*bar, barDepth);
        bar->show(false);
    }
    widgets_.add(bars_.continueBar(), widgets_.number("GamebarStuff.CLICKTOCONTINUESEQ.VAL", barDepth));
    bars_.continueBar().show(false);
    bars_.continueButton().actionEvents().addListener(*this);
}

void LayoutScreen::moveChipsToChipBar()
{
    // The chips are collected before any is moved, since the gap is measured from their places in
    // the Gamebar. Chips at x 100 and 150, each 40 wide, give 150 - 100 - 40 = 10. With fewer than
    // two chips the row keeps the spacing it has.
    std::vector<zvt::Button*> chips;
    for (std::size_t chip = 0; chip < gamebar_->denominations().size(); ++chip) {
        if (zvt::Button* button = gamebar_->chipButton(chip))
            chips.push_back(button);
    }
    zvt::BoxContainer& row = bars_.chipBar().buttons();
    // The chip bar keeps the Gamebar's spacing of its chips.
    if (chips.size() >= 2)
        row.setSpacing(chips[1]->getX() - chips[0]->getX() - chips[0]->getWidth(), 0);
    for (zvt::Button* chip : chips) {
        gamebar_->removeChild(*chip);
        row.addChild(*chip);
        chip->actionEvents().addListener(*this);
    }
}

void LayoutScreen::buildSpots(zvt::ZContainer& table, std::int32_t count)
{
    const std::int32_t firstId = widgets_.number("InvisibleChipStuff.TABLECHIPSTARTID", 0);
    const std::int32_t idStep = widgets_.number("InvisibleChipStuff.TABLECHIPIDOFFSET", 1);
    const std::int32_t depthOffset = widgets_.number("InvisibleChipStuff.TABLECHIPSEQOFFSET", 0);
    for (std::int32_t spot = 1; spot <= count; ++spot) {
        const std::string t = ".T" + std::to_string(spot);
        Spot made;
        made.area = std::make_unique<zvt::InvisibleButton>(widgets_.key("InvisibleChips" + t));
        // With a first id of 1000 and a step of 10, spot 3 gets 1000 + 2 * 10 = 1020.
        made.area->setUserDefinedId(firstId + (spot - 1) * idStep);
        made.area->actionEvents().addListener(*this);
        widgets_.add(*made.area, widgets_.number("TableInvisibleSequence" + t + ".VAL", 0) + depthOffset);
        made.chips = std::make_unique<zvt::PlacedChipStack>(table, zvt::PlacedChipStack::read(widgets_.prefix(), spot));
        // Spots are appended in ascending order, so spot n lands at position n - 1, as index() and
        // onSpotClick() expect.
        spots_.push_back(std::move(made));
    }
}

void LayoutScreen::buildCaptions()
{
    for (const Caption& caption : kCaptions) {
        auto button = widgets_.make<zvt::Button>(caption.name, caption.depth);
        button->setUserDefinedId(caption.depth);
        button->setEnabled(false);
        button->setShowing(caption.shown);
        if (caption.offScreen)
            button->setLocation(kOffScreen);
        captions_.push_back(std::move(button));
    }
}

void LayoutScreen::readChipPictures()
{
    const std::vector<Gamebar::Denomination>& denominations = gamebar_->denominations();
    for (std::size_t i = 0; i < denominations.size(); ++i) {
        const char* name =
            zvt::ConfigManager::getString(widgets_.prefix(), "PlacedChipNames(" + std::to_string(i) + ").PCNames.TEXT");
        // Values of 0 or less must stay out: showStake() subtracts the value until the rest is
        // smaller, which would never end with 0.
        if (name != nullptr && denominations[i].value > 0)
            chipPictures_.push_back({denominations[i].value, widgets_.key(name)});
    }
    // showStake() relies on the descending order. Among equal values the first one listed stays in
    // front and is the one that gets drawn.
    std::stable_sort(chipPictures_.begin(), chipPictures_.end(),
                     [](const ChipPicture& a, const ChipPicture& b) { return a.value > b.value; });
}

std::int32_t LayoutScreen::chooseDefaultChip(std::int32_t minimum)
{
    // The round learns the choice from the returned value, not through LayoutRound::chooseChip()
    // as it does after a click.
    std::optional<std::size_t> chip = gamebar_->chipForMinimum(minimum);
    if (!chip)
        chip = gamebar_->defaultChip();
    if (!chip)
        return 0;
    chooseChip(*chip);
    return gamebar_->chipValue(*chip);
}

void LayoutScreen::chooseChip(std::size_t chip)
{
    gamebar_->selectChip(chip);
    // Setting every button, not just the chosen one, releases the earlier choice, so at most one
    // chip looks pressed.
    for (std::size_t i = 0; i < gamebar_->denominations().size(); ++i) {
        if (zvt::Button* button = gamebar_->chipButton(i))
            button->setToggled(i == chip);
    }
}

void LayoutScreen::showStake(std::int32_t spot, std::int32_t stake)
{
    // at() throws for a spot outside 1 to the spot count; spot 0 wraps to a huge index and is
    // caught as well.
    zvt::PlacedChipStack& chips = *spots_.at(index(spot)).chips;
    chips.clear();
    // The stake in the fewest chips, the largest at the bottom.
    std::int32_t left = stake;
    // With pictures for 100, 25 and 5, a stake of 130 becomes 100 (30 left), 25 (5 left) and 5 (0
    // left). A rest below the smallest value is not drawn.
    for (const ChipPicture& picture : chipPictures_) {
        for (; left >= picture.value; left -= picture.value)
            chips.add(picture.prefix);
    }
}

void LayoutScreen::openBetting(bool actionAllowed, bool lastBetOffered)
{
    bars_.openBetting(actionAllowed, lastBetOffered);
}

void LayoutScreen::closeBetting()
{
    bars_.closeBetting();
    bars_.showAction(false);
}

void LayoutScreen::clearResult(const std::vector<std::int32_t>& winningSpots, bool hadStake)
{
    showContinue(false);
    showWin(0);
    if (!hadStake)
        return;
    // The value marks the chips for SlidingChips, which sends nonzero ones to the player and the
    // others to the dealer. It has to be set before takeChips() empties the stacks.
    for (std::int32_t spot : winningSpots)
        spots_.at(index(spot)).chips->setValue(1);
    // All spots go into one group, because start() replaces the group it was given before.
    std::vector<zvt::PlacedChipStack::Chip> leaving;
    for (Spot& spot : spots_) {
        for (zvt::PlacedChipStack::Chip& chip : spot.chips->takeChips())
            leaving.push_back(std::move(chip));
    }
    sliding_.start(std::move(leaving), chipSlide_);
}

void LayoutScreen::showWin(std::int32_t amount)
{
    winStack_->clearAll();
    if (amount > 0)
        winStack_->setTotal(amount);
    winStack_->setShowing(amount > 0);
}

void LayoutScreen::showContinue(bool shown)
{
    if (shown)
        bars_.showResult();
    else
        bars_.continued();
}

void LayoutScreen::playSound(LayoutSound sound)
{
    if (!soundOn())
        return;
    zvt::Sound& chosen = sound == LayoutSound::PlaceBets ? *placeBetsSound_ : *chipSound_;
    // A sound that is still playing is stopped first, so quick successive chips each start it from
    // the beginning.
    chosen.stop(zvt::Notify::No);
    chosen.play(0, 0);
}

void LayoutScreen::stopSounds()
{
    // This covers sounds a concrete screen has made through makeSound() too.
    for (const auto& sound : sounds_)
        sound->stop(zvt::Notify::No);
}

zvt::Sound& LayoutScreen::makeSound(const std::string& name)
{
    sounds_.push_back(std::make_unique<zvt::Sound>(widgets_.key(name)));
    return *sounds_.back();
}

bool LayoutScreen::soundOn() const
{
    const zvt::SoundManager* sounds = zvt::SoundManager::current();
    return sounds != nullptr && !sounds->isSoundsMuted();
}

void LayoutScreen::onEvent(const zvt::Event& event)
{
    // round_ is null while the table is still being built, since the screen is constructed before
    // the round.
    if (event.type != zvt::CLICKED || round_ == nullptr)
        return;
    // Each handler returns true once the source is one of its own, even if the click had no
    // effect, and that ends the search.
    if (onGamebarClick(event) || onSpotClick(event))
        return;
    if (event.source == &bars_.continueButton())
        round_->continueAfterResult();
}

bool LayoutScreen::onGamebarClick(const zvt::Event& event)
{
    if (event.source == &gamebar_->mainButton()) {
        round_->act();
        return true;
    }
    if (event.source == &gamebar_->lastBetButton()) {
        round_->repeatLastBet();
        return true;
    }
    for (std::size_t chip = 0; chip < gamebar_->denominations().size(); ++chip) {
        // chipButton() can return null for a denomination, so without the first test an event with
        // no source would match it.
        if (event.source != nullptr && event.source == gamebar_->chipButton(chip)) {
            // A chip clicked while the Gamebar refuses clicks is still reported as handled, but
            // neither the toggles nor the round change.
            if (gamebar_->acceptsClicks()) {
                chooseChip(chip);
                round_->chooseChip(gamebar_->chipValue(chip));
            }
            return true;
        }
    }
    return false;
}

bool LayoutScreen::onSpotClick(const zvt::Event& event)
{
    const auto found = std::find_if(spots_.begin(), spots_.end(),
                                    [&](const Spot& spot) { return event.source == spot.area.get(); });
    if (found == spots_.end())
        return false;
    if (gamebar_->acceptsClicks()) {
        // Any side other than the left one removes a chip.
        const LayoutClick click =
            event.a == static_cast<std::int32_t>(zvt::ClickSide::Left) ? LayoutClick::Add : LayoutClick::Remove;
        // The position in the vector turns back into the spot number: offset 4 is spot 5.
        round_->placeChip(static_cast<std::int32_t>(found - spots_.begin()) + 1, click);
    }
    return true;
}

}  // namespace tabrina
