#pragma once

// The message side of a game module: it decodes the game's requests, drives the rules side and
// builds the game's replies.
//
// How a game plugs in:
//   1. server/games/<game>/ holds the game: XMMSServer (derived from this class), XForFunManager
//      (derived from AbstractCasinoManager), XGameResources (derived from GameResources), and a
//      CMakeLists.txt that calls kelvary_game_library(kelvary_game_<game> <sources>).
//   2. XMMSServer has a constructor XMMSServer(const ModuleContext&) and owns its manager, made
//      with (*this, context.account, context.gameNumber); casinoManager() returns it.
//   3. One line in the game table (server/casino/GameTable.cpp):
//        {number, "Name", firstCode, lastCode, &createGame<XMMSServer, XGameResources>}
// The dispatcher then makes the module on the game's first code, hands it every request of the
// game's code range through handleGameSpecific and refuses the request with sendNAK when that
// throws. Everything runs on the session thread.
//
// In tests a module can be driven in-process: give the ServerSender a mms::MessageSender that
// records what is sent.

#include "AbstractCasinoManager.h"
#include "CasinoServerAdapter.h"
#include "MMSIncomingMessage.h"
#include "ModuleContext.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace kelvary {

class AbstractMMSServer : public CasinoServerAdapter {
public:
    // The step before the game's start and after its end.
    static constexpr std::int32_t NO_PHASE = -1;

    explicit AbstractMMSServer(const ModuleContext& context);
    ~AbstractMMSServer() override = default;

    AbstractMMSServer(const AbstractMMSServer&) = delete;
    AbstractMMSServer& operator=(const AbstractMMSServer&) = delete;

    // One request of the game; the read cursor stands just after the code. Throwing refuses it.
    virtual void handleGameSpecific(mms::MMSIncomingMessage& message, std::int32_t code) = 0;
    // Answers a bet-limits request. Nothing by default; games with limits call sendLimitList.
    virtual void sendBetLimits(std::int16_t variation);
    // The game's standard reply for a code with a status: type 4, part 0 beginning with the code.
    virtual void sendReply(std::int32_t code, std::int32_t status);
    void sendACK(std::int32_t code);
    void sendNAK(std::int32_t code);

    std::int16_t getGameId() const { return gameNumber_; }
    // Stops the rules side's jackpot, if one runs.
    void shutdown();

    virtual AbstractCasinoManager& casinoManager() = 0;
    virtual const AbstractCasinoManager& casinoManager() const = 0;

protected:
    // The bet-limits reply (type 9) built from the rules side's limit list.
    void sendLimitList();
    // Refuses (MessageNAKException) a round request that carries more bet parts after its code
    // than the game has spots. Its reply has a part per bet; past this bound it could outgrow
    // the largest frame, and be refused only after the money had moved.
    static void limitBetParts(const mms::MMSIncomingMessage& message, std::int32_t spots);
    // The codes of a stacked-deck request, its second part; MessageNAKException without one.
    static const mms::Bytes& stackedCodes(const mms::MMSIncomingMessage& message);

    // Whether the step is one of `phases`.
    bool inPhase(std::initializer_list<std::int32_t> phases) const;
    // Refuses (MessageNAKException) request `code` unless the step is one of `phases`.
    void requirePhase(std::int32_t code, std::initializer_list<std::int32_t> phases) const;
    // The same, refused with the game's own text followed by the step.
    void requirePhase(std::initializer_list<std::int32_t> phases, std::string_view refusal) const;

    // For the game's own use: its round and its step within the round, mostly the code of the
    // last request that moved the round on.
    std::int32_t round_ = 0;
    std::int32_t step_ = NO_PHASE;

private:
    std::int16_t gameNumber_;
};

}  // namespace kelvary
