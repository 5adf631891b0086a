#pragma once

#include "gui/EventListener.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace zvt {
class Animation;
class Button;
}  // namespace zvt

namespace tabrina {
class TableWidgets;
}

namespace roulette {

// The frames at which each number 1 to 38 is where the chain needs it, and the chain's other
// numbers, from the table's configuration.
struct WheelFrames {
    static constexpr std::int32_t kNumbers = 38;

    std::array<std::int32_t, kNumbers + 1> fullWheel{};    // wheel frame with the number at the landing place
    std::array<std::int32_t, kNumbers + 1> ballInside{};   // inside-ball frame over the number at wheel frame 0
    std::array<std::int32_t, kNumbers + 1> closeUpBall{};  // final close-up frame at rest on the number
    std::int32_t hiddenFirst = 0;                          // the outside ball's hidden frames
    std::int32_t hiddenLast = 0;
    std::int32_t closeUpTurns = 1;  // turns of the close-up ball before the last one

    static WheelFrames load(std::string_view prefix);
};

// The spin of the wheel to a given number: the wheel turns on its own timer and every other
// sprite follows its frames, so that the ball falls at the landing place exactly when the
// number's pocket passes it, rides in that pocket, and the close-up comes to rest on it.
//
// The outside ball circles for its configured repetitions and disappears in its hidden frames;
// the wheel starts at the frame that brings the number's pocket under the landing place at that
// moment. From then on the inside ball shows frame (ballInside[n] + wheel frame), the close-up
// follows the rim, and its last turn ends on closeUpBall[n].
class WheelChain : public zvt::EventListener {
public:
    enum class Stage { Idle, Outside, Inside, Final, Done };

    // Called when the ball lands in the pocket and when the close-up has come to rest.
    struct Listener {
        std::function<void()> landed;
        std::function<void()> finished;
    };

    WheelChain(const tabrina::TableWidgets& widgets, WheelFrames frames, Listener listener);
    ~WheelChain() override;

    void run(std::int32_t number);
    // Everything stops and goes, but the wheel and the ball where they stand.
    void reset();
    Stage stage() const { return stage_; }
    const WheelFrames& frames() const { return frames_; }
    const zvt::Animation& wheel() const { return *wheel_; }
    const zvt::Animation& ballInside() const { return *ballInside_; }
    const zvt::Animation& closeUpFinal() const { return *closeUpFinal_; }

    // The wheel's first frame for a landing `landingTick` frames after the start.
    static std::int32_t startFrame(std::int32_t landingFrame, std::int32_t landingTick, std::int32_t frames);
    // Frames count around: a negative value comes back from the end.
    static std::int32_t around(std::int64_t frame, std::int32_t frames);

    void onEvent(const zvt::Event& event) override;

private:
    void onWheelFrame(std::int32_t frame);
    void followOutside(std::int32_t frame);
    void land(std::int32_t frame);
    void followInside(std::int32_t frame);
    void followFinal();
    void showCloseUp(bool shown);

    WheelFrames frames_;
    Listener listener_;
    std::unique_ptr<zvt::Animation> wheel_;
    std::unique_ptr<zvt::Animation> spokeShadow_;  // a layer under the spokes
    std::unique_ptr<zvt::Animation> spokes_;
    std::unique_ptr<zvt::Animation> ballOutside_;
    std::unique_ptr<zvt::Animation> ballInside_;
    std::unique_ptr<zvt::Button> closeUpBorder_;
    std::unique_ptr<zvt::Animation> closeWheel_;
    std::unique_ptr<zvt::Animation> closeUpBall_;
    std::unique_ptr<zvt::Animation> closeUpFinal_;
    Stage stage_ = Stage::Idle;
    std::int32_t number_ = 0;
    std::int64_t tick_ = 0;  // wheel frames shown since the start, each once
    std::int32_t lastFrame_ = -1;
    std::int64_t landingTick_ = 0;
    std::int32_t landingPlace_ = 0;
    std::int64_t closeUpTick_ = 0;
};

}  // namespace roulette
