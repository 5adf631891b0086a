#pragma once

#include "CasinoDispatcher.h"
#include "CasinoLink.h"
#include "MessageRecorder.h"
#include "ServerSender.h"
#include "SilencedLog.h"

namespace kelvary_testing {

// Kelvary's dispatcher in the test's own process, without pipes: fast enough for statistical
// runs. Log lines go nowhere while it lives. Errors that escape the dispatcher are swallowed
// as the session loop does.
class InProcessCasino : public CasinoLink {
public:
    InProcessCasino();

    std::vector<mms::MMSIncomingMessage> exchange(const mms::MMSOutgoingMessage& request) override;
    const kelvary::CasinoAccount& account() const { return dispatcher_.account(); }

private:
    SilencedLog silenced_;
    MessageRecorder recorder_;
    kelvary::ServerSender sender_;
    kelvary::CasinoDispatcher dispatcher_;
};

}  // namespace kelvary_testing
