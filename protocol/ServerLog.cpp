#include "ServerLog.h"

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace mms {

namespace {

std::mutex& lineMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::atomic<std::FILE*> logStream{nullptr};

std::FILE* currentLogStream()
{
    std::FILE* stream = logStream.load();
    return stream ? stream : stderr;
}

void writeLine(std::FILE* stream, std::string_view line)
{
    const std::lock_guard lock(lineMutex());
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

}  // namespace

void ServerLog::setLogStream(std::FILE* stream) { logStream.store(stream); }

void ServerLog::log(std::string_view line) { writeLine(currentLogStream(), line); }

void ServerLog::error(std::string_view line) { writeLine(stderr, line); }

void ServerLog::flush()
{
    const std::lock_guard lock(lineMutex());
    std::fflush(currentLogStream());
    std::fflush(stderr);
}

void endProcess(int code)
{
    ServerLog::flush();
    std::_Exit(code);
}

}  // namespace mms
