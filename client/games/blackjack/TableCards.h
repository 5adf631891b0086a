#pragma once

#include "QueueEntry.h"
#include "gui/EventListener.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zvt {
class Component;
class Dealer;
class ThreeDeeImage;
}  // namespace zvt

namespace blackjack {

// Where a hand's cards lie on the dealer's polar table: the first card at (initAlpha,
// initRho), every further one moved by the deltas.
struct CardPlacement {
    double initAlpha = 0.5;
    double deltaAlpha = 0.0;
    double initRho = 1.0;
    double deltaRho = 0.0;
    double sidewaysAlpha = 0.0;
    double sidewaysRho = 0.0;

    double alpha(std::int32_t index) const { return initAlpha + deltaAlpha * index; }
    double rho(std::int32_t index) const { return initRho + deltaRho * index; }
    // A card laid across lies that far on from the card before it.
    double sidewaysAlphaOf(std::int32_t index) const { return alpha(index - 1) + sidewaysAlpha; }
    double sidewaysRhoOf(std::int32_t index) const { return rho(index - 1) + sidewaysRho; }
};

// The table's cards: pictures in the dealer's world that the dealer flies to the hands, turns
// and collects. Cards are kept for the table's lifetime and dealt again after each collection.
class TableCards : public zvt::EventListener {
public:
    static constexpr std::int32_t kBoxes = 3;
    static constexpr std::int32_t kSlots = 3;

    // `prefix` is the table's; `finished` is called when the card of the running entry has
    // landed, turned or moved.
    TableCards(const std::string& prefix, zvt::Dealer& dealer, std::int32_t splitCardsMs, std::function<void()> finished);
    ~TableCards() override;
    TableCards(const TableCards&) = delete;
    TableCards& operator=(const TableCards&) = delete;

    void deal(const QueueEntry& entry);
    // The hole card shows its face where it lies, or, at the peek, at the peek place.
    void revealHoleCard(const QueueEntry& entry);
    // A split box's two cards move to slots 1 and 2.
    void moveApart(std::int32_t box);
    void collectAll();

    void onEvent(const zvt::Event& event) override;

private:
    struct Placed {
        zvt::ThreeDeeImage* card = nullptr;
        Target target = Target::Hand;
        HandPlace place;
        std::int32_t index = 0;
    };

    CardPlacement readPlacement(const std::string& key, const CardPlacement& fallback) const;
    const CardPlacement& placementOf(Target target, const HandPlace& place) const;
    zvt::ThreeDeeImage& takeCard();
    Placed* find(Target target, const HandPlace& place, std::int32_t index);
    void showFace(zvt::ThreeDeeImage& card, std::uint8_t code) const;
    void moveTo(zvt::ThreeDeeImage& card, double alpha, double rho, std::int32_t durationMs);
    void finishWith(const zvt::Component* card);

    std::string prefix_;
    zvt::Dealer& dealer_;
    std::int32_t splitCardsMs_;
    std::function<void()> finished_;
    double tableRadius_ = 100.0;
    double minAlpha_ = 0.125;
    double maxAlpha_ = 0.375;
    CardPlacement dealerPlacement_;
    CardPlacement peekPlacement_;
    std::array<std::array<CardPlacement, kSlots>, kBoxes> handPlacements_{};
    std::vector<std::unique_ptr<zvt::ThreeDeeImage>> cards_;
    std::vector<zvt::ThreeDeeImage*> free_;
    std::vector<zvt::ThreeDeeImage*> collecting_;
    std::vector<Placed> placed_;
    const zvt::Component* awaited_ = nullptr;
    std::int32_t awaitedEvent_ = 0;
};

}  // namespace blackjack
