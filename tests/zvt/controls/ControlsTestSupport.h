#pragma once

#include "GuiTestSupport.h"
#include "ImageFixtures.h"
#include "base/TimerClient.h"
#include "gui/Frame.h"
#include "gui/ZContainer.h"
#include "platform/HeadlessBackEnd.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zvt_test {

// The callbacks the timer service makes for one timer, in its order: each repetition begins
// with tick -1 and then runs ticks 0 ... ticks - 1. Replaying them keeps tests off real time.
class TimerReplay {
public:
    TimerReplay(zvt::TimerClient& client, std::int32_t id, std::int32_t ticks, std::int32_t lastRepetition)
        : client_(client), id_(id), ticks_(ticks), lastRepetition_(lastRepetition)
    {
    }

    // The next callback; false once the timer would have ended.
    bool step()
    {
        if (lastRepetition_ != -1 && repetition_ > lastRepetition_) {
            return false;
        }
        client_.onTimer(id_, tick_, ticks_ - 1, repetition_, lastRepetition_);
        if (++tick_ == ticks_) {
            tick_ = -1;
            ++repetition_;
        }
        return true;
    }
    void steps(int count)
    {
        for (int i = 0; i < count && step(); ++i) {
        }
    }
    void toEnd()
    {
        while (step()) {
        }
    }

private:
    zvt::TimerClient& client_;
    std::int32_t id_;
    std::int32_t ticks_;
    std::int32_t lastRepetition_;
    std::int32_t tick_ = -1;
    std::int32_t repetition_ = 0;
};

// A headless frame with one screen, for the input state (capture, focus), the clock and the
// pixels; the working directory holds the test's pictures.
struct ControlsFixture {
    ControlsFixture() : frame(zvt::Frame::create(backEnd, exits)) { frame->root().pushScreen(screen); }

    // A PNG of one colour (0xAABBGGRR) under `name`.
    void picture(const std::string& name, std::int32_t width, std::int32_t height, std::uint32_t colour) const
    {
        std::vector<std::uint8_t> samples;
        for (std::int32_t i = 0; i < width * height; ++i) {
            for (int shift = 0; shift < 32; shift += 8) {
                samples.push_back(static_cast<std::uint8_t>(colour >> shift));
            }
        }
        ImageFixtures::write((directory.path() / name).string(),
                             ImageFixtures::encode(ImageFixtures::png(zvt::platform::PngImage::Layout::Rgba, width, height, samples)));
    }
    // The colour bytes on the window at (x, y), as 0x00BBGGRR.
    std::uint32_t pixel(std::int32_t x, std::int32_t y)
    {
        frame->present();
        const std::uint32_t shown = backEnd.window().capture().pixel(x, y);
        return ((shown & 0xFFU) << 16) | (shown & 0xFF00U) | ((shown >> 16) & 0xFFU);
    }

    WorkingDirectory directory;
    zvt::platform::HeadlessBackEnd backEnd;
    RecordingExit exits;
    std::unique_ptr<zvt::Frame> frame;
    zvt::ZContainer screen;
};

}  // namespace zvt_test
