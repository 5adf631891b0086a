#pragma once

namespace kelvary {

// Writes the buffered log out when the process is ended from outside the session: a
// termination signal, a fatal signal (a crash) or std::terminate. The signal's previous
// disposition then takes over, so the process still ends as it would have without this.
class LogRescue {
public:
    // Once, at the start of main, before any other thread exists.
    static void install();
};

}  // namespace kelvary
