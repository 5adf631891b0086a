/*
 * Places, turns, moves and collects the card pictures, and reports the end of each such step
 * except collecting through finished_. A step records the card and the event type it waits for in
 * awaited_ and awaitedEvent_, and onEvent completes it when both match. Cards travel from free_ to
 * placed_ when dealt, to collecting_ when the table is cleared, and back to free_ once the dealer
 * reports them collected. cards_ owns them throughout, so the other lists hold plain pointers.
 */
#include "TableCards.h"

#include "gui/Bitmap.h"
#include "base/ConfigManager.h"
#include "cards/Dealer.h"
#include "cards/ThreeDeeImage.h"

#include <algorithm>
#include <cmath>

namespace blackjack {

namespace {

constexpr double kQuarterTurn = 0.25;
constexpr double kFixedOne = 65536.0;
constexpr double kDefaultBoxAlphas[] = {0.25, 0.5, 0.75};
constexpr double kSlotSpread = 0.05;
constexpr double kPeekAlpha = 0.5;
constexpr double kPeekRho = 0.3;
constexpr std::int32_t kSidewaysFlag = 1;

std::string handKey(std::int32_t box, std::int32_t slot)
{
    return "dealerAndCards.playerHands(" + std::to_string(box) + ").playerHand(" + std::to_string(slot) + ").cardPosition";
}

double readNumber(const std::string& prefix, const std::string& key, double fallback)
{
    float value = static_cast<float>(fallback);
    zvt::ConfigManager::getFloat(prefix, key, value);
    return value;
}

}  // namespace

TableCards::TableCards(const std::string& prefix, zvt::Dealer& dealer, std::int32_t splitCardsMs, std::function<void()> finished)
    : prefix_(prefix), dealer_(dealer), splitCardsMs_(splitCardsMs), finished_(std::move(finished))
{
    const std::string world = prefix_ + ".dealerAndCards.dealer";
    tableRadius_ = readNumber(world, "Dealer.tableRadius", tableRadius_);
    minAlpha_ = readNumber(world, "Dealer.minDealingAlpha", minAlpha_);
    maxAlpha_ = readNumber(world, "Dealer.maxDealingAlpha", maxAlpha_);
    dealerPlacement_ = readPlacement("dealerAndCards.dealerHand.cardPosition", {});
    const std::string peek = prefix_ + ".dealerAndCards.checkDealerBlackjackCardPosition";
    peekPlacement_.initAlpha = readNumber(peek, "alpha", kPeekAlpha);
    peekPlacement_.initRho = readNumber(peek, "rho", kPeekRho);
    for (std::int32_t box = 0; box < kBoxes; ++box) {
        for (std::int32_t slot = 0; slot < kSlots; ++slot) {
            // Unconfigured hands spread over the table, the slots of a box side by side.
            CardPlacement fallback;
            // In box 0 the defaults are 0.25 for slot 0, 0.20 for slot 1 and 0.30 for slot 2, so
            // split hands lie on either side of the unsplit one.
            fallback.initAlpha = kDefaultBoxAlphas[box] + (slot == 0 ? 0.0 : (slot == 1 ? -kSlotSpread : kSlotSpread));
            handPlacements_[static_cast<std::size_t>(box)][static_cast<std::size_t>(slot)] =
                readPlacement(handKey(box, slot), fallback);
        }
    }
    dealer_.dealerEvents().addListener(*this);
}

TableCards::~TableCards() = default;

CardPlacement TableCards::readPlacement(const std::string& key, const CardPlacement& fallback) const
{
    const std::string at = prefix_ + "." + key;
    CardPlacement placement = fallback;
    placement.initAlpha = readNumber(at, "initAlpha", fallback.initAlpha);
    placement.deltaAlpha = readNumber(at, "deltaAlpha", fallback.deltaAlpha);
    placement.initRho = readNumber(at, "initRho", fallback.initRho);
    placement.deltaRho = readNumber(at, "deltaRho", fallback.deltaRho);
    placement.sidewaysAlpha = readNumber(at, "sidewaysAlpha", fallback.sidewaysAlpha);
    placement.sidewaysRho = readNumber(at, "sidewaysRho", fallback.sidewaysRho);
    return placement;
}

const CardPlacement& TableCards::placementOf(Target target, const HandPlace& place) const
{
    if (target == Target::Dealer)
        return dealerPlacement_;
    return handPlacements_.at(static_cast<std::size_t>(place.box)).at(static_cast<std::size_t>(place.slot));
}

// Reuses a collected card if there is one and creates another otherwise. The listener is added
// only on creation, so a card dealt many times still reports to this object through one
// registration. The returned reference stays valid when cards_ grows, because the vector holds
// pointers.
zvt::ThreeDeeImage& TableCards::takeCard()
{
    if (!free_.empty()) {
        zvt::ThreeDeeImage* card = free_.back();
        free_.pop_back();
        return *card;
    }
    cards_.push_back(std::make_unique<zvt::ThreeDeeImage>(prefix_ + ".dealerAndCards.dealer.Dealer.topCard"));
    zvt::ThreeDeeImage& card = *cards_.back();
    card.setBack(std::make_unique<zvt::Bitmap>(prefix_ + ".dealerAndCards.cardBack"));
    card.completionEvents().addListener(*this);
    return card;
}

void TableCards::showFace(zvt::ThreeDeeImage& card, std::uint8_t code) const
{
    card.setFront(std::make_unique<zvt::Bitmap>(prefix_ + ".dealerAndCards.cardBitmaps(" + std::to_string(code) + ")"));
}

void TableCards::deal(const QueueEntry& entry)
{
    zvt::ThreeDeeImage& card = takeCard();
    // A face-down card has the back picture on both sides until revealHoleCard puts its real face
    // on the front.
    if (entry.face == Face::Up)
        showFace(card, entry.card);
    else
        card.setFront(std::make_unique<zvt::Bitmap>(prefix_ + ".dealerAndCards.cardBack"));
    placed_.push_back({&card, entry.target, entry.place, entry.cardIndex});
    // The awaited card and event are set before the dealer starts, so that even an event raised
    // during the call would find its match.
    awaited_ = &card;
    awaitedEvent_ = zvt::CARD_LANDED;
    const CardPlacement& placement = placementOf(entry.target, entry.place);
    const bool sideways = entry.lay == Lay::Sideways;
    const double alpha = sideways ? placement.sidewaysAlphaOf(entry.cardIndex) : placement.alpha(entry.cardIndex);
    const double rho = sideways ? placement.sidewaysRhoOf(entry.cardIndex) : placement.rho(entry.cardIndex);
    dealer_.deal(card, alpha, rho, entry.face == Face::Up ? zvt::Face::Up : zvt::Face::Down, sideways ? kSidewaysFlag : 0);
}

// Turns the dealer's card at the entry's index face up and, for a peek, moves it at the same time.
// If no such card has been placed, the step finishes at once so that whoever waits for it can go
// on.
void TableCards::revealHoleCard(const QueueEntry& entry)
{
    Placed* hole = find(Target::Dealer, {}, entry.cardIndex);
    if (hole == nullptr) {
        finished_();
        return;
    }
    // The front picture must be in place before the turn brings it into view.
    showFace(*hole->card, entry.card);
    awaited_ = hole->card;
    awaitedEvent_ = zvt::TWEEN_ENDED;
    if (entry.kind == EntryKind::PeekHoleCard)
        moveTo(*hole->card, peekPlacement_.initAlpha, peekPlacement_.initRho, zvt::ThreeDeeComponent::kTurnOverMs);
    // When no turn was started and no tween is running, there is no end to wait for, so the step
    // finishes here.
    if (!hole->card->turnOver(zvt::Face::Up) && !hole->card->hasTweens())
        finishWith(hole->card);
}

void TableCards::moveApart(std::int32_t box)
{
    const zvt::ThreeDeeImage* last = nullptr;
    for (Placed& placed : placed_) {
        if (placed.target != Target::Hand || placed.place.box != box || placed.place.slot != 0)
            continue;
        // The first card stays with the hand that was split, the second starts the new hand.
        placed.place.slot = placed.index == 0 ? 1 : 2;
        // Each of the two cards is now the first of its own hand, so both are placed without a
        // delta, and a later card with index 1 lies next to them.
        placed.index = 0;
        const CardPlacement& placement = placementOf(Target::Hand, placed.place);
        moveTo(*placed.card, placement.alpha(0), placement.rho(0), splitCardsMs_);
        last = placed.card;
    }
    if (last == nullptr) {
        finished_();
        return;
    }
    // One card is enough to wait for, because the moves start together and take the same time.
    awaited_ = last;
    awaitedEvent_ = zvt::TWEEN_ENDED;
}

void TableCards::moveTo(zvt::ThreeDeeImage& card, double alpha, double rho, std::int32_t durationMs)
{
    // Maps alpha from 0..1 onto the dealing range and shifts it by a quarter turn. With the
    // default range of 0.125 to 0.375, alpha 0 gives -0.125, 0.5 gives 0 and 1 gives 0.125, which
    // is 8192 in the 16.16 fixed-point form.
    const double spin = (maxAlpha_ - minAlpha_) * alpha + minAlpha_ - kQuarterTurn;
    card.tweenTo(zvt::TweenTarget::Spin, static_cast<zvt::Fixed>(std::trunc(spin * kFixedOne)), durationMs, zvt::Curves::smooth);
    card.tweenTo(zvt::TweenTarget::Radius, static_cast<zvt::Fixed>(std::trunc(rho * tableRadius_ * kFixedOne)), durationMs,
                 zvt::Curves::smooth);
}

// Cards wait in collecting_ until CARDS_COLLECTED arrives, so takeCard can't hand out one that is
// still on its way back.
void TableCards::collectAll()
{
    for (const Placed& placed : placed_)
        collecting_.push_back(placed.card);
    placed_.clear();
    // A card still under way no longer counts as a pending step, so its late event doesn't call
    // finished_.
    awaited_ = nullptr;
    if (!collecting_.empty())
        dealer_.collectAll();
}

// The place is ignored for the dealer, who has a single hand. The result points into placed_ and
// must not be kept across a deal or a collection.
TableCards::Placed* TableCards::find(Target target, const HandPlace& place, std::int32_t index)
{
    const auto found = std::find_if(placed_.begin(), placed_.end(), [&](const Placed& placed) {
        return placed.target == target && placed.index == index && (target == Target::Dealer || placed.place == place);
    });
    return found == placed_.end() ? nullptr : &*found;
}

void TableCards::finishWith(const zvt::Component* card)
{
    if (card != awaited_ || awaited_ == nullptr)
        return;
    // Cleared before the callback, since finished_ may start the next step at once and that step
    // sets awaited_ anew.
    awaited_ = nullptr;
    finished_();
}

void TableCards::onEvent(const zvt::Event& event)
{
    if (event.type == zvt::CARDS_COLLECTED) {
        for (zvt::ThreeDeeImage* card : collecting_) {
            card->setShowing(false);
            free_.push_back(card);
        }
        collecting_.clear();
        return;
    }
    if (event.type == awaitedEvent_)
        finishWith(event.source);
}

}  // namespace blackjack
