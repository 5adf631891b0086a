/*
 * Sets exiting_ before shutDown_ runs, so a call from inside the shut-down reaches endThread_.
 */
#include "start/OrderlyExit.h"

#include <thread>

namespace tabrina {

void OrderlyExit::exitOrderly()
{
    if (exiting_) {
        endThread_();
        return;
    }
    exiting_ = true;
    std::this_thread::yield();
    shutDown_();
    std::this_thread::yield();
    endProcess_();
}

}  // namespace tabrina
