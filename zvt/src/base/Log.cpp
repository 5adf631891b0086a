#include "base/Log.h"

#include "base/DataFile.h"
#include "base/ExitHandler.h"
#include "base/MessageBoxPresenter.h"

#include <algorithm>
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
std::FILE* logStream = nullptr;
MessageBoxPresenter* presenter = nullptr;
ExitHandler* exitHandler = nullptr;

std::array<char, kDateTextSize> localDateText()
{
    std::array<char, kDateTextSize> text{};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr || std::strftime(text.data(), text.size(), "%a %b %e %H:%M:%S %Y\n", &local) == 0) {
        text[0] = '\0';
    }
    return text;
}

}  // namespace

bool Log::initialize()
{
    closeLog();
    logFile.emplace(DataFile::open(kFileName, DataFile::Mode::Write));
    if (logFile->isOpen()) {
        logStream = logFile->stream();
        logMessage("Log::initialize() called at %s", localDateText().data());
    } else {
        logFile.reset();
        // Goes nowhere: no stream is open yet.
        reportNonfatal(ReportSource(kSourceName), "Couldn't open logfile %s", kFileName);
        logStream = stdout;
    }
    return true;
}

void Log::keepForNextSession()
{
    if (!logFile) {
        return;
    }
    std::fflush(logStream);
    std::error_code error;
    std::filesystem::rename(kFileName, kPreviousFileName, error);
    if (error) {
        reportNonfatal(ReportSource(kSourceName), "Couldn't keep logfile %s as %s", kFileName, kPreviousFileName);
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
    std::vsnprintf(line.data(), line.size(), format, arguments);
    va_end(arguments);
    std::fputs(line.data(), logStream);
    std::fputc('\n', logStream);
    std::fflush(logStream);
}

void Log::reportNonfatal(const ReportSource& source, const char* format, ...)
{
    std::array<char, kErrorBufferSize> text;
    va_list arguments;
    va_start(arguments, format);
    formatReport(text.data(), source, format, arguments);
    va_end(arguments);
    nonfatal(text.data());
}

void Log::reportFatal(const ReportSource& source, const char* format, ...)
{
    std::array<char, kErrorBufferSize> text;
    va_list arguments;
    va_start(arguments, format);
    formatReport(text.data(), source, format, arguments);
    va_end(arguments);
    fatal(text.data());
}

void Log::formatReport(char* text, const ReportSource& source, const char* format, std::va_list arguments)
{
    const int prefix = std::snprintf(text, kErrorBufferSize, "%s(%u)%s", source.name(),
                                     static_cast<unsigned>(source.line()), source.separator());
    const std::size_t used = prefix < 0 ? 0 : std::min(static_cast<std::size_t>(prefix), kErrorBufferSize - 1);
    std::vsnprintf(text + used, kErrorBufferSize - used, format, arguments);
}

void Log::nonfatal(const char* text) { logMessage("Nonfatal Error: %s", text); }

void Log::fatal(const char* text)
{
    logMessage("Fatal Error: %s", text);
    if (presenter != nullptr && !presenter->showError(kFatalTitle, text, MessageBoxModality::Task)) {
        presenter->showError(kFallbackTitle, "", MessageBoxModality::System);
    }
    if (exitHandler != nullptr) {
        exitHandler->exitOrderly();
    }
    closeLog();
    std::exit(kOrderlyExitCode);
}

void Log::setMessageBoxPresenter(MessageBoxPresenter* newPresenter) { presenter = newPresenter; }

void Log::setExitHandler(ExitHandler* handler) { exitHandler = handler; }

}  // namespace zvt
