/*
 * Runs a server program as a child process and exchanges bytes with it over two pipes. start makes
 * the pipes, spawns the child, sends the start byte and launches the reader thread, which posts
 * each length word to lengths_ until the output ends or the channel refuses one. The reader thread
 * and read share fromServer_, so whose turn it is rests on the hand-over through the channel. The
 * destructor closes the server's input, waits for the reader, kills the server if the wait runs
 * out, and reaps it.
 */
#include "platform/LocalServerProcess.h"

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace zvt::platform {

namespace {

constexpr std::uint8_t kStartByte = 0xFF;

struct PipePair {
    int read = -1;
    int write = -1;
};

bool makePipe(PipePair& pipe)
{
    int fds[2];
    // Close-on-exec keeps the pipes' original descriptors out of the child. If it held the write
    // end of its own input, closing toServer_ would never give it end of file. The copies made by
    // dup2 do not carry the flag and stay open.
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
    pipe = {fds[0], fds[1]};
    return true;
}

// Leaves -1 behind, so a second call does nothing and cannot close a number the system has since
// given to another file.
void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// A pipe may take fewer bytes than offered, so each round goes on where the last one stopped; an
// interrupting signal only repeats the call.
bool writeAll(int fd, const std::uint8_t* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// True only when the full size has arrived: output that ends after 2 of 4 bytes counts the same as
// output that ends before the first.
bool readAll(int fd, std::uint8_t* buffer, std::size_t size)
{
    while (size > 0) {
        const ssize_t got = ::read(fd, buffer, size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        buffer += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

}  // namespace

std::unique_ptr<LocalServerProcess> LocalServerProcess::start(const std::string& program, const std::string& argument)
{
    // A server that ends while the client writes must show as a failed write, not kill the client.
    std::signal(SIGPIPE, SIG_IGN);
    PipePair toChild;
    PipePair fromChild;
    if (!makePipe(toChild))
        return nullptr;
    if (!makePipe(fromChild)) {
        closeFd(toChild.read);
        closeFd(toChild.write);
        return nullptr;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild.read, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild.write, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(argument.c_str()), nullptr};
    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copies by now. If the parent kept the write end of the child's output
    // open, the reader would never see end of file.
    closeFd(toChild.read);
    closeFd(fromChild.write);
    if (rc != 0) {
        closeFd(toChild.write);
        closeFd(fromChild.read);
        return nullptr;
    }
    std::unique_ptr<LocalServerProcess> process(new LocalServerProcess(pid, toChild.write, fromChild.read));
    // Written before anything else can be, so that no frame ever precedes it.
    if (!writeAll(process->toServer_, &kStartByte, 1))
        process->closeToServer();
    // Started last, since the thread works on the finished object through a raw pointer; the
    // destructor joins it before the members go.
    process->reader_ = std::thread([raw = process.get()] { raw->readLengths(); });
    return process;
}

LocalServerProcess::LocalServerProcess(pid_t pid, int toServer, int fromServer)
    : pid_(pid), toServer_(toServer), fromServer_(fromServer)
{
}

LocalServerProcess::~LocalServerProcess()
{
    // Closing the server's input ends it; the reader then sees the end of its output. A server
    // stuck elsewhere must not hold the client's window, so it gets a grace period and no more.
    closeToServer();
    lengths_.shut();
    if (!readerEndsWithin(kEndGrace))
        kill();
    join();
    // Closed only after the join, because the reader thread may use this descriptor until then.
    closeFd(fromServer_);
}

// Activity need not mean the end, so each round computes the time left to one fixed deadline:
// woken after 1000 of 3000 ms, it waits at most 2000 more.
bool LocalServerProcess::readerEndsWithin(std::chrono::milliseconds grace)
{
    const auto deadline = std::chrono::steady_clock::now() + grace;
    while (!lengths_.ended()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        lengths_.waitForActivity(static_cast<std::uint32_t>(left.count()));
    }
    return true;
}

void LocalServerProcess::kill()
{
    // A reaped process's number may be given to another process, which must not get the signal.
    if (!reaped_)
        ::kill(pid_, SIGKILL);
}

void LocalServerProcess::closeToServer()
{
    closeFd(toServer_);
}

void LocalServerProcess::readLengths()
{
    std::uint32_t word = 0;
    // Lengths come in network byte order: the bytes 0, 0, 1, 2 mean 258.
    while (readAll(fromServer_, reinterpret_cast<std::uint8_t*>(&word), sizeof word)) {
        if (!lengths_.post(static_cast<std::int32_t>(ntohl(word))))
            break;
    }
    // Reached on both ways out of the loop; readerEndsWithin waits for this mark.
    lengths_.markEnded();
}

// May be called more than once, as the destructor calls it too: joinable and reaped_ turn a repeat
// into nothing.
void LocalServerProcess::join()
{
    if (reader_.joinable())
        reader_.join();
    if (!reaped_) {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        reaped_ = true;
    }
}

// Gives what a single successful read returns, which may be less than size, so the caller must use
// the count.
IoResult LocalServerProcess::read(std::uint8_t* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t got = ::read(fromServer_, buffer, size);
        if (got > 0)
            return {IoStatus::Done, static_cast<std::size_t>(got), 0};
        if (got == 0)
            return {IoStatus::Closed, 0, 0};
        if (errno != EINTR)
            return {IoStatus::Failed, 0, errno};
    }
}

IoResult LocalServerProcess::write(const std::uint8_t* data, std::size_t size)
{
    // After closeToServer the answer is Closed without a system call. A server that has closed its
    // end shows below as Failed with EPIPE, since start ignores SIGPIPE.
    if (toServer_ < 0)
        return {IoStatus::Closed, 0, EPIPE};
    for (;;) {
        const ssize_t written = ::write(toServer_, data, size);
        if (written >= 0)
            return {IoStatus::Done, static_cast<std::size_t>(written), 0};
        if (errno != EINTR)
            return {IoStatus::Failed, 0, errno};
    }
}

}  // namespace zvt::platform
