/*
 * Declares the concrete screen behind TableView: the round calls the overrides to show its state,
 * and the player's input comes back through onEvent() to the round set by attach(). Widgets are
 * grouped as the table is laid out, by box and then by hand slot, and a HandPlace picks the hand.
 * The action toolbars, the chip bar and the dealer's labels exist once for the whole table. Queued
 * entries enter through play(), while the other show calls take effect at once.
 */
#pragma once

#include "ChipSlides.h"
#include "gui/EventListener.h"
#include "ParameterFile.h"
#include "TableCards.h"
#include "TableSounds.h"
#include "TableTexts.h"
#include "TableView.h"
#include "TableWidgets.h"
#include "gui/Transitions.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zvt {
// Forward declarations suffice because the members hold these types only through unique_ptr,
// references or pointers.
class Animation;
class Button;
class ButtonBar;
class ChipStack;
class CoinBar;
class Component;
class Dealer;
class InvisibleButton;
class ZContainer;
}  // namespace zvt

namespace blackjack {

class BlackJackRound;
// Declared without an underlying type, so it is int; the full definition has to agree or the
// program does not compile.
enum class PlayerAction;
enum class InsuranceChoice;

enum class Arrows { Animated, Frozen };

// The table's components, built from its configuration onto the table's container, showing
// what the round asks and passing the player's clicks on to it.
class TableScreen : public TableView, public zvt::EventListener {
public:
    TableScreen(zvt::ZContainer& table, const std::string& prefix, ParameterFile parameters);
    // Defined out of line because unique_ptr needs the complete widget types to delete them, and
    // here they are only forward declared.
    ~TableScreen() override;
    TableScreen(const TableScreen&) = delete;
    TableScreen& operator=(const TableScreen&) = delete;

    // Keeps a plain pointer and takes no ownership, so the round must stay alive while the screen
    // can still reach it. round_ is null until this call, which therefore has to come before the
    // first click is passed on.
    void attach(BlackJackRound& round) { round_ = &round; }
    bool hasSuper7Spots() const { return super7Spots_; }

    // What the player sees and where he clicks, for automation and diagnostics.
    const zvt::Component& betSpot(std::int32_t box) const;
    const zvt::Component& dealButton() const;
    const zvt::Component& continueArea() const;
    const zvt::Component& arrowsButton() const;
    const zvt::Component& chipCoin(std::int32_t index) const;
    std::int32_t chipCount() const;
    // The insure or pass button while the insurance toolbar is on screen.
    const zvt::Component* insuranceButton(InsuranceChoice choice) const;
    // The action's button in the toolbar on screen, if that toolbar has one.
    const zvt::Component* actionButton(PlayerAction action) const;
    std::string resultText(const HandPlace& place) const;
    std::string stakeText(const HandPlace& place) const;
    std::string pointsText(const HandPlace& place) const;
    std::string dealerPointsText() const;

    // The end of each entry has to be reported to the queue. Until then ActionQueue counts the
    // entry as playing and starts neither the next entry nor the follow-up.
    void play(const QueueEntry& entry) override;
    void showBetting(bool open, const std::string& prompt) override;
    void showLimits(const std::string& minimum, const std::string& maximum) override;
    void showBets(const TableBoxes& boxes) override;
    void showStake(const HandPlace& place, std::int32_t amount) override;
    void showPoints(const HandPlace& place, const std::string& text) override;
    void showDealerPoints(const std::string& text) override;
    void loseBet(const HandPlace& place) override;
    void showToolbar(std::optional<Toolbar> toolbar, const HandPlace& place) override;
    void showInsuranceToolbar(std::optional<HandPlace> place) override;
    void showDealerBust(bool shown) override;
    void showClickToContinue(bool shown) override;
    void clearTable() override;
    // Bypasses the queue, so the sound starts at once even while an entry is still playing.
    void playSound(TableSound sound) override { sounds_.play(sound); }
    // Totals outside 1 to 21 stay silent: 21 is announced, 22 is not.
    void announceTotal(std::int32_t total) override { sounds_.announce(total); }

