#include "LogRescue.h"

#include "ServerLog.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <exception>

namespace kelvary {

namespace {

constexpr std::array RESCUED_SIGNALS = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

// Indexed by signal number; written before the handlers are installed, read only by them.
std::array<struct sigaction, NSIG> previous{};

void onSignal(int signal, siginfo_t* info, void*)
{
    mms::ServerLog::flushFromSignal();
    sigaction(signal, &previous[static_cast<std::size_t>(signal)], nullptr);
    // A fault raised by an instruction comes back when the handler returns and meets the
    // previous disposition there, with its real context; a sent signal has to be sent again.
    if (info == nullptr || info->si_code <= 0)
        std::raise(signal);
}

[[noreturn]] void onTerminate()
{
    mms::ServerLog::flushFromSignal();
    std::abort();
}

}  // namespace

void LogRescue::install()
{
    for (const int signal : RESCUED_SIGNALS) {
        struct sigaction& old = previous[static_cast<std::size_t>(signal)];
        if (sigaction(signal, nullptr, &old) != 0)
            continue;
        if ((old.sa_flags & SA_SIGINFO) == 0 && old.sa_handler == SIG_IGN)
            continue;  // an ignored signal ends nothing
        struct sigaction action {};
        action.sa_sigaction = onSignal;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
    std::set_terminate(onTerminate);
}

}  // namespace kelvary
