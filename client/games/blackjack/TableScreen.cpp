/*
 * Shows the blackjack table and passes the player's clicks to the round. The constructor builds
 * the widgets and leaves betting closed. After that, play starts a queue entry, and done reports
 * its end to the round, either at once or when TableCards has finished with the card. Chip stacks
 * are filled through setChips and leave through slides_, which share the record of stacks in
 * motion. Clicks arrive in onEvent, are ignored until round_ is set, and are then matched against
 * the widgets by address.
 */
#include "TableScreen.h"

#include "BlackJackRound.h"

#include "gui/Animation.h"
#include "gui/Button.h"
#include "gui/ButtonBar.h"
#include "cards/ChipStack.h"
#include "cards/CoinBar.h"
#include "base/ConfigManager.h"
#include "cards/Dealer.h"
#include "gui/InvisibleButton.h"
#include "gui/ZContainer.h"

#include <chrono>

namespace blackjack {

namespace {

// Depths on the table: the card world above the felt, chips and bars above it, then labels,
// results, the banner, the clickable spots and, while a round waits for its click, the whole
// table as one button.
constexpr std::int32_t kContinueLabelDepth = 1;
constexpr std::int32_t kDealerDepth = 2;
constexpr std::int32_t kChipDepth = 3;
constexpr std::int32_t kBarDepth = 3;
constexpr std::int32_t kControlDepth = 4;
constexpr std::int32_t kLabelDepth = 5;
constexpr std::int32_t kResultDepth = 6;
constexpr std::int32_t kBannerDepth = 7;
constexpr std::int32_t kSpotDepth = 8;
constexpr std::int32_t kContinueAreaDepth = 9;

// The data lays a toolbar's buttons out left to right with this gap.
constexpr std::int32_t kToolbarButtonGap = 6;
constexpr std::int32_t kDefaultSlideMs = 500;
constexpr std::int32_t kDefaultControlMs = 500;
constexpr std::int32_t kDefaultToolbarMs = 160;
constexpr std::int32_t kDefaultButtonFadeMs = 160;
constexpr std::int32_t kDefaultSplitCardsMs = 160;
constexpr zvt::Point kDealerHidePoint{320, 0};
constexpr zvt::Point kPlayerHidePoint{320, 480};

// Forms the key suffix of a hand's widgets: box 1, slot 2 gives "12".
std::string digits(std::int32_t box, std::int32_t slot) { return std::to_string(box) + std::to_string(slot); }

// An empty text hides the label, which is how labels are cleared throughout this class. Null is
// accepted, so callers can pass optional labels without checking them.
void setLabel(zvt::Button* label, const std::string& text)
{
    if (label == nullptr)
        return;
    label->setText(text);
    label->setShowing(!text.empty());
}

// The steady clock doesn't jump when the system time is changed, but its values have no calendar
// meaning: only differences between them are useful.
std::int64_t nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

TableScreen::TableScreen(zvt::ZContainer& table, const std::string& prefix, ParameterFile parameters)
    : widgets_(table, prefix, *this),
      parameters_(std::move(parameters)),
      texts_(TableTexts::load(prefix)),
      sounds_(prefix),
      slideToolbarMs_(widgets_.number("data.slideToolbarTime", kDefaultToolbarMs)),
      slides_({widgets_.number("bettingChips.slideOutTime", kDefaultSlideMs),
               widgets_.number("bettingChips.fadeOutTime", kDefaultSlideMs)}),
      dealerHidePoint_{widgets_.number("bettingChips.dealerHidePointX", kDealerHidePoint.x),
                       widgets_.number("bettingChips.dealerHidePointY", kDealerHidePoint.y)},
      playerHidePoint_{widgets_.number("bettingChips.playerHidePointX", kPlayerHidePoint.x),
                       widgets_.number("bettingChips.playerHidePointY", kPlayerHidePoint.y)}
{
    // The dealer must exist before TableCards, which keeps a reference to it and registers as its
    // listener. The callback joins the end of a card's movement to done.
    dealer_ = widgets_.make<zvt::Dealer>("dealerAndCards.dealer", kDealerDepth);
    cards_ = std::make_unique<TableCards>(widgets_.prefix(), *dealer_,
                                          widgets_.number("data.splitCardsTime", kDefaultSplitCardsMs), [this] { done(); });
    buildBoxes();
    buildToolbars();
    buildControls();
    // Only a stored 1 freezes the arrows; a missing file or another value leaves them animated.
    // This comes before showBetting, which applies arrows_ again.
    setArrows(parameters_.read(ParameterFile::kFreezeArrows, 0) == 1 ? Arrows::Frozen : Arrows::Animated);
    showBetting(false, {});
}

TableScreen::~TableScreen() = default;

void TableScreen::buildBoxes()
{
    // Stays true only if each box has its side bet area; one missing area turns it off for the
    // whole table.
    super7Spots_ = true;
    for (std::int32_t b = 0; b < TableBoxes::kBoxes; ++b) {
        BoxWidgets& box = boxes_[static_cast<std::size_t>(b)];
        const std::string n = std::to_string(b);
        box.betArea = widgets_.button("buttons.bets.bet" + n, kSpotDepth);
        box.super7Area = widgets_.optionalButton("buttons.betsSuper7.bet" + n, kSpotDepth);
        if (!box.super7Area)
            super7Spots_ = false;
        box.super7Label = widgets_.optionalLabel("labels.super7Bets.super7Bet" + n, kLabelDepth);
        box.scaling7 = widgets_.optional<zvt::Animation>("animations.scaling7s.scaling7" + n, kResultDepth);
        box.super7Chips = widgets_.optional<zvt::ChipStack>("bettingChips.super7Chips.stack" + n, kChipDepth);
        box.super7WinChips = widgets_.optional<zvt::ChipStack>("bettingChips.super7WinChips.stack" + n, kChipDepth);
        box.insureChips = widgets_.make<zvt::ChipStack>("bettingChips.insureChips.stack" + n, kChipDepth);
        box.betsPointer = widgets_.make<zvt::Animation>("animations.betsPointers(" + n + ").betsPointer", kBarDepth);
        for (std::int32_t s = 0; s < Box::kSlots; ++s)
            buildHand(b, s, box.hands[static_cast<std::size_t>(s)]);
    }
}

void TableScreen::buildHand(std::int32_t box, std::int32_t slot, HandWidgets& hand)
{
    const std::string bs = digits(box, slot);
    hand.dollars = widgets_.label("labels.dollarsBets.dollarsBet" + bs, kLabelDepth);
    hand.points = widgets_.label("labels.points.points" + bs, kLabelDepth);
    hand.result = widgets_.label("labels.resultDisplays.resultDisplay" + bs, kResultDepth);
    hand.chips = widgets_.make<zvt::ChipStack>("bettingChips.playerChips.stack" + bs, kChipDepth);
    hand.winChips = widgets_.make<zvt::ChipStack>("bettingChips.playerWinChips.stack" + bs, kChipDepth);
    const std::string position = widgets_.key("animations.pointer.positions.position" + bs);
    // The place where the turn pointer stands for this hand, used later by both toolbar methods.
    zvt::ConfigManager::getInt(position, "x", hand.pointer.x);
    zvt::ConfigManager::getInt(position, "y", hand.pointer.y);
}

void TableScreen::buildToolbars()
{
    // Each toolbar gets its own hit and stand button, so one action has several buttons.
    // actionButton and onActionClick therefore search the whole array rather than compare with a
    // single one.
    for (std::size_t i = 0; i < toolbars_.size(); ++i) {
        hits_[i] = widgets_.barButton("buttons.hit.hit" + std::to_string(i));
        stands_[i] = widgets_.barButton("buttons.stand.stand" + std::to_string(i));
    }
    for (std::size_t i = 0; i < doubles_.size(); ++i) {
        doubles_[i] = widgets_.barButton("buttons.double.double" + std::to_string(i));
        splits_[i] = widgets_.barButton("buttons.split.split" + std::to_string(i));
    }
    // Toolbar 1 adds double 0, toolbar 2 split 0, toolbar 3 double 1 and split 1.
    const std::array<std::vector<zvt::Button*>, 4> contents = {{
        {hits_[0].get(), stands_[0].get()},
        {hits_[1].get(), stands_[1].get(), doubles_[0].get()},
        {hits_[2].get(), stands_[2].get(), splits_[0].get()},
        {hits_[3].get(), stands_[3].get(), doubles_[1].get(), splits_[1].get()},
    }};
    for (std::size_t i = 0; i < toolbars_.size(); ++i)
        toolbars_[i] = widgets_.toolbar("toolbars.standHit" + std::to_string(i), kBarDepth, contents[i], kToolbarButtonGap);
    insure_ = widgets_.barButton("buttons.insure");
    pass_ = widgets_.barButton("buttons.pass");
    insureBar_ = widgets_.toolbar("toolbars.insurePass", kBarDepth, {insure_.get(), pass_.get()}, kToolbarButtonGap);
}

void TableScreen::buildControls()
{
    chipBar_ = widgets_.make<zvt::CoinBar>("theChipBar", kBarDepth, zvt::Orientation::Horizontal);
    deal_ = widgets_.button("buttons.deal", kControlDepth);
    animateArrows_ = widgets_.button("buttons.animateArrows", kControlDepth);
    placeYourBets_ = widgets_.label("labels.placeYourBets", kLabelDepth);
    // The deal button slides and fades, the prompt and the pointer switch fade.
    const std::int32_t slideMs = widgets_.number("buttons.slideTime", kDefaultControlMs);
    const std::int32_t fadeMs = widgets_.number("buttons.fadeTime", kDefaultControlMs);
    const auto hidden = zvt::StartState::Hidden;
    const auto axis = zvt::SlideAxis::Vertical;
    // The same button is registered twice, for the slide and for the fade, so that one show call
    // on controls_ can run both effects.
    controls_.add(*deal_, slideMs, hidden, zvt::TransitionMode::SlideBySize, axis, 0, 0);
    controls_.add(*deal_, fadeMs, hidden, zvt::TransitionMode::Fade, axis, 0, 0);
    controls_.add(*placeYourBets_, fadeMs, hidden, zvt::TransitionMode::Fade, axis, 0, 0);
    controls_.add(*animateArrows_, widgets_.number("data.fadeButtonTime", kDefaultButtonFadeMs), hidden, zvt::TransitionMode::Fade,
                  axis, 0, 0);
    minBet_ = widgets_.optional<zvt::Button>("labels.minBet", kLabelDepth);
    maxBet_ = widgets_.optional<zvt::Button>("labels.maxBet", kLabelDepth);
    dealerPoints_ = widgets_.label("labels.dealerPoints", kLabelDepth);
    dealerBust_ = widgets_.label("labels.dealerBust", kBannerDepth);
    clickToContinue_ = widgets_.label("labels.clickToContinue", kContinueLabelDepth);
    pointer_ = widgets_.make<zvt::Animation>("animations.pointer", kResultDepth);
    // This invisible button covers the whole screen at the greatest depth used here. It must stay
    // hidden outside the wait for a continue click, or it would lie over the betting spots and
    // toolbars.
    continueArea_ = std::make_unique<zvt::InvisibleButton>();
    continueArea_->setSize(zvt::ZContainer::kScreenWidth, zvt::ZContainer::kScreenHeight);
    continueArea_->setShowing(false);
    continueArea_->actionEvents().addListener(*this);
    widgets_.add(*continueArea_, kContinueAreaDepth);
}

const zvt::Component& TableScreen::betSpot(std::int32_t box) const
{
    return *boxes_.at(static_cast<std::size_t>(box)).betArea;
}

const zvt::Component& TableScreen::dealButton() const { return *deal_; }

const zvt::Component& TableScreen::continueArea() const { return *continueArea_; }

const zvt::Component& TableScreen::arrowsButton() const { return *animateArrows_; }

const zvt::Component& TableScreen::chipCoin(std::int32_t index) const { return chipBar_->coin(index); }

std::int32_t TableScreen::chipCount() const { return chipBar_->getCoinCount(); }

// Null means that the insurance bar isn't on show, so there is nothing to click for either choice.
const zvt::Component* TableScreen::insuranceButton(InsuranceChoice choice) const
{
    if (!insureBar_->isShown())
        return nullptr;
    return choice == InsuranceChoice::Insure ? insure_.get() : pass_.get();
}

// Finds the button for an action on a toolbar that is shown now, or null if no shown toolbar
// offers it. Double, for example, gives doubles_[0] while toolbar 1 is up, doubles_[1] with
// toolbar 3, and null with toolbar 0.
const zvt::Component* TableScreen::actionButton(PlayerAction action) const
{
    std::vector<const zvt::Button*> candidates;
    switch (action) {
    case PlayerAction::Hit:
        for (const auto& hit : hits_)
            candidates.push_back(hit.get());
        break;
    case PlayerAction::Stand:
        for (const auto& stand : stands_)
            candidates.push_back(stand.get());
        break;
    case PlayerAction::Double: candidates = {doubles_[0].get(), doubles_[1].get()}; break;
    case PlayerAction::Split: candidates = {splits_[0].get(), splits_[1].get()}; break;
    }
    for (const auto& toolbar : toolbars_) {
        if (!toolbar->isShown())
            continue;
        for (const zvt::Button* candidate : candidates) {
            if (toolbar->buttons().hasChild(*candidate))
                return candidate;
        }
    }
    return nullptr;
}

std::string TableScreen::resultText(const HandPlace& place) const
{
    const zvt::Button& label = *boxes_.at(static_cast<std::size_t>(place.box)).hands.at(static_cast<std::size_t>(place.slot)).result;
    // A hidden label counts as empty, even though it may still hold an earlier text.
    return label.isShowing() ? label.getText() : std::string();
}

std::string TableScreen::stakeText(const HandPlace& place) const
{
    const zvt::Button& label = *boxes_.at(static_cast<std::size_t>(place.box)).hands.at(static_cast<std::size_t>(place.slot)).dollars;
    return label.isShowing() ? label.getText() : std::string();
}

std::string TableScreen::pointsText(const HandPlace& place) const
{
    const zvt::Button& label = *boxes_.at(static_cast<std::size_t>(place.box)).hands.at(static_cast<std::size_t>(place.slot)).points;
    return label.isShowing() ? label.getText() : std::string();
}

std::string TableScreen::dealerPointsText() const { return dealerPoints_->isShowing() ? dealerPoints_->getText() : std::string(); }

TableScreen::HandWidgets& TableScreen::hand(const HandPlace& place)
{
    return boxes_.at(static_cast<std::size_t>(place.box)).hands.at(static_cast<std::size_t>(place.slot));
}

// ---- The round's requests ------------------------------------------------------------------

void TableScreen::play(const QueueEntry& entry)
{
    // Each entry must lead to one done call. The card kinds return early, because TableCards calls
    // done through its callback when the card has landed, turned or moved. The other kinds have no
    // movement to wait for and fall out of the switch to the done call at the end. A new kind has
    // to follow one of these two ways, or the round would wait for ever or be told twice.
    switch (entry.kind) {
    case EntryKind::DealCard:
        cards_->deal(entry);
        return;
    case EntryKind::RevealHoleCard:
    case EntryKind::PeekHoleCard:
        if (entry.sound)
            sounds_.play(*entry.sound);
        cards_->revealHoleCard(entry);
        return;
    case EntryKind::MoveApart:
        // The total belonged to the unsplit hand, which ceases to exist with this move.
        setLabel(hand({entry.place.box, 0}).points.get(), "");
        cards_->moveApart(entry.place.box);
        return;
    case EntryKind::DoubleChips:
        // The round shows the doubled stake, as it shows the split ones, once the entry is done.
        break;
    case EntryKind::InsuranceChips:
        // Sets the stack to the entry's amount rather than adding to it, so the amount has to be
        // the box's full insurance.
        setChips(boxes_.at(static_cast<std::size_t>(entry.place.box)).insureChips.get(), entry.amount);
        break;
    case EntryKind::Result:
        showResult(entry);
        break;
    case EntryKind::Super7Result:
        showSuper7(entry);
        break;
    }
    done();
}

void TableScreen::showResult(const QueueEntry& entry)
{
    HandWidgets& widgets = hand(entry.place);
    BoxWidgets& box = boxes_.at(static_cast<std::size_t>(entry.place.box));
    setLabel(widgets.result.get(), entry.text);
    if (entry.sound)
        sounds_.play(*entry.sound);
    // Lost insurance leaves towards the dealer independently of the hand's own result, so a hand
    // can win while its insurance chips go.
    if (entry.insurance == InsuranceOutcome::Lost)
        slides_.slide(*box.insureChips, dealerHidePoint_);
    // A lost hand's bet goes at once (a bust one went when it busted); what is paid, the
    // insurance of a lost hand included, lies beside it until the next round.
    if (entry.code == static_cast<std::int32_t>(BJCode::Lose))
        loseBet(entry.place);
    // The two amounts go to different stacks: the first lies beside the hand, the second on the
    // box's side bet winnings. Zero leaves a stack as it is instead of clearing it.
    if (entry.amount > 0)
        setChips(widgets.winChips.get(), entry.amount);
    if (entry.secondAmount > 0)
        setChips(box.super7WinChips.get(), entry.secondAmount);
}

void TableScreen::showSuper7(const QueueEntry& entry)
{
    BoxWidgets& box = boxes_.at(static_cast<std::size_t>(entry.place.box));
    if (entry.sound)
        sounds_.play(*entry.sound);
    // A paid side bet keeps its stake and label on the table until clearTable, with the winnings
    // added beside them. Otherwise the stake slides to the dealer and its label goes at once.
    if (entry.amount > 0) {
        if (box.scaling7)
            box.scaling7->start();
        setChips(box.super7WinChips.get(), entry.amount);
        return;
    }
    if (box.super7Chips)
        slides_.slide(*box.super7Chips, dealerHidePoint_);
    setLabel(box.super7Label.get(), "");
}

void TableScreen::showBetting(bool open, const std::string& prompt)
{
    // The prompt is replaced only on opening, so the old text stays readable while the label fades
    // out.
    if (open)
        placeYourBets_->setText(prompt);
    for (zvt::Component* control : {static_cast<zvt::Component*>(placeYourBets_.get()), static_cast<zvt::Component*>(deal_.get()),
                                    static_cast<zvt::Component*>(animateArrows_.get())}) {
        // Only a real change starts a transition, so calling this again with the same state
        // doesn't restart the slide and fade.
        if (controls_.isShown(*control) != open)
            controls_.show(*control, open);
    }
    if (open) {
        chipBar_->enableCoins();
        chipBar_->showBar();
    } else {
        chipBar_->disableCoins();
        chipBar_->hideBar();
    }
    for (BoxWidgets& box : boxes_)
        box.betsPointer->setShowing(open);
    // Pointers run only while they are visible, and the loop above has just changed that, so the
    // current choice is applied again.
    setArrows(arrows_);
}

void TableScreen::showLimits(const std::string& minimum, const std::string& maximum)
{
    setLabel(minBet_.get(), minimum);
    setLabel(maxBet_.get(), maximum);
}

void TableScreen::showBets(const TableBoxes& boxes)
{
    for (std::int32_t b = 0; b < TableBoxes::kBoxes; ++b) {
        const Box& box = boxes.box(b);
        BoxWidgets& widgets = boxes_.at(static_cast<std::size_t>(b));
        for (std::int32_t s = 0; s < Box::kSlots; ++s) {
            const HandSlot& slot = box.slots.at(static_cast<std::size_t>(s));
            // Before the deal no slot is active, so a bet of 10 shows at slot 0. Once the hand is
            // dealt, the slot's own bet counts, doubled or not. After a split, slot 0 shows
            // nothing and slots 1 and 2 show their own bets.
            showStake({b, s}, slot.active ? slot.bet : (s == 0 && !box.split ? box.bet : 0));
        }
        setChips(widgets.super7Chips.get(), box.super7Bet);
        setLabel(widgets.super7Label.get(), box.super7Bet > 0 ? texts_.dollars(box.super7Bet) : std::string());
    }
}

// An amount of 0 empties the stack and hides the label, so this also serves to remove a stake.
void TableScreen::showStake(const HandPlace& place, std::int32_t amount)
{
    setChips(hand(place).chips.get(), amount);
    setLabel(hand(place).dollars.get(), amount > 0 ? texts_.dollars(amount) : std::string());
}

void TableScreen::showPoints(const HandPlace& place, const std::string& text) { setLabel(hand(place).points.get(), text); }

void TableScreen::showDealerPoints(const std::string& text) { setLabel(dealerPoints_.get(), text); }

// The label vanishes at once while the chips are still sliding. A second call for the same hand
// changes nothing, because slide ignores a stack that is empty or already on its way. A hand that
// busted can therefore pass through here again with its result.
void TableScreen::loseBet(const HandPlace& place)
{
    slides_.slide(*hand(place).chips, dealerHidePoint_);
    setLabel(hand(place).dollars.get(), "");
}

void TableScreen::showToolbar(std::optional<Toolbar> toolbar, const HandPlace& place)
{
    for (std::size_t i = 0; i < toolbars_.size(); ++i) {
        // Without a toolbar this is false for each index, so whichever one is up gets hidden. With
        // one, the others are hidden in the same pass, which leaves at most one action toolbar on
        // show.
        const bool shown = toolbar && static_cast<std::size_t>(*toolbar) == i;
        if (shown != toolbars_[i]->isShown())
            toolbars_[i]->transitions().show(*toolbars_[i], shown, slideToolbarMs_);
    }
    if (toolbar) {
        pointer_->setLocation(hand(place).pointer);
        pointer_->start();
    } else {
        // The pointer is shared with the insurance bar. Hiding one bar stops it, so when changing
        // from one to the other, hide the old bar before showing the new one, or the pointer ends
        // up stopped.
        pointer_->stop();
    }
}

void TableScreen::showInsuranceToolbar(std::optional<HandPlace> place)
{
    // The bar moves only if its state changes, but the pointer is set each time, so the insurance
    // question can pass from hand to hand while the bar stays up.
    if (place.has_value() != insureBar_->isShown())
        insureBar_->transitions().show(*insureBar_, place.has_value(), slideToolbarMs_);
    if (place) {
        pointer_->setLocation(hand(*place).pointer);
        pointer_->start();
    } else {
        pointer_->stop();
    }
}

void TableScreen::showDealerBust(bool shown) { dealerBust_->setShowing(shown); }

// The text and the click area go together: the label alone would take no click, and the area alone
// would block the table without telling the player why.
void TableScreen::showClickToContinue(bool shown)
{
    clickToContinue_->setShowing(shown);
    continueArea_->setShowing(shown);
}

// What is still on the table after the results belongs to the player: it slides his way.
void TableScreen::clearTable()
{
    // Collecting also drops a card step that is still pending, so no done call follows from it.
    cards_->collectAll();
    pointer_->stop();
    setLabel(dealerPoints_.get(), "");
    for (BoxWidgets& box : boxes_) {
        // Stacks already sliding to the dealer keep their course, since slide ignores them; empty
        // ones stay where they are. The side bet stacks may be missing, hence the null check.
        for (zvt::ChipStack* chips : {box.insureChips.get(), box.super7Chips.get(), box.super7WinChips.get()}) {
            if (chips != nullptr)
                slides_.slide(*chips, playerHidePoint_);
        }
        setLabel(box.super7Label.get(), "");
        if (box.scaling7)
            box.scaling7->stop();
        for (HandWidgets& widgets : box.hands) {
            slides_.slide(*widgets.chips, playerHidePoint_);
            slides_.slide(*widgets.winChips, playerHidePoint_);
            setLabel(widgets.dollars.get(), "");
            setLabel(widgets.points.get(), "");
            setLabel(widgets.result.get(), "");
        }
    }
}

void TableScreen::setChips(zvt::ChipStack* stack, std::int32_t amount)
{
    if (stack == nullptr)
        return;
    // A slide still running must be ended first. Otherwise its fade would finish later and empty
    // the stack, taking the new amount with it; settling also brings the stack home and makes it
    // opaque again.
    slides_.settle(*stack);
    stack->setTotal(amount);
}

void TableScreen::setArrows(Arrows arrows)
{
    // The choice is kept even while the pointers are hidden and can't run, so that showBetting can
    // apply it when they appear.
    arrows_ = arrows;
    for (BoxWidgets& box : boxes_) {
        if (arrows_ == Arrows::Animated && box.betsPointer->isShowing())
            box.betsPointer->start();
        else
            box.betsPointer->stop();
    }
}

// ---- The player's clicks -------------------------------------------------------------------

void TableScreen::onEvent(const zvt::Event& event)
{
    if (event.type == zvt::CLICKED && round_ != nullptr)
        onClick(event);
}

void TableScreen::onClick(const zvt::Event& event)
{
    if (event.source == continueArea_.get()) {
        round_->continueAfterRound();
    } else if (event.source == deal_.get()) {
        round_->deal();
    } else if (event.source == animateArrows_.get()) {
        setArrows(arrows_ == Arrows::Animated ? Arrows::Frozen : Arrows::Animated);
        // The switch is stored right after it is flipped, as 1 for frozen and 0 for animated, the
        // form in which the constructor reads it.
        parameters_.write(ParameterFile::kFreezeArrows, arrows_ == Arrows::Frozen ? 1 : 0);
    } else if (!onBetClick(event)) {
        onActionClick(event);
    }
}

bool TableScreen::onBetClick(const zvt::Event& event)
{
    // A left click adds a chip of the value selected in the chip bar, and a click with another
    // button removes one. Whether the bet may change at all is left to the round.
    const ChipSide side = event.a == static_cast<std::int32_t>(zvt::ClickSide::Left) ? ChipSide::Add : ChipSide::Remove;
    for (std::int32_t b = 0; b < TableBoxes::kBoxes; ++b) {
        const BoxWidgets& box = boxes_.at(static_cast<std::size_t>(b));
        if (event.source == box.betArea.get()) {
            round_->placeChip(b, BetSpot::Main, side, chipBar_->getSelectedValue());
            return true;
        }
        if (box.super7Area && event.source == box.super7Area.get()) {
            round_->placeChip(b, BetSpot::Super7, side, chipBar_->getSelectedValue());
            return true;
        }
    }
    // False tells onClick that no betting spot was hit, so it goes on to the action buttons.
    return false;
}

bool TableScreen::onActionClick(const zvt::Event& event)
{
    // Compares the source with each button of an array, so a hit counts the same from whichever
    // toolbar it comes. Together with actionButton this keeps the toolbar layout out of the round.
    const auto in = [&event](const auto& buttons) {
        for (const auto& candidate : buttons) {
            if (event.source == candidate.get())
                return true;
        }
        return false;
    };
    if (in(hits_))
        round_->act(PlayerAction::Hit, nowMs());
    else if (in(stands_))
        round_->act(PlayerAction::Stand, nowMs());
    else if (in(doubles_))
        round_->act(PlayerAction::Double, nowMs());
    else if (in(splits_))
        round_->act(PlayerAction::Split, nowMs());
    else if (event.source == insure_.get())
        round_->insure(InsuranceChoice::Insure);
    else if (event.source == pass_.get())
        round_->insure(InsuranceChoice::Pass);
    else
        return false;
    return true;
}

void TableScreen::done()
{
    // A card step can end with no round attached, and then there is nobody to tell.
    if (round_ != nullptr)
        round_->entryDone();
}

}  // namespace blackjack
