/*
 * Owns one headless version of each platform service and returns it by its concrete type, so tests
 * reach the extra methods while other code sees only BackEnd.
 */
#pragma once

#include "platform/BackEnd.h"
#include "platform/HeadlessClipboard.h"
#include "platform/HeadlessCursors.h"
#include "platform/HeadlessInput.h"
#include "platform/HeadlessMessageBox.h"
#include "platform/HeadlessWindow.h"
#include "platform/ManualClock.h"

namespace zvt::platform {

// The platform without a screen: for tests and for runs that only want the picture.
class HeadlessBackEnd : public BackEnd {
public:
    explicit HeadlessBackEnd(DisplayFormat format = {}) : window_(format), input_(clock_) {}

    HeadlessWindow& window() override { return window_; }
    HeadlessInput& input() override { return input_; }
    HeadlessClipboard& clipboard() override { return clipboard_; }
    HeadlessCursors& cursors() override { return cursors_; }
    HeadlessMessageBox& messageBox() override { return messageBox_; }
    ManualClock& clock() override { return clock_; }

private:
    // Must stay above input_, which is built with a reference to it. Waiting on an empty input
    // queue advances this same clock.
    ManualClock clock_;
    HeadlessWindow window_;
    HeadlessInput input_;
    HeadlessClipboard clipboard_;
    HeadlessCursors cursors_;
    HeadlessMessageBox messageBox_;
};

}  // namespace zvt::platform
