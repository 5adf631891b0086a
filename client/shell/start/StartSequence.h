#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tabrina {

// The client's services in start-up order. start() brings them up one after the other and
// stops at the first that fails; stop() takes down, in reverse order, exactly those that came up.
class StartSequence {
public:
    struct Service {
        std::string name;
        std::function<bool()> start;
        std::function<void()> stop;  // may be empty
    };

    void add(Service service) { services_.push_back(std::move(service)); }
    // False when a service failed (the ones before it are still up).
    bool start();
    void stop();
    std::size_t size() const { return services_.size(); }
    std::vector<std::string> names() const;
    // The name of the service that failed, empty when none did.
    const std::string& failed() const { return failed_; }

private:
    std::vector<Service> services_;
    std::size_t started_ = 0;
    std::string failed_;
};

}  // namespace tabrina
