/*
 * Plays a list of frames as a state machine driven by timer callbacks. start() arms the timer;
 * frame ticks reach onFrameTimer(), which opens a repetition, advances the frame or ends the run,
 * and broadcasts what happened. The current frame and the step between frames both stay within 0
 * to numFrames() - 1, so playing backwards is a forward step modulo the count. paint() shows
 * either the current frame or the canvas on which cumulative frames pile up.
 */
#include "gui/Animation.h"

#include "base/ConfigManager.h"
#include "base/TimerIds.h"
#include "base/TimerService.h"
#include "gui/AnimationSpeed.h"
#include "gui/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zvt {

Animation::Animation(std::string_view prefix) : InvisibleButton(prefix)
{
    setEnabled(false);
    const std::string own = std::string(prefix) + ".Animation";
    ConfigManager::getInt(own, "delayBeforeStart", delayBeforeStart_);
    ConfigManager::getInt(own, "delayBetweenFrames", delayBetweenFrames_);
    // Rounds down to a multiple of 20: 50 becomes 40, and 15 becomes 0, which frameInterval()
    // raises to 5.
    delayBetweenFrames_ = delayBetweenFrames_ / kIntervalGrain * kIntervalGrain;
    ConfigManager::getInt(own, "delayBetweenRepetitions", delayBetweenRepetitions_);
    ConfigManager::getInt(own, "numberOfRepetitions", numberOfRepetitions_);
    ConfigManager::getBool(own, "setInvisibleWhileStopped", invisibleWhileStopped_);
    ConfigManager::getBool(own, "setInvisibleBetweenRepetitions", invisibleBetweenRepetitions_);
    ConfigManager::getBool(own, "isCumulative", isCumulative_);
    ConfigManager::getInt(own, "endFrame", endFrame_);
    ConfigManager::getBool(own, "ignoreAnimationSpeedModifier", ignoreSpeedModifier_);
    if (invisibleWhileStopped_) {
        setShowing(false);
    }
    // Must precede the two wrapped() calls below, which divide by the number of frames.
    loadFrames(own);
    ConfigManager::getInt(own, "currentFrame", currentFrame_);
    currentFrame_ = wrapped(currentFrame_);
    ConfigManager::getInt(own, "frameDelta", frameDelta_);
    frameDelta_ = wrapped(frameDelta_);
}

Animation::~Animation() = default;

void Animation::loadFrames(const std::string& own)
{
    std::int32_t count = 0;
    ConfigManager::getInt(own + ".FrameBitmaps", "Elements", count);
    if (count > 0) {
        for (std::int32_t i = 0; i < count; ++i) {
            ownFrames_.push_back(std::make_unique<Bitmap>(own + ".FrameBitmaps(" + std::to_string(i) + ")"));
            const Bitmap& frame = *ownFrames_.back();
            frames_.push_back(&frame);
            frameSize_ = {std::max(frameSize_.width, frame.getWidth()), std::max(frameSize_.height, frame.getHeight())};
        }
        if (getWidth() == 0 && getHeight() == 0) {
            setSize(frameSize_.width, frameSize_.height);
        }
        // Created after the size is settled, since the canvas takes the component's size and not
        // that of the frames.
        if (isCumulative_) {
            canvas_ = std::make_unique<Bitmap>(getWidth(), getHeight(), ImageKind::Alpha);
        }
        return;
    }
    ConfigManager::getInt(own, "numFrames", count);
    // Frames advance modulo their number, so an animation has at least one.
    frames_.assign(static_cast<std::size_t>(std::max(count, 1)), &Bitmap::empty());
}

// The second modulo handles negative input: with 8 frames, -1 gives (-1 + 8) % 8 = 7. The frame
// list must not be empty.
std::int32_t Animation::wrapped(std::int64_t frame) const
{
    const std::int64_t count = numFrames();
    return static_cast<std::int32_t>(((frame % count) + count) % count);
}

