/*
 * Runs dealing as a small state machine driven by animation and tween events. A dealt card waits
 * in queue_ while the figure turns one direction at a time; it leaves the queue when the dealing
 * animation shows its flight frame, moves to inFlight_, and lands when its tweens end. Each
 * stopped animation starts the next step, until an empty queue makes the dealer idle. Collecting
 * runs beside this through returning_ and does not involve the figure. Angles are held in turns,
 * so a quarter turn is 0.25.
 */
#include "cards/Dealer.h"

#include "audio/Sound.h"
#include "base/ConfigManager.h"
#include "base/FixedArithmetic.h"
#include "base/Log.h"
#include "cards/ThreeDeeImage.h"
#include "gui/Animation.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zvt {

namespace {

constexpr const char* kSourceName = "zvt/src/Dealer";
constexpr double kTwoPi = 6.283192;
constexpr double kQuarter = 0.25;

std::string indexed(const std::string& prefix, std::int32_t index) { return prefix + "(" + std::to_string(index) + ")"; }

Fixed turnsToFixed(double turns) { return toFixed(turns); }

bool isListed(const std::vector<ThreeDeeComponent*>& cards, const ThreeDeeComponent* card)
{
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

}  // namespace

std::int32_t Dealer::countOf(const std::string& prefix, const char* key, const ReportSource& source, const char* missing)
{
    std::int32_t count = 0;
    if (!ConfigManager::getInt(prefix, key, count) || count < 1) {
        Log::reportFatal(source, "%s", missing);
    }
    return count;
}

// Reads one hand place per frame for both cards, so top and bottom have the same length and can be
// indexed by the animation's frame number. The horizontal offset must have been read from the
// configuration before this is called.
Dealer::Move Dealer::readMove(const std::string& prefix, const char* animations, const char* top, const char* bottom,
                              std::int32_t index)
{
    Move move;
    move.animation = std::make_unique<Animation>(indexed(prefix + ".Dealer." + animations, index));
    for (std::int32_t frame = 0; frame < move.animation->numFrames(); ++frame) {
        ThreeDeePosition place;
        ConfigManager::getThreeDeePosition(prefix, indexed(indexed(std::string("Dealer.") + top, index) + ".position", frame), place);
        move.top.push_back(place);
        // Reset so that the bottom card does not start from the values just read for the top card.
        place = {};
        ConfigManager::getThreeDeePosition(prefix, indexed(indexed(std::string("Dealer.") + bottom, index) + ".position", frame), place);
        move.bottom.push_back(place);
    }
    move.animation->setLocation(move.animation->getX() + animationsOffsetX_, move.animation->getY());
    move.animation->animationEvents().addListener(*this);
    return move;
}

Dealer::Dealer(std::string_view prefix) : ThreeDeeWorld(prefix), soundPrefix_(std::string(prefix) + ".Dealer.dealCardSound")
{
    const std::string p(prefix);
    ConfigManager::getFloat("zvt", "globals.DealCardSpeed", dealCardSpeed_);
    ConfigManager::getFloat(p, "Dealer.tableRadius", tableRadius_);
    ConfigManager::getFloat(p, "Dealer.minDealingAlpha", minDealingAlpha_);
    ConfigManager::getFloat(p, "Dealer.maxDealingAlpha", maxDealingAlpha_);
    ConfigManager::getInt(p, "Dealer.animationsOffsetX", animationsOffsetX_);
    const std::int32_t n = countOf(p, "Dealer.DealingAnimations.Elements", ReportSource(kSourceName),
                                   "woops.. no dealing animations found.");
    const std::int32_t transitions =
        countOf(p, "Dealer.TransitionAnimations.Elements", ReportSource(kSourceName),
                "woops.. no transition animations found.");
    // Transition i joins directions i and i + 1, hence one fewer than the directions. As at least
    // one transition is required, there are at least two directions, which the starting direction
    // 1 relies on.
    if (transitions != n - 1) {
        Log::reportFatal(ReportSource(kSourceName),
                         "woops.. Incorrect number of TransitionAnimations. config manager is returning too many for "
                         "#elements %d!=%d",
                         transitions, n - 1);
    }
    for (std::int32_t i = 0; i < n; ++i) {
        dealing_.push_back(readMove(p, "dealingAnimations", "topCardDealingPositions", "bottomCardDealingPositions", i));
        ConfigManager::getInt(p, indexed("Dealer.frameNumberWhereFlightBegins", i) + ".frame.number", dealing_.back().flightFrame);
        add2D(*dealing_.back().animation, kDealingAnimationKey);
    }
    for (std::int32_t i = 0; i < transitions; ++i) {
        transitions_.push_back(readMove(p, "transitionAnimations", "topCardTransitionPositions", "bottomCardTransitionPositions", i));
        add2D(*transitions_.back().animation, kTransitionAnimationKey);
    }
    topCard_ = std::make_unique<ThreeDeeImage>(p + ".Dealer.topCard");
    bottomCard_ = std::make_unique<ThreeDeeImage>(p + ".Dealer.bottomCard");
    topCard_->setDepthKey(kTopCardKey);
    bottomCard_->setDepthKey(kBottomCardKey);
    add3D(*topCard_);
    add3D(*bottomCard_);
    showOnly(dealing_[static_cast<std::size_t>(direction_)].animation.get());
    placeHand(dealing_[static_cast<std::size_t>(direction_)], 0);
}

Dealer::~Dealer() = default;

void Dealer::showOnly(const Animation* shown)
{
    for (std::vector<Move>* moves : {&dealing_, &transitions_}) {
        for (Move& move : *moves) {
            move.animation->setShowing(move.animation.get() == shown);
        }
    }
}

void Dealer::placeHand(const Move& move, std::int32_t frame)
{
    // A frame outside the list leaves the hand as it was. Checking top is enough, since readMove
    // fills both lists together.
    if (frame < 0 || frame >= static_cast<std::int32_t>(move.top.size())) {
        return;
    }
    topCard_->setPosition(move.top[static_cast<std::size_t>(frame)]);
    bottomCard_->setPosition(move.bottom[static_cast<std::size_t>(frame)]);
    topCard_->update();
    bottomCard_->update();
}

void Dealer::listenTo(ThreeDeeComponent& card)
{
    // heard_ keeps a card after it is collected, so dealing the same card again does not register
    // this listener a second time.
    if (!isListed(heard_, &card)) {
        heard_.push_back(&card);
        card.completionEvents().addListener(*this);
    }
}

void Dealer::deal(ThreeDeeComponent& card, double alpha, double rho, Face face, std::int32_t flag)
{
    if (!isListed(onTable_, &card)) {
        onTable_.push_back(&card);
    }
    if (!hasChild(card)) {
        add3D(card);
    }
    listenTo(card);
    const auto n = static_cast<std::int32_t>(dealing_.size());
    const double radius = rho * tableRadius_;
    // With the default range of 0.125 to 0.375, alpha 0, 0.5 and 1 give spins of -0.125, 0 and
    // 0.125 turns. At the default speed of 760 a radius of 100 takes 100 * 760 * 0.002 = 152 ms.
    // The factor 0.99 keeps alpha 1 inside the last direction: with five directions 4.95 is cut to
    // 4. Only the direction uses the clamped alpha.
    Job job{.card = &card,
            .spinTurns = (maxDealingAlpha_ - minDealingAlpha_) * alpha + minDealingAlpha_ - kQuarter,
            .radius = radius,
            .flightMs = static_cast<std::int32_t>(std::trunc(radius * dealCardSpeed_ * 0.002)),
            .direction = static_cast<std::int32_t>(std::trunc(n * std::clamp(alpha, 0.0, 1.0) * 0.99)) % n,
            .face = face,
            .flag = flag};
    // The card stays hidden until launch puts it in the dealer's hand. The rising key gives each
    // later card a higher place in the depth order than the one before.
    card.setShowing(false);
    card.setPolar(0, kFirstDealtCardKey + dealtCount_++, 0);
    queue_.push_back(job);
    if (isIdle()) {
        startHeadJob();
    }
}

// Takes the next step towards the job at the head of the queue but leaves it there; only the
// flight frame removes it. A turn covers one direction, after which onEvent calls this again.
// Going from direction 1 to 3 plays transitions 1 and 2 forward; going back plays 2 and then 1 in
// reverse.
void Dealer::startHeadJob()
{
    if (queue_.empty()) {
        state_ = State::Idle;
        return;
    }
    const Job& job = queue_.front();
    if (job.direction == direction_) {
        state_ = State::Dealing;
        Move& move = dealing_[static_cast<std::size_t>(direction_)];
        showOnly(move.animation.get());
        move.animation->setReverse(Direction::Forward);
        placeHand(move, 0);
        // Set before the start so that the first showing of the flight frame releases the card,
        // and cleared there so that one run releases no more than one.
        flightPending_ = true;
        move.animation->start();
        Sound* free = nullptr;
        // A sound still playing is not reused, so quick deals can overlap. The pool grows only
        // when all its sounds are busy.
        for (const std::unique_ptr<Sound>& sound : dealSounds_) {
            if (!sound->isPlaying()) {
                free = sound.get();
                break;
            }
        }
        if (free == nullptr) {
            dealSounds_.push_back(std::make_unique<Sound>(soundPrefix_));
            free = dealSounds_.back().get();
        }
        free->play(0, 0);
        return;
    }
    state_ = State::Turning;
    turnStep_ = job.direction > direction_ ? 1 : -1;
    turning_ = &transitions_[static_cast<std::size_t>(turnStep_ > 0 ? direction_ : direction_ - 1)];
    showOnly(turning_->animation.get());
    turning_->animation->setReverse(turnStep_ > 0 ? Direction::Forward : Direction::Reverse);
    // The hand follows the animation's present frame instead of frame 0, because a reversed turn
    // need not begin there.
    placeHand(*turning_, turning_->animation->currentFrame());
    turning_->animation->start();
}

const Dealer::Move* Dealer::moveOf(const Component* source) const
{
    for (const std::vector<Move>* moves : {&dealing_, &transitions_}) {
        for (const Move& move : *moves) {
            if (move.animation.get() == source) {
                return &move;
            }
        }
    }
    return nullptr;
}

void Dealer::onEvent(const Event& event)
{
    if (event.type == TWEEN_ENDED) {
        // The cast relies on tween ends reaching this listener only from cards, which listenTo
        // registers.
        auto* card = static_cast<ThreeDeeComponent*>(event.source);
        if (std::any_of(inFlight_.begin(), inFlight_.end(), [&](const Job& job) { return job.card == card; })) {
            land(*card);
        } else if (isListed(returning_, card)) {
            arrive(*card);
        }
        return;
    }
    const Move* move = moveOf(event.source);
    if (move == nullptr) {
        return;
    }
    // Events from an animation of another direction, or one that stops outside the dealing state,
    // must not release a card or advance the queue.
    const bool isDealing = move == &dealing_[static_cast<std::size_t>(direction_)] && state_ == State::Dealing;
    if (event.type == ANIMATION_FRAME_SHOWN) {
        placeHand(*move, event.a);
        if (isDealing && flightPending_ && event.a == move->flightFrame && !queue_.empty()) {
            flightPending_ = false;
            // Copied because popping the queue destroys the element that front() refers to.
            const Job job = queue_.front();
            queue_.pop_front();
            launch(job, *move, event.a);
        }
    } else if (event.type == ANIMATION_STOPPED) {
        if (isDealing) {
            state_ = State::Idle;
            startHeadJob();
        } else if (move == turning_ && state_ == State::Turning) {
            turning_ = nullptr;
            // The direction changes only once the turn has finished, so until then it still names
            // the side the figure came from.
            direction_ += turnStep_;
            startHeadJob();
        }
    }
}

// Puts the card where the top hand card is at this frame, then tweens it to its table place by a
// translation applied after rotation. land later replaces that translation with polar values.
void Dealer::launch(const Job& job, const Move& move, std::int32_t frame)
{
    ThreeDeeComponent& card = *job.card;
    card.setPosition(move.top[static_cast<std::size_t>(frame)]);
    card.setShowing(true);
    inFlight_.push_back(job);
    // Spin 0 gives an angle of minus a quarter turn, so the card flies straight along positive y.
    // At radius 100 a spin of 0.125 ends near (-71, 71) and a spin of -0.125 near (71, 71).
    const double theta = (job.spinTurns - kQuarter) * kTwoPi;
    const bool up = job.face == Face::Up;
    const double r = fromFixed(card.getPosition().rotation.z);
    // Subtracting 2 half turns below takes one full turn off the target angle. A face-up card
    // going no farther than half the table radius does without it.
    const double d = up && job.radius <= tableRadius_ / 2.0 ? 0.0 : 2.0;
    const double s = up ? 1.0 : -1.0;
    // The hand's angle is rounded to a half turn before the spin and the sideways quarter are
    // added. From 0.1 turns, the rounded part is 0 when d is 0 and -1 when d is 2.
    const Fixed spinZ = turnsToFixed(s * job.spinTurns + job.flag * kQuarter) + turnsToFixed(std::floor(2.0 * r + 0.5001 - d) * 0.5);
    card.tweenTo(TweenTarget::PostX, toFixed(-std::cos(theta) * job.radius), job.flightMs, Curves::linear);
    card.tweenTo(TweenTarget::PostY, toFixed(-std::sin(theta) * job.radius), job.flightMs, Curves::linear);
    card.tweenTo(TweenTarget::PostZ, 0, job.flightMs, Curves::linear);
    if (up) {
        card.tweenTo(TweenTarget::RotationY, 0, job.flightMs, Curves::linear);
    }
    card.tweenTo(TweenTarget::RotationZ, spinZ, job.flightMs, Curves::linear);
    card.update();
}

// Requires the card to be in inFlight_, which onEvent has checked; the search result is used
// without another test.
void Dealer::land(ThreeDeeComponent& card)
{
    const auto job = std::find_if(inFlight_.begin(), inFlight_.end(), [&](const Job& j) { return j.card == &card; });
    const Job landed = *job;
    inFlight_.erase(job);
    card.setPostRotationTranslation({0, 0, 0});
    // The flight's translation is cleared and the same place is expressed as spin and radius.
    // Taking kDealingAnimationKey off brings the key from 0x10000400 to 0x400 for the first card,
    // below the keys of the figure and its hand, while the order of dealing is kept.
    card.setPolar(turnsToFixed(landed.spinTurns), card.getDepthKey() - kDealingAnimationKey, toFixed(landed.radius));
    const double r = fromFixed(card.getPosition().rotation.z);
    FixedTriple rotation = card.getPosition().rotation;
    // The spin now lies in the polar place, so it is rounded out of the card's own angle. A
    // sideways card with spin 0 that arrives at 0.25 rounds up to 0.5, and taking off the quarter
    // gives 0.25 again.
    rotation.z = turnsToFixed(std::floor(2.0 * r + 0.5001) * 0.5 - landed.flag * kQuarter);
    card.setRotation(rotation);
    card.update();
    broadcastEvent(CARD_LANDED, &card);
    // Checked after the broadcast, so a listener that deals another card on CARD_LANDED holds this
    // event back.
    if (inFlight_.empty() && queue_.empty()) {
        broadcastEvent(ALL_CARDS_LANDED, this);
    }
}

void Dealer::collectAll()
{
    // Works on a copy because arrive erases from onTable_.
    const std::vector<ThreeDeeComponent*> cards = onTable_;
    for (ThreeDeeComponent* card : cards) {
        collect(*card);
    }
}

void Dealer::collect(ThreeDeeComponent& card)
{
    if (isListed(returning_, &card)) {
        return;
    }
    listenTo(card);
    returning_.push_back(&card);
    const double spinTurns = fromFixed(card.getSpin());
    // Undoes the spin formula in deal and so recovers alpha. Every card sweeps to the alpha 1 end,
    // so one from alpha 0 takes 1200 ms to come in and one already at that end takes 600 ms.
    const double share = (spinTurns - minDealingAlpha_ + kQuarter) / (maxDealingAlpha_ - minDealingAlpha_);
    card.tweenTo(TweenTarget::Spin, turnsToFixed(maxDealingAlpha_ - kQuarter), kCollectSpinMs, Curves::smooth);
    card.tweenTo(TweenTarget::Radius, 0, static_cast<std::int32_t>(1200.0 - share * 600.0), Curves::easeIn);
    card.turnOver(Face::Down);
}

// The card leaves both lists but stays a child of the world, so a later deal finds it there and
// does not add it again.
void Dealer::arrive(ThreeDeeComponent& card)
{
    std::erase(returning_, &card);
    std::erase(onTable_, &card);
    if (returning_.empty()) {
        broadcastEvent(CARDS_COLLECTED, this);
    }
}

void Dealer::broadcastEvent(std::int32_t type, Component* source)
{
    dealerEvents_.broadcast({.type = type, .source = source});
}

}  // namespace zvt
