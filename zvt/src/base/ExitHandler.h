#pragma once

namespace zvt {

// The client's orderly exit: shuts the services down and ends the process. The application
// registers it with Log so that a fatal report ends the client the same way as a quit.
class ExitHandler {
public:
    virtual ~ExitHandler() = default;

    // Does not return to the caller in the application; may throw where a test observes it.
    virtual void exitOrderly() = 0;
};

}  // namespace zvt
