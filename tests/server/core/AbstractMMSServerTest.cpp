/*
 * Checks the guards that a game module uses before it acts on a request: whether the request fits
 * the current phase, and whether a stacked deck request brings cards. A small module opens these
 * guards to the tests and lets them set the step directly. Refusals are thrown as
 * MessageNAKException, which a helper turns into text to compare.
 */
#include "AbstractMMSServer.h"
#include "CasinoExceptions.h"
#include "MessageSender.h"
#include "MessageTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvary {
namespace {

class DroppedConnection : public mms::MessageSender {
public:
    void send(const mms::MMSOutgoingMessage&) override {}
};

// The guards a game's message side uses, on a module whose step the test sets.
class SteppedModule : public AbstractMMSServer {
public:
    // The module passes itself to its manager as the listener, and the manager works on the same
    // account as the context.
    explicit SteppedModule(const ModuleContext& context)
        : AbstractMMSServer(context), manager_(*this, context.account, context.gameNumber)
    {
    }

    void handleGameSpecific(mms::MMSIncomingMessage&, std::int32_t) override {}
    AbstractCasinoManager& casinoManager() override { return manager_; }
    const AbstractCasinoManager& casinoManager() const override { return manager_; }

    void setStep(std::int32_t step) { step_ = step; }
    using AbstractMMSServer::inPhase;
    using AbstractMMSServer::requirePhase;
    using AbstractMMSServer::stackedCodes;

private:
    AbstractCasinoManager manager_;
};

// The text of what `guard` throws; empty when it passes.
template <typename Guard>
std::string refusalOf(Guard guard)
{
    // Only MessageNAKException is turned into text. An exception of another type leaves the helper
    // and fails the test.
    try {
        guard();
    } catch (const MessageNAKException& refused) {
        return refused.what();
    }
    return {};
}

class PhaseGuard : public testing::Test {
protected:
    // The order matters: the sender is built on the connection, and the module on the sender and
    // the account.
    DroppedConnection connection;
    ServerSender sender{connection};
    CasinoAccount account;
    SteppedModule module{ModuleContext{sender, account, 1}};
};

TEST_F(PhaseGuard, AModuleStartsOutsideEveryPhase)
{
    // NO_PHASE is -1, as the refusal text shows, so a new module refuses requests until a step is
    // set.
    EXPECT_TRUE(module.inPhase({AbstractMMSServer::NO_PHASE}));
    EXPECT_EQ(refusalOf([&] { module.requirePhase(201, {200, 213}); }), "Request 201 in phase -1");
}

TEST_F(PhaseGuard, RefusesARequestOutsideItsPhasesNamingCodeAndStep)
{
    module.setStep(213);
    EXPECT_TRUE(module.inPhase({200, 213}));
    EXPECT_EQ(refusalOf([&] { module.requirePhase(217, {200, 213}); }), "");
    EXPECT_EQ(refusalOf([&] { module.requirePhase(215, {205}); }), "Request 215 in phase 213");
}

TEST_F(PhaseGuard, AGameMayWordItsOwnRefusal)
{
    module.setStep(1102);
    // This form takes no request code; the step is appended to the caller's words, giving "Deal in
    // step 1102".
    EXPECT_EQ(refusalOf([&] { module.requirePhase({1100, 1102}, "Deal in step "); }), "");
    EXPECT_EQ(refusalOf([&] { module.requirePhase({1100, 1103}, "Deal in step "); }), "Deal in step 1102");
}

TEST(StackedCodes, AreTheSecondPartOfTheRequest)
{
    // The first part is the int 220, high byte first; the second holds one byte per card and is
    // returned unchanged.
    const mms::MMSIncomingMessage withCards(mms::VEXO_GameSpecific, mms::STATUS_REQUEST, {{0, 0, 0, 220}, {1, 2, 51}});
    EXPECT_EQ(SteppedModule::stackedCodes(withCards), (mms::Bytes{1, 2, 51}));
    const mms::MMSIncomingMessage withoutCards(mms::VEXO_GameSpecific, mms::STATUS_REQUEST, {{0, 0, 0, 220}});
    EXPECT_EQ(refusalOf([&] { SteppedModule::stackedCodes(withoutCards); }), "A stacked deck without cards");
}

}  // namespace
}  // namespace kelvary
