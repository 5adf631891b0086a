// Kelvary's casino layer through its real pipes.
#include "FrameClient.h"
#include "MessageTypes.h"
#include "PipeCasino.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace kelvary_testing {
namespace {

using mms::MMSIncomingMessage;
using mms::MMSOutgoingMessage;

constexpr std::uint64_t SEED = 20240601;

// The message is taken by value, so reading moves only this copy's position. A caller can pass a
// const reply and read it again from the same place afterwards.
std::vector<std::int32_t> ints(MMSIncomingMessage message, int count)
{
    std::vector<std::int32_t> values;
    for (int i = 0; i < count; ++i)
        values.push_back(message.readInt());
    return values;
}

// A bank request is five ints: the operation, the amount and three zeros. The reply has the same
// width, which is why bank() reads five ints back.
std::vector<MMSIncomingMessage> bankExchange(CasinoLink& casino, std::int32_t operation, std::int32_t amount)
{
    MMSOutgoingMessage request(mms::VEXO_Bank, mms::STATUS_REQUEST);
    request.writeInt(operation).writeInt(amount).writeInt(0).writeInt(0).writeInt(0);
    return casino.exchange(request);
}

// Returns everything the request caused and not just one reply, because a refused game request
// brings a notice ahead of its NAK and an ignored one brings nothing.
std::vector<MMSIncomingMessage> gameExchange(CasinoLink& casino, std::int32_t code)
{
    MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(code).writeInt(0).writeInt(0).writeShort(0).writeShort(0);
    return casino.exchange(request);
}

// The game number goes into the first of the four shorts, after two zero ints.
std::vector<MMSIncomingMessage> betLimitsExchange(CasinoLink& casino, std::int16_t game)
{
    MMSOutgoingMessage request(mms::VEXO_BetLimits, mms::STATUS_REQUEST);
    request.writeInt(0).writeInt(0).writeShort(game).writeShort(0).writeShort(0).writeShort(0);
    return casino.exchange(request);
}

std::string noticeText(MMSIncomingMessage notice) { return notice.readString(); }

class CasinoDispatcherTest : public testing::Test {
protected:
    // The only message a request caused.
    MMSIncomingMessage only(const MMSOutgoingMessage& request) { return only(casino.exchange(request)); }
    // The count check does not stop the test, so the throw is needed to keep front() off an empty
    // vector. With two or more messages the test is marked failed but goes on with the first one.
    MMSIncomingMessage only(std::vector<MMSIncomingMessage> caused)
    {
        EXPECT_EQ(caused.size(), 1u);
        if (caused.empty())
            throw std::runtime_error("no reply");
        return std::move(caused.front());
    }

    // Sends one bank operation, checks type and status, and returns the reply's five ints:
    // operation, amount, the total for a balance query, the total after a deposit or withdrawal,
    // and 1 when money moved. A refusal still carries the unchanged total in the fourth int.
    std::vector<std::int32_t> bank(std::int32_t operation, std::int32_t amount, std::int32_t expectedStatus)
    {
        const MMSIncomingMessage reply = only(bankExchange(casino, operation, amount));
        EXPECT_EQ(reply.getType(), mms::VEXO_Bank);
        EXPECT_EQ(reply.getStatus(), expectedStatus);
        return ints(reply, 5);
    }

    // Index 2 holds the total only for a balance query; deposits and withdrawals report it at
    // index 3.
    std::int32_t balance() { return bank(mms::BANK_BALANCE, 0, mms::STATUS_ACK)[2]; }