    void onEvent(const zvt::Event& event) override;

private:
    // Widgets of one hand. The stake and the winnings are separate stacks, so either can change
    // without the other.
    struct HandWidgets {
        std::unique_ptr<zvt::Button> dollars;
        std::unique_ptr<zvt::Button> points;
        std::unique_ptr<zvt::Button> result;
        std::unique_ptr<zvt::ChipStack> chips;
        std::unique_ptr<zvt::ChipStack> winChips;
        // A position held by value, not a widget; the hands have no animation of their own, and
        // the screen has a single pointer_.
        zvt::Point pointer;
    };
    // Widgets of one box. The side bet and insurance stacks exist once per box, while stakes,
    // points and results are kept per hand, so that split hands show their own.
    struct BoxWidgets {
        std::unique_ptr<zvt::Button> betArea;
        std::unique_ptr<zvt::Button> super7Area;
        std::unique_ptr<zvt::Button> super7Label;
        std::unique_ptr<zvt::Animation> scaling7;
        std::unique_ptr<zvt::Animation> betsPointer;
        std::unique_ptr<zvt::ChipStack> super7Chips;
        std::unique_ptr<zvt::ChipStack> super7WinChips;
        std::unique_ptr<zvt::ChipStack> insureChips;
        std::array<HandWidgets, Box::kSlots> hands;
    };

    void buildBoxes();
    void buildHand(std::int32_t box, std::int32_t slot, HandWidgets& hand);
    void buildToolbars();
    void buildControls();
    // Returns a reference and so cannot report a missing hand; the place must name an existing box
    // and slot.
    HandWidgets& hand(const HandPlace& place);
    void showResult(const QueueEntry& entry);
    void showSuper7(const QueueEntry& entry);
    void setArrows(Arrows arrows);
    void setChips(zvt::ChipStack* stack, std::int32_t amount);
    void onClick(const zvt::Event& event);
    bool onBetClick(const zvt::Event& event);
    bool onActionClick(const zvt::Event& event);
    void done();

    // Members are constructed in the order declared here, whatever an initialiser list says, and
    // destroyed in reverse. Moving one changes what the later ones can rely on.
    tabrina::TableWidgets widgets_;
    ParameterFile parameters_;
    TableTexts texts_;
    BlackJackRound* round_ = nullptr;
    std::unique_ptr<zvt::Dealer> dealer_;
    std::unique_ptr<TableCards> cards_;
    TableSounds sounds_;
    // Has no default value, unlike arrows_ and super7Spots_, so the constructor must set it before
    // it is read.
    std::int32_t slideToolbarMs_;
    ChipSlides slides_;
    zvt::Point dealerHidePoint_;
    zvt::Point playerHidePoint_;
    bool super7Spots_ = false;
    Arrows arrows_ = Arrows::Animated;
    std::array<BoxWidgets, TableBoxes::kBoxes> boxes_;
    // One bar for each Toolbar value, 0 to 3. The insurance bar is not among those values and is
    // held apart.
    std::array<std::unique_ptr<zvt::ButtonBar>, 4> toolbars_;
    std::unique_ptr<zvt::ButtonBar> insureBar_;
    // Every toolbar has hit and stand, hence four of each. Double appears only in toolbars 1 and
    // 3, and split only in 2 and 3, hence two of each below.
    std::array<std::unique_ptr<zvt::Button>, 4> hits_;
    std::array<std::unique_ptr<zvt::Button>, 4> stands_;
    std::array<std::unique_ptr<zvt::Button>, 2> doubles_;
    std::array<std::unique_ptr<zvt::Button>, 2> splits_;
    std::unique_ptr<zvt::Button> insure_;
    std::unique_ptr<zvt::Button> pass_;
    std::unique_ptr<zvt::CoinBar> chipBar_;
    std::unique_ptr<zvt::Button> deal_;
    std::unique_ptr<zvt::Button> animateArrows_;
    std::unique_ptr<zvt::Button> placeYourBets_;
    std::unique_ptr<zvt::Button> minBet_;
    std::unique_ptr<zvt::Button> maxBet_;
    std::unique_ptr<zvt::Button> dealerPoints_;
    std::unique_ptr<zvt::Button> dealerBust_;
    std::unique_ptr<zvt::Button> clickToContinue_;
    std::unique_ptr<zvt::Animation> pointer_;
    std::unique_ptr<zvt::InvisibleButton> continueArea_;
    // Last, so that it goes before the controls it moves.
    zvt::Transitions controls_;
};

}  // namespace blackjack
