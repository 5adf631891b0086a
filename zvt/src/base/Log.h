#pragma once

#include "base/ReportSource.h"

#include <cstdarg>
#include <cstddef>

namespace zvt {

class ExitHandler;
class MessageBoxPresenter;

// "LogFile.txt" in the working directory, and the two grades of error report.
//
// Error reports begin with where they come from (ReportSource: "zvt/src/Log(54) : "). The
// formats are the program's own literals; a text taken from configuration is never passed as a
// format here (see formatChecked).
class Log {
public:
    static constexpr std::size_t kLineBufferSize = 4096;
    static constexpr std::size_t kErrorBufferSize = 8192;
    static constexpr const char* kFileName = "LogFile.txt";
    // The log of a session that restarted the client, kept beside the new session's log.
    static constexpr const char* kPreviousFileName = "LogFile.previous.txt";

    // Opens the log, replacing an old file; falls back to standard output. Always true.
    static bool initialize();
    static void closeLog();
    // Moves the open log aside to kPreviousFileName before a restart, so the new session's log
    // does not replace the lines that say why; the rest of this session is still written there.
    static void keepForNextSession();

    // Writes one line (cut to the line buffer) and flushes it, so the log survives a crash.
    // Without an open log it does nothing.
    static void logMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

    // Logs "Nonfatal Error: ", where it comes from and the text; play goes on.
    static void reportNonfatal(const ReportSource& source, const char* format, ...)
        __attribute__((format(printf, 2, 3)));

    // Logs "Fatal Error: ", where it comes from and the text, shows it in a box titled "Error"
    // and takes the orderly exit. Without a registered exit handler, or when it returns, the
    // process ends here.
    [[noreturn]] static void reportFatal(const ReportSource& source, const char* format, ...)
        __attribute__((format(printf, 2, 3)));

    // Neither is owned; pass nullptr to unregister.
    static void setMessageBoxPresenter(MessageBoxPresenter* presenter);
    static void setExitHandler(ExitHandler* handler);

private:
    static void nonfatal(const char* text);
    [[noreturn]] static void fatal(const char* text);
    // The source's prefix and the formatted text, cut to the error buffer.
    static void formatReport(char* text, const ReportSource& source, const char* format, std::va_list arguments);
};

}  // namespace zvt
