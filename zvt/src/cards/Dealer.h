#pragma once

#include "base/ReportSource.h"
#include "base/ThreeDeePosition.h"
#include "cards/ThreeDeeComponent.h"
#include "cards/ThreeDeeWorld.h"
#include "gui/EventListener.h"
#include "gui/EventSource.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

namespace zvt {

class Animation;
class Sound;
class ThreeDeeImage;

// A world with a dealer figure that deals cards from its hand to polar places on the table,
// turning step by step towards each card's direction, and collects them again. It announces
// CARD_LANDED (source = the card), ALL_CARDS_LANDED and CARDS_COLLECTED on dealerEvents().
class Dealer : public ThreeDeeWorld, public EventListener {
public:
    static constexpr std::int32_t kDealingAnimationKey = 0x10000000;
    static constexpr std::int32_t kTransitionAnimationKey = 0x10000001;
    static constexpr std::int32_t kTopCardKey = 0x10000002;
    static constexpr std::int32_t kBottomCardKey = 0x0FFFFFFF;
    static constexpr std::int32_t kFirstDealtCardKey = 0x10000400;
    static constexpr std::int32_t kCollectSpinMs = 800;
    static constexpr float kDefaultDealCardSpeed = 760.0F;

    enum class State : std::int32_t { Dealing = 0, Turning = 1, Idle = 2 };

    explicit Dealer(std::string_view prefix);
    ~Dealer() override;

    EventSource& dealerEvents() { return dealerEvents_; }

    // Deals the card to (alpha across the dealing range, rho × table radius); `flag` 1 lays it
    // sideways. The card joins the world if it is not a member yet.
    void deal(ThreeDeeComponent& card, double alpha, double rho, Face face, std::int32_t flag);
    void collectAll();
    void collect(ThreeDeeComponent& card);
    bool isIdle() const { return state_ == State::Idle; }
    State getState() const { return state_; }
    std::int32_t getDirection() const { return direction_; }
    std::int32_t getDirectionCount() const { return static_cast<std::int32_t>(dealing_.size()); }
    Animation& dealingAnimation(std::int32_t direction) { return *dealing_.at(static_cast<std::size_t>(direction)).animation; }
    Animation& transitionAnimation(std::int32_t index) { return *transitions_.at(static_cast<std::size_t>(index)).animation; }
    ThreeDeeImage& topCard() { return *topCard_; }
    ThreeDeeImage& bottomCard() { return *bottomCard_; }

    void onEvent(const Event& event) override;

private:
    // An animation of the figure with the places of the two hand cards at each frame.
    struct Move {
        std::unique_ptr<Animation> animation;
        std::vector<ThreeDeePosition> top;
        std::vector<ThreeDeePosition> bottom;
        std::int32_t flightFrame = 0;
    };
    struct Job {
        ThreeDeeComponent* card = nullptr;
        double spinTurns = 0.0;
        double radius = 0.0;  // in table units
        std::int32_t flightMs = 0;
        std::int32_t direction = 0;
        Face face = Face::Down;
        std::int32_t flag = 0;
    };

    static std::int32_t countOf(const std::string& prefix, const char* key, const ReportSource& source,
                                const char* missing);
    Move readMove(const std::string& prefix, const char* animations, const char* top, const char* bottom, std::int32_t index);
    void startHeadJob();
    void showOnly(const Animation* shown);
    void placeHand(const Move& move, std::int32_t frame);
    void launch(const Job& job, const Move& move, std::int32_t frame);
    void land(ThreeDeeComponent& card);
    void arrive(ThreeDeeComponent& card);
    void listenTo(ThreeDeeComponent& card);
    const Move* moveOf(const Component* source) const;
    void broadcastEvent(std::int32_t type, Component* source);

    EventSource dealerEvents_;
    float dealCardSpeed_ = kDefaultDealCardSpeed;
    float tableRadius_ = 0.0F;
    float minDealingAlpha_ = 0.125F;
    float maxDealingAlpha_ = 0.375F;
    std::int32_t animationsOffsetX_ = 0;
    std::vector<Move> dealing_;
    std::vector<Move> transitions_;
    std::unique_ptr<ThreeDeeImage> topCard_;
    std::unique_ptr<ThreeDeeImage> bottomCard_;
    std::string soundPrefix_;
    std::vector<std::unique_ptr<Sound>> dealSounds_;
    State state_ = State::Idle;
    std::int32_t direction_ = 1;
    const Move* turning_ = nullptr;  // the transition playing
    std::int32_t turnStep_ = 0;      // +1 or -1 while turning
    bool flightPending_ = false;     // the playing dealing animation has not let its card go yet
    std::deque<Job> queue_;
    std::vector<Job> inFlight_;
    std::vector<ThreeDeeComponent*> onTable_;
    std::vector<ThreeDeeComponent*> returning_;
    std::vector<ThreeDeeComponent*> heard_;
    std::int32_t dealtCount_ = 0;
};

}  // namespace zvt
