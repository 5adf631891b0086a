#pragma once

#include "CasinoDispatcher.h"
#include "MessageSender.h"
#include "ServerSender.h"
#include "TableLink.h"

#include <cstdio>
#include <deque>
#include <memory>

namespace casino_bench {

// Kelvary's dispatcher in this process, its random source seeded as the program seeds it, so
// that the engines are timed without pipes, threads or frames. Its log goes nowhere, as the
// program's does in the pipe benchmarks.
class InProcessLink : public TableLink {
public:
    explicit InProcessLink(unsigned long long seed);
    ~InProcessLink() override;

    InProcessLink(const InProcessLink&) = delete;
    InProcessLink& operator=(const InProcessLink&) = delete;

    void send(const mms::MMSOutgoingMessage& request) override;
    std::optional<mms::MMSIncomingMessage> receive() override;

private:
    // Keeps what the dispatcher sends, as the client would read it.
    class Replies : public mms::MessageSender {
    public:
        void send(const mms::MMSOutgoingMessage& message) override;
        std::deque<mms::MMSIncomingMessage> queue;
    };

    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::unique_ptr<std::FILE, FileCloser> nowhere_;
    Replies replies_;
    kelvary::ServerSender sender_;
    kelvary::CasinoDispatcher dispatcher_;
};

}  // namespace casino_bench