std::int32_t Animation::frameInterval() const
{
    double interval = delayBetweenFrames_;
    if (!ignoreSpeedModifier_) {
        interval = std::trunc(interval * AnimationSpeed::modifier());
    }
    // The upper bound is applied before the cast, so a large speed modifier cannot overflow the
    // integer.
    return std::max(static_cast<std::int32_t>(std::min(interval, 1e9)), kMinimumInterval);
}

// Ignored while running, which includes being paused. startFrame_ is kept so that onFrameTimer()
// can tell whether an end frame was really asked for.
void Animation::start(std::int32_t endFrame)
{
    if (running_) {
        return;
    }
    endFrame_ = endFrame;
    startFrame_ = currentFrame_;
    completedRepetitions_ = 0;
    running_ = true;
    TimerService::instance().setTimer(*this, TimerIds::kAnimationFrame, frameInterval(), numFrames(), numberOfRepetitions_,
                                      delayBetweenRepetitions_, delayBeforeStart_);
}

void Animation::stop()
{
    if (!running_) {
        return;
    }
    running_ = false;
    paused_ = false;
    // A stopped animation rewinds to frame 0, whereas one that reaches its end through finish()
    // stays on its last frame.
    currentFrame_ = 0;
    if (invisibleWhileStopped_) {
        setShowing(false);
    }
    // The timer is killed before the broadcast, so a listener that starts the animation again
    // keeps its new timer.
    TimerService::instance().killTimer(*this, TimerIds::kAnimationFrame);
    repaint();
    broadcast(ANIMATION_STOPPED);
}

void Animation::pause()
{
    if (!running_) {
        return;
    }
    paused_ = true;
    TimerService::instance().pauseTimer(*this, TimerIds::kAnimationFrame);
    repaint();
    broadcast(ANIMATION_PAUSED);
}

void Animation::resume()
{
    if (!running_ || !paused_) {
        return;
    }
    paused_ = false;
    TimerService::instance().resumeTimer(*this, TimerIds::kAnimationFrame);
    repaint();
    broadcast(ANIMATION_RESUMED);
}

void Animation::setFrame(std::int32_t index)
{
    currentFrame_ = wrapped(index);
    repaint();
}

void Animation::setProgress(double t)
{
    // With 11 frames, 0.5 gives frame 5 and 1.0 gives frame 10; values beyond 1 wrap round. The
    // clamp keeps the product within the range of the integer cast.
    const double frame = std::trunc(std::clamp(t, -1e6, 1e6) * (numFrames() - 1));
    setFrame(wrapped(static_cast<std::int64_t>(frame)));
}

void Animation::setReverse(Direction direction)
{
    if (direction == Direction::Reverse) {
        // With 8 frames the step becomes 7, which modulo 8 moves one frame back.
        frameDelta_ = wrapped(-1);
        setFrame(numFrames() - 1);
    } else {
        frameDelta_ = wrapped(1);
        setFrame(0);
    }
}

void Animation::setFrameBitmap(std::int32_t index, const Bitmap& bitmap)
{
    if (index < 0 || index >= numFrames()) {
        return;
    }
    frames_[static_cast<std::size_t>(index)] = &bitmap;
    // The minimum of 1 keeps paint() from returning early for a frame size of zero. The size never
    // shrinks when a smaller bitmap replaces a larger one.
    frameSize_ = {std::max({frameSize_.width, bitmap.getWidth(), 1}), std::max({frameSize_.height, bitmap.getHeight(), 1})};
    repaint();
}

void Animation::onTimer(std::int32_t id, std::int32_t tick, std::int32_t lastTick, std::int32_t repetition,
                        std::int32_t lastRepetition)
{
    if (id == TimerIds::kAnimationFrame) {
        onFrameTimer(tick, lastTick, repetition, lastRepetition);
    } else {
        InvisibleButton::onTimer(id, tick, lastTick, repetition, lastRepetition);
    }
}

