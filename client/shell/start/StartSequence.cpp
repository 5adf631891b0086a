/*
 * Moves one counter, started_, up and down the list; it is both the number of running services and
 * the next index to start.
 */
#include "start/StartSequence.h"

namespace tabrina {

bool StartSequence::start()
{
    while (started_ < services_.size()) {
        const Service& service = services_[started_];
        if (!service.start()) {
            failed_ = service.name;
            return false;
        }
        // With the second of three services failing, started_ stays 1 and stop() ends just the
        // first.
        ++started_;
    }
    return true;
}

std::vector<std::string> StartSequence::names() const
{
    std::vector<std::string> names;
    names.reserve(services_.size());
    for (const Service& service : services_)
        names.push_back(service.name);
    return names;
}

void StartSequence::stop()
{
    while (started_ > 0) {
        --started_;
        const Service& service = services_[started_];
        if (service.stop)
            service.stop();
    }
}

}  // namespace tabrina