    // GoogleTest builds a new fixture for each test, so every test talks to its own casino and can
    // count on the opening balance of 500000.
    PipeCasino casino{SEED};
};

TEST_F(CasinoDispatcherTest, PingAndLoginAreAnsweredWithoutParts)
{
    const auto ping = casino.exchange(MMSOutgoingMessage(mms::VEXO_Ping, mms::STATUS_REQUEST));
    ASSERT_EQ(ping.size(), 1u);
    EXPECT_EQ(ping[0].getStatus(), mms::STATUS_ACK);
    EXPECT_EQ(ping[0].getPartCount(), 0);

    MMSOutgoingMessage login(mms::VEXO_Login, mms::STATUS_REQUEST);
    // endPart separates the parts: two ints and two strings make four parts, the last one left
    // open.
    login.writeInt(1).endPart().writeInt(2).endPart().writeString("player").endPart().writeString("secret");
    const MMSIncomingMessage reply = only(login);
    EXPECT_EQ(reply.getType(), mms::VEXO_Login);
    EXPECT_EQ(reply.getStatus(), mms::STATUS_ACK);
    EXPECT_EQ(reply.getPartCount(), 0);
}

TEST_F(CasinoDispatcherTest, BalanceStartsAtFiveThousandDollars)
{
    EXPECT_EQ(bank(mms::BANK_BALANCE, 0, mms::STATUS_ACK), (std::vector<std::int32_t>{1, 0, 500000, 0, 0}));
}

TEST_F(CasinoDispatcherTest, DepositsAndWithdrawals)
{
    // The steps build on each other: 500000 + 1000 = 501000, the withdrawal of 600000 is refused,
    // and the next one of 1000 leads back to 500000. Each reply repeats the operation number that
    // was sent.
    EXPECT_EQ(bank(mms::BANK_DEPOSIT, 1000, mms::STATUS_ACK), (std::vector<std::int32_t>{2, 1000, 0, 501000, 1}));
    EXPECT_EQ(bank(mms::BANK_WITHDRAW, 600000, mms::STATUS_NAK), (std::vector<std::int32_t>{3, 600000, 0, 501000, 0}));
    EXPECT_EQ(bank(mms::BANK_WITHDRAW_2, 1000, mms::STATUS_ACK), (std::vector<std::int32_t>{6, 1000, 0, 500000, 1}));
    EXPECT_EQ(bank(mms::BANK_DEPOSIT_3, 5, mms::STATUS_ACK), (std::vector<std::int32_t>{7, 5, 0, 500005, 1}));
    EXPECT_EQ(bank(mms::BANK_WITHDRAW_3, 5, mms::STATUS_ACK), (std::vector<std::int32_t>{8, 5, 0, 500000, 1}));
    EXPECT_EQ(balance(), 500000);
}

TEST_F(CasinoDispatcherTest, RefusedBankRequestsLeaveTheBalance)
{
    struct Refused {
        std::int32_t operation;
        std::int32_t amount;
    };
    // The amounts sit at the edges: 500000 + 999500001 is one above the ceiling of 1000000000,
    // 2147483647 would overflow a 32-bit total, and 500001 is one cent more than the balance.
    // Operations 4 and 9 are refused whatever the amount.
    for (const Refused& request : {Refused{mms::BANK_DEPOSIT, -1}, Refused{mms::BANK_WITHDRAW, -1},
                                   Refused{mms::BANK_DEPOSIT, 999500001}, Refused{mms::BANK_DEPOSIT_2, 2147483647},
                                   Refused{4, 100}, Refused{9, 100}, Refused{mms::BANK_WITHDRAW, 500001}}) {
        const auto reply = bank(request.operation, request.amount, mms::STATUS_NAK);
        EXPECT_EQ(reply, (std::vector<std::int32_t>{request.operation, request.amount, 0, 500000, 0}));
    }
    // This request ends after the operation. The missing amount must come back as 0 with a NAK,
    // and the total must stay as it was.
    MMSOutgoingMessage withoutAmount(mms::VEXO_Bank, mms::STATUS_REQUEST);
    withoutAmount.writeInt(mms::BANK_DEPOSIT);
    const MMSIncomingMessage reply = only(withoutAmount);
    EXPECT_EQ(reply.getStatus(), mms::STATUS_NAK);
    EXPECT_EQ(ints(reply, 5), (std::vector<std::int32_t>{2, 0, 0, 500000, 0}));

    // Up to the ceiling exactly is allowed.
    EXPECT_EQ(bank(mms::BANK_DEPOSIT, 999500000, mms::STATUS_ACK)[3], 1000000000);
    bank(mms::BANK_DEPOSIT, 1, mms::STATUS_NAK);
    EXPECT_EQ(balance(), 1000000000);
}

TEST_F(CasinoDispatcherTest, GameListNamesFourteenGames)
{
    const MMSIncomingMessage list = only(MMSOutgoingMessage(mms::VEXO_GameList, mms::STATUS_REQUEST));
    EXPECT_EQ(list.getStatus(), mms::STATUS_ACK);
    ASSERT_EQ(list.getPartCount(), 14);
    // A game's part is its number as two bytes, high byte first, then the name filled up with
    // zeros to 16 bytes, 18 bytes in all.
    const mms::Bytes blackjack{0, 1, 'B', 'l', 'a', 'c', 'k', 'J', 'a', 'c', 'k', 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(list.getPart(0), blackjack);
    std::vector<int> numbers;
    MMSIncomingMessage reader = list;
    // One reader walks through all parts. Only the last name is read; nextPart skips whatever is
    // left unread in the others.
    for (int part = 0; part < list.getPartCount(); ++part) {
        numbers.push_back(reader.readShort());
        if (part == 13) {
            EXPECT_EQ(reader.readString(), "Sic Bo");
        }
        reader.nextPart();
    }
    // Number 8 is not in the list, so fourteen games reach up to number 15.
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15}));
}

TEST_F(CasinoDispatcherTest, BetLimitsForBlackjackOnly)
{
    const MMSIncomingMessage limits = only(betLimitsExchange(casino, 1));
    EXPECT_EQ(limits.getType(), mms::VEXO_BetLimits);
    ASSERT_EQ(limits.getPartCount(), 1);
    MMSIncomingMessage reader = limits;
    // The maximum comes before the minimum. The two ints take 8 of the part's 14 bytes.
    EXPECT_EQ(ints(reader, 2), (std::vector<std::int32_t>{20000, 500}));
    EXPECT_EQ(limits.getPart(0).size(), 14u);
    // Other games get silence, not a NAK, whether the game list has them (2, 3, 7) or not (16,
    // -1).
    for (const std::int16_t game : {2, 3, 7, 16, -1})
        EXPECT_TRUE(betLimitsExchange(casino, game).empty()) << game;
}

