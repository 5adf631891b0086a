#pragma once

#include "gui/InvisibleButton.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace zvt {

class Bitmap;

enum class Direction { Forward, Reverse };

// A frame-by-frame sprite on the timer service: frames every delayBetweenFrames ms, a number
// of repetitions with pauses between them, optionally drawn on top of each other. Its
// animation source broadcasts ANIMATION_STARTED ... ANIMATION_FRAME_SHOWN with a = the current
// frame and b = the number of frames. It takes no clicks (it starts disabled).
class Animation : public InvisibleButton {
public:
    static constexpr std::int32_t kMinimumInterval = 5;
    static constexpr std::int32_t kIntervalGrain = 20;

    // The "Animation.*" keys below the prefix and the frames "Animation.FrameBitmaps(i)".
    explicit Animation(std::string_view prefix);
    ~Animation() override;

    EventSource& animationEvents() { return animationEvents_; }

    // Plays until the last repetition ends or, in the last repetition, the frame reaches
    // endFrame (when that differs from the frame at the start).
    void start(std::int32_t endFrame);
    // Plays every repetition to its end.
    void start() { start(currentFrame_); }
    void stop();
    void pause();
    void resume();
    virtual void setFrame(std::int32_t index);
    void setProgress(double t);
    void setReverse(Direction direction);
    // Not owned; grows the frame size.
    void setFrameBitmap(std::int32_t index, const Bitmap& bitmap);
    void setIgnoreSpeedModifier(bool ignore) { ignoreSpeedModifier_ = ignore; }

    bool isRunning() const { return running_; }
    bool isPaused() const { return paused_; }
    std::int32_t currentFrame() const { return currentFrame_; }
    std::int32_t numFrames() const { return static_cast<std::int32_t>(frames_.size()); }
    std::int32_t completedRepetitions() const { return completedRepetitions_; }
    // The frame interval a start uses now.
    std::int32_t frameInterval() const;
    std::int32_t numberOfRepetitions() const { return numberOfRepetitions_; }
    std::int32_t delayBetweenRepetitions() const { return delayBetweenRepetitions_; }
    std::int32_t delayBeforeStart() const { return delayBeforeStart_; }

    void paint(Bitmap& bitmap) override;
    void onTimer(std::int32_t id, std::int32_t tick, std::int32_t lastTick, std::int32_t repetition,
                 std::int32_t lastRepetition) override;

private:
    void loadFrames(const std::string& prefix);
    void onFrameTimer(std::int32_t tick, std::int32_t lastTick, std::int32_t repetition, std::int32_t lastRepetition);
    void beginRepetition(std::int32_t repetition);
    void advance();
    void drawOnCanvas();
    void finish();
    void broadcast(std::int32_t type);
    std::int32_t wrapped(std::int64_t frame) const;

    EventSource animationEvents_;
    std::int32_t delayBeforeStart_ = 0;
    std::int32_t delayBetweenFrames_ = 40;
    std::int32_t delayBetweenRepetitions_ = 0;
    std::int32_t numberOfRepetitions_ = 0;
    bool invisibleWhileStopped_ = true;
    bool invisibleBetweenRepetitions_ = false;
    bool running_ = false;
    bool paused_ = false;
    bool isCumulative_ = false;
    std::int32_t endFrame_ = 0;
    std::int32_t startFrame_ = 0;
    std::int32_t currentFrame_ = 0;
    std::int32_t completedRepetitions_ = 0;
    Size frameSize_;
    std::int32_t frameDelta_ = 1;
    bool ignoreSpeedModifier_ = false;
    std::vector<std::unique_ptr<Bitmap>> ownFrames_;
    std::vector<const Bitmap*> frames_;
    std::unique_ptr<Bitmap> canvas_;
};

}  // namespace zvt
