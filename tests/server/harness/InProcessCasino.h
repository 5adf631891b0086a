#pragma once

#include "CasinoDispatcher.h"
#include "CasinoLink.h"
#include "MessageRecorder.h"
#include "ServerSender.h"

#include <cstdio>
#include <memory>

namespace kelvary_testing {

// Kelvary's dispatcher in the test's own process, without pipes: fast enough for statistical
// runs. Log lines go nowhere while it lives. Errors that escape the dispatcher are swallowed
// as the session loop does.
class InProcessCasino : public CasinoLink {
public:
    InProcessCasino();
    ~InProcessCasino() override;

    std::vector<mms::MMSIncomingMessage> exchange(const mms::MMSOutgoingMessage& request) override;
    const kelvary::CasinoAccount& account() const { return dispatcher_.account(); }

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::unique_ptr<std::FILE, FileCloser> silence_;
    MessageRecorder recorder_;
    kelvary::ServerSender sender_;
    kelvary::CasinoDispatcher dispatcher_;
};

}  // namespace kelvary_testing
