/*
 * Places a component in the pseudo-3D world and moves it with timed tweens. The plain setters just
 * store values; they reach the world matrix and the screen when update() runs, which the caller
 * must see to unless it passes Refresh::Now. Absolute and relative tweens sit in two lists driven
 * by one timer: each tick advances both lists, calls update() and, once both are empty, stops the
 * timer and reports the end. The card speed is shared by all components.
 */
#include "cards/ThreeDeeComponent.h"

#include "base/ConfigManager.h"
#include "base/TimerIds.h"
#include "base/TimerService.h"
#include "cards/ThreeDeeWorld.h"

#include <algorithm>
#include <string>

namespace zvt {

namespace {

constexpr std::int32_t kEndlessTicks = 2147483647;
// Read when a tween is started, so a change leaves the tweens already running at their old length.
float cardSpeedFactor = 1.0F;

}  // namespace

ThreeDeeComponent::ThreeDeeComponent(std::string_view prefix) : InvisibleButton(prefix)
{
    setEnabled(false);
    const std::string p(prefix);
    FixedTriple size{getWidth() * kFixedOne, getHeight() * kFixedOne, 0};
    // The single triple takes precedence; the three separate keys are consulted just when it is
    // not found.
    if (!ConfigManager::getFixedTriple(p, "ThreeDeeComponent.size", size)) {
        ConfigManager::getFixed(p, "ThreeDeeComponent.Width", size.x);
        ConfigManager::getFixed(p, "ThreeDeeComponent.Height", size.y);
        ConfigManager::getFixed(p, "ThreeDeeComponent.Depth", size.z);
    }
    setSize3D(size.x, size.y, size.z);
    ConfigManager::getThreeDeePosition(p, "ThreeDeeComponent.position", position_);
}

ThreeDeeComponent::~ThreeDeeComponent() = default;

void ThreeDeeComponent::setCardSpeed(float factor) { cardSpeedFactor = factor; }

float ThreeDeeComponent::cardSpeed() { return cardSpeedFactor; }

void ThreeDeeComponent::setSize3D(Fixed width, Fixed height, Fixed depth)
{
    width3D_ = width;
    height3D_ = height;
    depth3D_ = depth;
}

// A point first goes through the component's own placement, then out by the radius along y, round
// by the spin, and finally through the view. The polar step takes preRotationTranslation off
// again, so that value shifts the pivot and not the resting place: with no rotation and no spin, a
// point p ends at p + postRotationTranslation + (0, radius, 0) before the view.
void ThreeDeeComponent::update()
{
    const ThreeDeePosition polarPlacement{
        .preRotationTranslation = {0, radius_, 0},
        .rotation = {0, 0, spin_},
        .postRotationTranslation = {-position_.preRotationTranslation.x, -position_.preRotationTranslation.y,
                                    -position_.preRotationTranslation.z}};
    worldMatrix_ = viewMatrix_ * (ThreeDeeTransform::object(polarPlacement) * ThreeDeeTransform::object(position_));
    repaint();
}

void ThreeDeeComponent::setPosition(const ThreeDeePosition& position) { position_ = position; }

void ThreeDeeComponent::setPolar(Fixed spin, std::int32_t depthKey, Fixed radius)
{
    spin_ = spin;
    radius_ = radius;
    setDepthKey(depthKey);
}

void ThreeDeeComponent::setDepthKey(std::int32_t depthKey)
{
    // An unchanged key must not mark the world's order dirty, or repeated setPolar() calls with
    // the same key would do so each time.
    if (depthKey != depthKey_) {
        depthKey_ = depthKey;
        orderChanged();
    }
}

void ThreeDeeComponent::orderChanged()
{
    // The cast yields null for a missing parent or one that is not a ThreeDeeWorld; the key is
    // then simply stored.
    if (auto* world = dynamic_cast<ThreeDeeWorld*>(getParent())) {
        world->markOrderDirty();
    }
}

void ThreeDeeComponent::setPreRotationTranslation(const FixedTriple& value) { position_.preRotationTranslation = value; }

void ThreeDeeComponent::setRotation(const FixedTriple& value) { position_.rotation = value; }

void ThreeDeeComponent::setPostRotationTranslation(const FixedTriple& value) { position_.postRotationTranslation = value; }

void ThreeDeeComponent::setViewMatrix(const ThreeDeeTransform& matrix, Refresh refresh)
{
    viewMatrix_ = matrix;
    if (refresh == Refresh::Now) {
        update();
    }
}

void ThreeDeeComponent::setScreenOffset(std::int32_t x, std::int32_t y, Refresh refresh)
{
    screenOffset_ = {x, y};
    if (refresh == Refresh::Now) {
        update();
    }
}

// The current face is judged from the present angle, even in mid-turn: a card on its way down
// counts as Down once rotation.y exceeds kFaceUpBound.
bool ThreeDeeComponent::turnOver(Face face)
{
    const bool up = face == Face::Up;
    if (isFaceUp() == up) {
        return false;
    }
    // With no relative tween running, the turn is a change of half a turn, for example 32768 -
    // 32768 = 0 for Up. Otherwise the angle may be anywhere, and the same change from 10000 would
    // end at -22768, so the final angle is named outright.
    if (relativeTweens_.empty()) {
        tweenBy(TweenTarget::RotationY, up ? -kHalfTurn : kHalfTurn, kTurnOverMs, Curves::linear);
        tweenBy(TweenTarget::PostZ, -width3D_, kTurnOverMs, Curves::bump);
        tweenBy(TweenTarget::Radius, height3D_ / 4, kTurnOverMs, Curves::bump);
    } else {
        tweenTo(TweenTarget::RotationY, up ? 0 : kHalfTurn, kTurnOverMs, Curves::linear);
        tweenTo(TweenTarget::PostZ, 0, kTurnOverMs, Curves::easeIn);
    }
    return true;
}

// Gives a reference to the live field, through which advanceTweens() writes. The return after the
// switch covers values outside the enumeration.
Fixed& ThreeDeeComponent::field(TweenTarget target)
{
    switch (target) {
    case TweenTarget::Spin:
        return spin_;
    case TweenTarget::Radius:
        return radius_;
    case TweenTarget::RotationY:
        return position_.rotation.y;
    case TweenTarget::RotationZ:
        return position_.rotation.z;
    case TweenTarget::PostX:
        return position_.postRotationTranslation.x;
    case TweenTarget::PostY:
        return position_.postRotationTranslation.y;
    case TweenTarget::PostZ:
        return position_.postRotationTranslation.z;
    }
    return spin_;
}

void ThreeDeeComponent::tweenTo(TweenTarget target, Fixed value, std::int32_t durationMs, EasingCurve curve)
{
    const Fixed start = field(target);
    startTween(absoluteTweens_, {.target = target,
                                 .curve = curve,
                                 .start = start,
                                 .change = value - start,
                                 .steps = ThreeDeeTween::stepsFor(durationMs, cardSpeedFactor)});
}

void ThreeDeeComponent::tweenBy(TweenTarget target, Fixed change, std::int32_t durationMs, EasingCurve curve)
{
    startTween(relativeTweens_, {.target = target,
                                 .curve = curve,
                                 .start = field(target),
                                 .change = change,
                                 .steps = ThreeDeeTween::stepsFor(durationMs, cardSpeedFactor)});
}

// Replacement happens within the given list alone, so an absolute and a relative tween may run on
// the same field together.
void ThreeDeeComponent::startTween(std::vector<ThreeDeeTween>& list, const ThreeDeeTween& tween)
{
    // Must be read before the erase: replacing the only running tween empties the list for a
    // moment, and the timer would be set a second time.
    const bool wasIdle = !hasTweens();
    std::erase_if(list, [&](const ThreeDeeTween& running) { return running.target == tween.target; });
    list.push_back(tween);
    if (wasIdle) {
        TimerService::instance().setTimer(*this, TimerIds::kTween, ThreeDeeTween::kIntervalMs, kEndlessTicks, 0, 0, 0);
    }
}

void ThreeDeeComponent::onTimer(std::int32_t id, std::int32_t tick, std::int32_t lastTick, std::int32_t repetition,
                                std::int32_t lastRepetition)
{
    if (id != TimerIds::kTween) {
        InvisibleButton::onTimer(id, tick, lastTick, repetition, lastRepetition);
        return;
    }
    if (tick < 0) {
        return;
    }
    advanceTweens();
    update();
    if (!hasTweens()) {
        // The timer is stopped before the event goes out. A listener that starts a new tween finds
        // the component idle and sets the timer again; killing it afterwards would stop that new
        // tween.
        TimerService::instance().killTimer(*this, TimerIds::kTween);
        completionEvents().broadcast({.type = TWEEN_ENDED, .source = this});
    }
}

void ThreeDeeComponent::advanceTweens()
{
    for (ThreeDeeTween& tween : absoluteTweens_) {
        field(tween.target) = tween.start + tween.amount();
        ++tween.step;
    }
    // A relative tween adds only what its curve gained since the last step, so whatever else
    // changed the field meanwhile is kept and the tween continues from there.
    for (ThreeDeeTween& tween : relativeTweens_) {
        // If the curve yields 0, 30, 70 and 100 in turn, the field gains 0, 30, 40 and 30; a shift
        // of 5 made by other code in between survives, for a total of 105.
        const Fixed amount = tween.amount();
        field(tween.target) += amount - tween.appliedAmount;
        tween.appliedAmount = amount;
        ++tween.step;
    }
    // The step is counted up after its amount was applied, so a tween of 10 steps is dropped at
    // 11, with the amount for step 10 already in the field.
    const auto finished = [](const ThreeDeeTween& tween) { return tween.step > tween.steps; };
    std::erase_if(absoluteTweens_, finished);
    std::erase_if(relativeTweens_, finished);
}

}  // namespace zvt
