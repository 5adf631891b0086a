#pragma once

#include "base/ExitHandler.h"

#include <functional>

namespace tabrina {

// The one way out of the client from anywhere: the first call runs the shut-down sequence
// and ends the process with code 0; a call made while that runs ends only its own thread.
class OrderlyExit : public zvt::ExitHandler {
public:
    using Action = std::function<void()>;

    // endProcess and endThread do not return in the client; tests observe them.
    OrderlyExit(Action shutDown, Action endProcess, Action endThread)
        : shutDown_(std::move(shutDown)), endProcess_(std::move(endProcess)), endThread_(std::move(endThread))
    {
    }

    void exitOrderly() override;
    bool exiting() const { return exiting_; }

private:
    Action shutDown_;
    Action endProcess_;
    Action endThread_;
    bool exiting_ = false;
};

}  // namespace tabrina