void Animation::onFrameTimer(std::int32_t tick, std::int32_t lastTick, std::int32_t repetition, std::int32_t lastRepetition)
{
    if (paused_ || !running_) {
        return;
    }
    if (numFrames() > 1) {
        repaint();
    }
    const bool lastOne = repetition == lastRepetition;
    // Tick -1 opens a repetition.
    if (tick == -1) {
        beginRepetition(repetition);
    } else if (tick == lastTick && !lastOne) {
        // No advance here: the frame is held through the pause, and beginRepetition() takes the
        // step when the next repetition opens.
        ++completedRepetitions_;
        broadcast(ANIMATION_FRAME_SHOWN);
        broadcast(ANIMATION_REPETITION_ENDED);
        if (invisibleBetweenRepetitions_) {
            setShowing(false);
        }
    } else {
        advance();
        broadcast(ANIMATION_FRAME_SHOWN);
        // An end frame equal to the start frame means none, which is how start() without arguments
        // plays to the last tick. After start(5) from frame 0, the last repetition ends once frame
        // 5 or a later one is reached.
        if (lastOne && (tick == lastTick || (endFrame_ != startFrame_ && currentFrame_ >= endFrame_))) {
            finish();
        }
    }
}

void Animation::beginRepetition(std::int32_t repetition)
{
    setShowing(true);
    playClickSound();
    // The first repetition shows the frame it started on, so only later ones advance.
    if (repetition == 0) {
        broadcast(ANIMATION_STARTED);
    } else {
        advance();
    }
    // Later repetitions have already drawn their frame through advance(); the first has not.
    if (isCumulative_ && repetition == 0) {
        drawOnCanvas();
    }
    broadcast(ANIMATION_REPETITION_BEGINS);
    broadcast(ANIMATION_FRAME_SHOWN);
}

void Animation::advance()
{
    // The sum is made in 64 bits and then wrapped: at frame 0 of 8 with a step of 7, 0 + 7 + 8 =
    // 15 gives frame 7.
    currentFrame_ = wrapped(static_cast<std::int64_t>(currentFrame_) + frameDelta_ + numFrames());
    drawOnCanvas();
}

void Animation::drawOnCanvas()
{
    if (canvas_ != nullptr) {
        canvas_->draw(*frames_[static_cast<std::size_t>(currentFrame_)], 0, 0);
    }
}

void Animation::finish()
{
    // State and timer are cleared before the broadcasts, so a listener sees a finished animation
    // and can start it again.
    running_ = false;
    paused_ = false;
    if (invisibleWhileStopped_) {
        setShowing(false);
    }
    TimerService::instance().killTimer(*this, TimerIds::kAnimationFrame);
    broadcast(ANIMATION_REPETITION_ENDED);
    broadcast(ANIMATION_STOPPED);
}

void Animation::broadcast(std::int32_t type)
{
    Event event;
    event.type = type;
    event.a = currentFrame_;
    event.b = numFrames();
    event.source = this;
    animationEvents_.broadcast(event);
}

void Animation::paint(Bitmap& bitmap)
{
    if (!running_ && invisibleWhileStopped_) {
        return;
    }
    if (canvas_ != nullptr) {
        bitmap.drawStretched(*canvas_, 0, 0, getWidth(), getHeight());
        return;
    }
    if (frameSize_.width <= 0 || frameSize_.height <= 0) {
        return;
    }
    // The scale is based on the largest frame, so smaller frames keep their relative size: a
    // component 200 wide with a frame size of 100 draws each frame at twice its width.
    const double scaleX = static_cast<double>(getWidth()) / frameSize_.width;
    const double scaleY = static_cast<double>(getHeight()) / frameSize_.height;
    bitmap.drawScaled(*frames_[static_cast<std::size_t>(currentFrame_)], scaleX, scaleY);
}

}  // namespace zvt
