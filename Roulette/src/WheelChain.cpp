/*
 * Plays a spin whose end is known from the start. run works out the wheel frame to begin on; from
 * then on each new wheel frame reaches onWheelFrame, which sets the other sprites to match and
 * moves stage_ from Outside through Inside and Final to Done. The other sprites are never started,
 * so the wheel's frames, counted in tick_, are the common clock. Sums of configured frames can
 * leave an animation's range, so they are wrapped by around.
 */
#include "WheelChain.h"

#include "TableWidgets.h"

#include "base/ConfigManager.h"
#include "gui/Animation.h"
#include "gui/Button.h"

#include <algorithm>
#include <string>

namespace roulette {

namespace {

std::int32_t readInt(std::string_view prefix, const std::string& key, std::int32_t fallback = 0)
{
    std::int32_t value = fallback;
    zvt::ConfigManager::getInt(prefix, key, value);
    return value;
}

// The argument below lowers the sequence number: the spoke shadow passes 1 and so gets a number
// one less than the spokes, from the same configuration key.
std::unique_ptr<zvt::Animation> animation(const tabrina::TableWidgets& widgets, std::string_view name,
                                          const std::string& stuff, std::int32_t below = 0)
{
    auto made = widgets.make<zvt::Animation>(name, widgets.number(stuff + "SEQ", 0) - below);
    made->setUserDefinedId(widgets.number(stuff + "ID", 0));
    made->setShowing(false);
    return made;
}

}  // namespace

WheelFrames WheelFrames::load(std::string_view prefix)
{
    WheelFrames frames;
    // Slot 0 stays unused, so that a number is its own index.
    for (std::int32_t n = 1; n <= kNumbers; ++n) {
        const std::string t = ".T" + std::to_string(n) + ".VAL";
        const auto i = static_cast<std::size_t>(n);
        frames.fullWheel[i] = readInt(prefix, "FullWheelAnimStuff" + t);
        frames.ballInside[i] = readInt(prefix, "BallInsideAnimStuff" + t);
        frames.closeUpBall[i] = readInt(prefix, "CloseUpBallAnimStuff" + t);
    }
    frames.hiddenFirst = readInt(prefix, "BallOutsideAnimStuff.INVISIBLEFRAME1");
    frames.hiddenLast = readInt(prefix, "BallOutsideAnimStuff.INVISIBLEFRAME2");
    frames.closeUpTurns = std::max(readInt(prefix, "CloseWheelAnimStuff.FINALBALLROTATIONFRAMES", 1), 1);
    return frames;
}

WheelChain::WheelChain(const tabrina::TableWidgets& widgets, WheelFrames frames, Listener listener)
    : frames_(frames),
      listener_(std::move(listener)),
      wheel_(animation(widgets, "FullWheelAnimation", "FullWheelAnimStuff.FULLWHEELANIM")),
      spokeShadow_(animation(widgets, "SpokeShadowAnimation", "SpokeAnimStuff.SPOKEANIM", 1)),
      spokes_(animation(widgets, "SpokeAnimation", "SpokeAnimStuff.SPOKEANIM")),
      ballOutside_(animation(widgets, "BallOutsideAnimation", "BallInsideAnimStuff.BALLINSIDEANIM")),
      ballInside_(animation(widgets, "BallInsideAnimation", "BallInsideAnimStuff.BALLINSIDEANIM")),
      closeUpBorder_(widgets.make<zvt::Button>("CloseUpBorder", widgets.number("CloseWheelAnimStuff.CLOSEUPBORDERSEQ", 0))),
      closeWheel_(animation(widgets, "CloseWheelAnimation", "CloseWheelAnimStuff.CLOSEWHEELANIM")),
      closeUpBall_(animation(widgets, "CloseUpBallAnimation", "CloseUpBallAnimStuff.CLOSEUPBALLANIM")),
      closeUpFinal_(animation(widgets, "CloseUpBallFinalAnimation", "CloseUpBallAnimStuff.CLOSEUPBALLFINAL"))
{
    closeUpBorder_->setUserDefinedId(widgets.number("CloseWheelAnimStuff.CLOSEUPBORDERID", 0));
    closeUpBorder_->setEnabled(false);
    closeUpBorder_->setShowing(false);
    for (zvt::Animation* still : {wheel_.get(), spokeShadow_.get(), spokes_.get()})
        still->setShowing(true);
    wheel_->animationEvents().addListener(*this);
}

WheelChain::~WheelChain() = default;

// C++ gives the remainder the sign of the dividend: frame -3 of 38 leaves -3, and adding 38 makes
// 35. An animation without frames yields 0 instead of a division by zero.
std::int32_t WheelChain::around(std::int64_t frame, std::int32_t frames)
{
    if (frames <= 0)
        return 0;
    const std::int64_t wrapped = frame % frames;
    return static_cast<std::int32_t>(wrapped < 0 ? wrapped + frames : wrapped);
}

// Landing frame 10, landing tick 100 and 38 frames: 10 - 1 - 100 = -91, which wraps to 23. After
// 100 more frames the wheel is at 123, which wraps to 9, one before 10.
std::int32_t WheelChain::startFrame(std::int32_t landingFrame, std::int32_t landingTick, std::int32_t frames)
{
    // At the landing tick the wheel shows the frame just before the number's landing frame.
    return around(std::int64_t{landingFrame} - 1 - landingTick, frames);
}

void WheelChain::run(std::int32_t number)
{
    if (number < 1 || number > WheelFrames::kNumbers)
        return;
    reset();
    number_ = number;
    const std::int32_t circuits = std::max(ballOutside_->numberOfRepetitions(), 1);
    // With 3 circuits of 60 frames and a first hidden frame of 50, the ball can land from tick
    // 230, when it enters the hidden frames after three full circuits.
    landingTick_ = std::int64_t{circuits} * ballOutside_->numFrames() + frames_.hiddenFirst;
    tick_ = 0;
    lastFrame_ = -1;
    stage_ = Stage::Outside;
    ballInside_->setShowing(false);
    ballOutside_->setFrame(0);
    ballOutside_->setShowing(true);
    wheel_->stop();
    wheel_->setFrame(startFrame(frames_.fullWheel[static_cast<std::size_t>(number)],
                                static_cast<std::int32_t>(landingTick_), wheel_->numFrames()));
    wheel_->start();
}

void WheelChain::reset()
{
    // Idle comes before the pause, so that a stop event cannot start the wheel again through
    // onEvent.
    stage_ = Stage::Idle;
    ballOutside_->setShowing(false);
    showCloseUp(false);
    closeUpFinal_->setShowing(false);
    wheel_->pause();
}

// While a spin is under way, a wheel that reaches its own end is started again, since landing and
// close-up may need more turns than it makes in one run.
void WheelChain::onEvent(const zvt::Event& event)
{
    if (event.source != wheel_.get())
        return;
    if (event.type == zvt::ANIMATION_FRAME_SHOWN)
        onWheelFrame(event.a);
    else if (event.type == zvt::ANIMATION_STOPPED && stage_ != Stage::Idle && stage_ != Stage::Done)
        wheel_->start();
}

// tick_ must count each frame once: counting a repeated one would put the outside ball a frame
// ahead of the wheel's schedule.
void WheelChain::onWheelFrame(std::int32_t frame)
{
    // The wheel tells its last frame again at the end of each turn.
    if (frame == lastFrame_)
        return;
    lastFrame_ = frame;
    spokes_->setFrame(frame);
    spokeShadow_->setFrame(frame);
    switch (stage_) {
    case Stage::Outside: followOutside(frame); break;
    case Stage::Inside: followInside(frame); break;
    case Stage::Final:
        followInside(frame);
        followFinal();
        break;
    default: break;
    }
    ++tick_;
}

void WheelChain::followOutside(std::int32_t frame)
{
    const std::int32_t ball = around(tick_, ballOutside_->numFrames());
    ballOutside_->setFrame(ball);
    const bool hidden = ball >= frames_.hiddenFirst && ball <= frames_.hiddenLast;
    const std::int32_t landingFrame = frames_.fullWheel[static_cast<std::size_t>(number_)];
    // The ball passes its hidden frames in earlier circuits too, which is why the tick is tested
    // as well. Landing frames must lie between 0 and the wheel's frame count minus 1, the range
    // around returns, or the comparison cannot match.
    if (tick_ >= landingTick_ && hidden && around(std::int64_t{frame} + 1, wheel_->numFrames()) == landingFrame)
        land(frame);
}

void WheelChain::land(std::int32_t frame)
{
    const auto n = static_cast<std::size_t>(number_);
    ballOutside_->setShowing(false);
    // With ballInside 5 and fullWheel 10 this is 15, so at wheel frame 9 the close wheel shows
    // frame 6.
    landingPlace_ = around(std::int64_t{frames_.ballInside[n]} + frames_.fullWheel[n], ballInside_->numFrames());
    stage_ = Stage::Inside;
    closeUpTick_ = 0;
    showCloseUp(true);
    followInside(frame);
    if (listener_.landed)
        listener_.landed();
}

void WheelChain::followInside(std::int32_t frame)
{
    const auto n = static_cast<std::size_t>(number_);
    ballInside_->setFrame(around(std::int64_t{frames_.ballInside[n]} + frame, ballInside_->numFrames()));
    ballInside_->setShowing(true);
    if (stage_ != Stage::Inside)
        return;
    closeWheel_->setFrame(around(std::int64_t{landingPlace_} - frame, closeWheel_->numFrames()));
    closeUpBall_->setFrame(around(closeUpTick_, closeUpBall_->numFrames()));
    // With 2 turns of 40 frames, the 80th call goes on to the last turn.
    if (++closeUpTick_ < std::int64_t{frames_.closeUpTurns} * closeUpBall_->numFrames())
        return;
    // The last turn: the close-up ball comes to rest on the number.
    stage_ = Stage::Final;
    // This hides the border as well, so it has to be shown again for the final ball.
    showCloseUp(false);
    closeUpBorder_->setShowing(true);
    // Starting one past the rest frame gives nearly a full turn: with 40 frames and rest at 10,
    // the ball runs from 11 through 39 and 0 to 10, one step per wheel frame.
    closeUpFinal_->setFrame(around(std::int64_t{frames_.closeUpBall[n]} + 1, closeUpFinal_->numFrames()));
    closeUpFinal_->setShowing(true);
}

void WheelChain::followFinal()
{
    const std::int32_t rest = frames_.closeUpBall[static_cast<std::size_t>(number_)];
    if (closeUpFinal_->currentFrame() != rest) {
        closeUpFinal_->setFrame(around(std::int64_t{closeUpFinal_->currentFrame()} + 1, closeUpFinal_->numFrames()));
        if (closeUpFinal_->currentFrame() != rest)
            return;
    }
    // Done is set before the pause, so that a stop event does not start the wheel again.
    stage_ = Stage::Done;
    wheel_->pause();
    if (listener_.finished)
        listener_.finished();
}

void WheelChain::showCloseUp(bool shown)
{
    closeUpBorder_->setShowing(shown);
    closeWheel_->setShowing(shown);
    closeUpBall_->setShowing(shown);
}

}  // namespace roulette