TEST_F(CasinoDispatcherTest, UnknownTypesAreRefusedWithTheirType)
{
    for (const std::int32_t type : {7, 8, 0, 10, 101, 201, 204, -5}) {
        const MMSIncomingMessage reply = only(MMSOutgoingMessage(type, mms::STATUS_REQUEST));
        EXPECT_EQ(reply.getType(), type);
        EXPECT_EQ(reply.getStatus(), mms::STATUS_NAK);
        EXPECT_EQ(reply.getPartCount(), 0);
    }
}

TEST_F(CasinoDispatcherTest, GamesWithoutAModuleAreRefusedWithANotice)
{
    // Codes 100 and 150 both lead to Bingo, so the name follows from a range of codes. The notice
    // must arrive before the NAK.
    for (const auto& [code, name] : {std::pair{150, "Bingo"}, std::pair{100, "Bingo"}, std::pair{900, "Lottery"}}) {
        const auto caused = gameExchange(casino, code);
        ASSERT_EQ(caused.size(), 2u) << code;
        EXPECT_EQ(caused[0].getType(), mms::VEXO_Notice);
        EXPECT_EQ(noticeText(caused[0]), std::string("Unable to start ForFun game.|") + name + "|");
        EXPECT_EQ(caused[1].getType(), mms::VEXO_GameSpecific);
        EXPECT_EQ(caused[1].getStatus(), mms::STATUS_NAK);
        EXPECT_EQ(caused[1].getPartCount(), 0);
    }
}

TEST_F(CasinoDispatcherTest, CodesOutsideEveryGameAreIgnored)
{
    // A code that belongs to no game gets no message at all, unlike the codes of a game without a
    // module.
    for (const std::int32_t code : {50, 0, 99, 1600, -200})
        EXPECT_TRUE(gameExchange(casino, code).empty()) << code;
}

TEST_F(CasinoDispatcherTest, BlackjackMustBeStartedFirst)
{
    const auto refused = gameExchange(casino, 250);
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_EQ(noticeText(refused[0]), "Unable to start ForFun game.|BlackJack|");
    EXPECT_EQ(refused[1].getStatus(), mms::STATUS_NAK);

    MMSOutgoingMessage start(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    // The start request has a second part with six shorts after the usual game fields.
    start.writeInt(200).writeInt(0).writeInt(0).writeShort(0).writeShort(0).endPart();
    for (const int value : {0, 1, 0, 0, 1, 0})
        start.writeShort(value);
    const MMSIncomingMessage ack = only(start);
    EXPECT_EQ(ack.getStatus(), mms::STATUS_ACK);
    EXPECT_EQ(ints(ack, 3), (std::vector<std::int32_t>{200, 0, 0}));

    // Starting a game without a module stops blackjack too.
    gameExchange(casino, 100);
    // Two messages are the notice and the NAK again, which shows that blackjack no longer runs
    // after the request for code 100.
    EXPECT_EQ(gameExchange(casino, 217).size(), 2u);
}

TEST(CasinoSession, LogoutEndsTheProcessAndThePasswordIsNeverLogged)
{
    const std::string logPath = testing::TempDir() + "kelvary_login_log.txt";
    testing_support::FrameClient::Options options;
    // The server process writes its log to stderr, so sending that to a file lets the test read it
    // after the exit.
    options.stderrPath = logPath;
    testing_support::FrameClient client(options);
    MMSOutgoingMessage login(mms::VEXO_Login, mms::STATUS_REQUEST);
    login.writeInt(1).endPart().writeInt(2).endPart().writeString("alice").endPart().writeString("Pa55-w0rd!")
        .endPart().writeInt(3).endPart().writeString("EN");
    EXPECT_EQ(client.request(login, mms::VEXO_Login).getStatus(), mms::STATUS_ACK);

    // Logout is not answered: the process must end with exit code 0, and nothing more may arrive
    // on the pipe.
    client.send(MMSOutgoingMessage(mms::VEXO_Logout, mms::STATUS_ACK));
    EXPECT_EQ(client.process().waitForExit(std::chrono::seconds(10)), 0);
    EXPECT_FALSE(client.receive(std::chrono::milliseconds(200)).has_value());

    std::ifstream file(logPath);
    std::stringstream log;
    log << file.rdbuf();
    // Finding the login line first proves that the log was written. Without it the password check
    // below would also pass on an empty file.
    EXPECT_NE(log.str().find("--> Login Message"), std::string::npos);
    EXPECT_EQ(log.str().find("Pa55-w0rd!"), std::string::npos);
    std::remove(logPath.c_str());
}

}  // namespace
}  // namespace kelvary_testing
