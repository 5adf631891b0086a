/*
 * Writes formatted messages to a log file, or to standard output when the file cannot be opened,
 * and ends the program on fatal errors. All reports pass through logMessage, which drops them
 * while no stream is set. The presenter and the exit handler are optional and matter only to
 * reportFatal.
 */
#include "Log.h"

#include "DataFile.h"
#include "ExitHandler.h"
#include "MessageBoxPresenter.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>

namespace zvt {

namespace {

constexpr const char* kSourceName = "zvt/src/Log";
constexpr const char* kFatalTitle = "Error";
constexpr const char* kFallbackTitle = "*** MEMORY TOO LOW! ***";
// The traditional date text: "Wed Jun 30 21:49:08 1993\n".
constexpr std::size_t kDateTextSize = 26;
constexpr int kOrderlyExitCode = 0;

std::optional<DataFile> logFile;
// Borrowed from logFile or set to stdout, so it must be cleared whenever logFile is closed.
std::FILE* logStream = nullptr;
MessageBoxPresenter* presenter = nullptr;
ExitHandler* exitHandler = nullptr;

std::array<char, kDateTextSize> localDateText()
{
    std::array<char, kDateTextSize> text{};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // strftime returns 0 when the text does not fit, and the buffer contents are then unspecified,
    // so the text is made empty.
    if (localtime_r(&now, &local) == nullptr || std::strftime(text.data(), text.size(), "%a %b %e %H:%M:%S %Y\n", &local) == 0) {
        text[0] = '\0';
    }
    return text;
}

}  // namespace

bool Log::initialize()
{
    // Lets initialize be called again: the earlier file is flushed and closed before the name is
    // opened for writing.
    closeLog();
    logFile.emplace(DataFile::open(kFileName, DataFile::Mode::Write));
    if (logFile->isOpen()) {
        logStream = logFile->stream();
        logMessage("Log::initialize() called at %s", localDateText().data());
    } else {
        logFile.reset();
        // Goes nowhere: no stream is open yet.
        reportNonfatal("%s(%d) : Couldn't open logfile %s", kSourceName, __LINE__, kFileName);
        logStream = stdout;
    }
    // Trouble with the log file does not count as a start-up failure.
    return true;
}

void Log::keepForNextSession()
{
    // Also the case when logging to standard output, where there is no file to rename.
    if (!logFile) {
        return;
    }
    std::fflush(logStream);
    std::error_code error;
    // The file stays open; on POSIX systems later messages follow it under its new name. This
    // overload reports failure through `error` instead of throwing.
    std::filesystem::rename(kFileName, kPreviousFileName, error);
    if (error) {
        reportNonfatal("%s(%d) : Couldn't keep logfile %s as %s", kSourceName, __LINE__, kFileName, kPreviousFileName);
    }
}

void Log::closeLog()
{
    if (logStream != nullptr) {
        std::fflush(logStream);
    }
    logStream = nullptr;
    logFile.reset();
}

void Log::logMessage(const char* format, ...)
{
    if (logStream == nullptr) {
        return;
    }
    std::array<char, kLineBufferSize> line;
    va_list arguments;
    va_start(arguments, format);
    // Longer messages are cut to the buffer size, terminating zero included.
    std::vsnprintf(line.data(), line.size(), format, arguments);
    va_end(arguments);
    std::fputs(line.data(), logStream);
    std::fputc('\n', logStream);
    // Flushed line by line so that the last messages survive a crash.
    std::fflush(logStream);
}

void Log::reportNonfatal(const char* format, ...)
{
    std::array<char, kErrorBufferSize> text;
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    // Passed as an argument, not as the format, so percent signs in the finished text are not
    // interpreted again.
    logMessage("Nonfatal Error: %s", text.data());
}

void Log::reportFatal(const char* format, ...)
{
    std::array<char, kErrorBufferSize> text;
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    // Logged before the dialog, which may block or fail.
    logMessage("Fatal Error: %s", text.data());
    // If the box cannot be shown, a second one with a fixed title and no text is tried.
    if (presenter != nullptr && !presenter->showError(kFatalTitle, text.data(), MessageBoxModality::Task)) {
        presenter->showError(kFallbackTitle, "", MessageBoxModality::System);
    }
    if (exitHandler != nullptr) {
        exitHandler->exitOrderly();
    }
    // Reached when there is no exit handler or when it returns.
    closeLog();
    std::exit(kOrderlyExitCode);
}

void Log::setMessageBoxPresenter(MessageBoxPresenter* newPresenter) { presenter = newPresenter; }

void Log::setExitHandler(ExitHandler* handler) { exitHandler = handler; }

}  // namespace zvt
