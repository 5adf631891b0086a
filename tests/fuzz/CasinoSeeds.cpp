// Writes the kept corpus of fuzz_casino: real rounds of every game and a casino session, each
// played in process against the dispatcher under a seed of the random source for which every
// game request of the script was answered positively.
//   casino_fuzz_seeds <corpus directory>
#include "CasinoDispatcher.h"
#include "CasinoFuzzInput.h"
#include "MMSOutgoingMessage.h"
#include "MessageSender.h"
#include "MessageTypes.h"
#include "RandomSource.h"
#include "ServerLog.h"
#include "ServerSender.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Must stay below 65536: the search in main() counts in 16 bits, the width of the seed in the
// input, and would otherwise wrap before reaching the limit.
constexpr int SEEDS_TRIED = 4000;
constexpr std::int32_t BET = 1000;

// One request, built as the client builds it.
class Request {
public:
    // The message sits behind a shared pointer, so copying a Request, a Script or a Seed copies no
    // message. Builder calls made on a copy would change the original's message as well.
    explicit Request(std::int32_t type) : message_(std::make_shared<mms::MMSOutgoingMessage>(type, mms::STATUS_REQUEST)) {}
    // The game's own code is the first int of the first part; the calls chained after it add to
    // that part until part() ends it.
    static Request game(std::int32_t code) { return Request(mms::VEXO_GameSpecific).i32(code); }

    Request& part()
    {
        message_->endPart();
        return *this;
    }
    Request& i32(std::int32_t value)
    {
        message_->writeInt(value);
        return *this;
    }
    Request& i16(std::int32_t value)
    {
        message_->writeShort(value);
        return *this;
    }
    Request& i8(std::int32_t value)
    {
        message_->writeByte(value);
        return *this;
    }
    Request& bytes(const mms::Bytes& value)
    {
        message_->writeBytes(value);
        return *this;
    }

    const mms::MMSOutgoingMessage& message() const { return *message_; }

private:
    std::shared_ptr<mms::MMSOutgoingMessage> message_;
};

using Script = std::vector<Request>;

struct Seed {
    const char* name;
    Script script;
    // Compared for equality, so a script that expects one refusal is turned down with none just as
    // with two.
    int refusals = 0;  // game requests the script expects to be refused
};

// Counts the refusals of game requests.
class RefusalCounter : public mms::MessageSender {
public:
    void send(const mms::MMSOutgoingMessage& message) override
    {
        // Refusals sent under other message types, such as bank replies, are not counted and so do
        // not turn a seed down.
        if (message.getType() == mms::VEXO_GameSpecific && message.getStatus() == mms::STATUS_NAK)
            ++refusals;
    }
    int refusals = 0;
};

// Rebuilds a request as the server would hold it after reading, by copying its parts without going
// through a frame. Each attempt gets a new incoming message, so reading it in one attempt leaves
// nothing behind for the next.
mms::MMSIncomingMessage received(const mms::MMSOutgoingMessage& message)
{
    std::vector<mms::Bytes> parts;
    for (std::int32_t index = 0; index < message.getPartCount(); ++index)
        parts.push_back(message.getPart(index));
    return mms::MMSIncomingMessage(message.getType(), message.getStatus(), std::move(parts));
}

// Tells whether the whole script runs under this random seed without an exception and with exactly
// the expected number of refusals. Dispatcher and counter are new on each call, so attempts share
// no game or account through them.
bool playsThrough(const Seed& seed, std::uint16_t randomSeed)
{
    // Seeded before the dispatcher is built, in the same order as the fuzzer does it, so that the
    // same draws come up when the file is replayed.
    kelvary::RandomSource::generator().setSeed(randomSeed);
    RefusalCounter counter;
    kelvary::ServerSender sender(counter);
    kelvary::CasinoDispatcher dispatcher(sender);
    for (const Request& request : seed.script) {
        mms::MMSIncomingMessage message = received(request.message());
        try {
            dispatcher.handleMessage(message);
        } catch (const std::exception&) {
            return false;
        }
    }
    return counter.refusals == seed.refusals;
}

// Two of the three trailing zeros stand in words 2 and 3, where the server's bank messages carry
// the two pots.
Request bank(std::int32_t operation, std::int32_t amount)
{
    return Request(mms::VEXO_Bank).i32(operation).i32(amount).i32(0).i32(0).i32(0);
}

Request betLimits(std::int16_t game) { return Request(mms::VEXO_BetLimits).i32(0).i32(0).i16(game).i16(0).i32(0); }

// Plays the round a second time without a new start, so the second round begins in whatever state
// the first one left. Both rounds refer to the same message objects, which is fine because playing
// and encoding only read them.
Script twice(const Script& start, const Script& round)
{
    Script script = start;
    script.insert(script.end(), round.begin(), round.end());
    script.insert(script.end(), round.begin(), round.end());
    return script;
}

Script once(const Script& start, const Script& round)
{
    Script script = start;
    script.insert(script.end(), round.begin(), round.end());
    return script;
}

// Builds the scripts. Most games have a start, sent once, and one or more rounds of requests whose
// order matters: a request sent in the wrong phase may be refused, and then no seed would fit. The
// small lambdas fill a game's fixed part layout, with zeros in the fields a request leaves unset.
std::vector<Seed> seeds()
{
    const Script blackjackStart = {Request::game(200).i32(0).i32(0).i16(6).i16(0).part().i16(0).i16(1).i16(0).i16(0).i16(1).i16(0)};
    const auto bj = [](std::int32_t code, std::int32_t amount = 0) {
        return Request::game(code).i32(amount).i32(0).i16(0).i16(0);
    };
    const Script blackjackRound = {bj(217), bj(205, BET), bj(215), bj(204), bj(211), bj(212), bj(213)};
    // Differs from the plain round by 201 between 215 and 204, so the search needs a seed under
    // which both 201 and the 204 after it are accepted.
    const Script blackjackHit = {bj(217), bj(205, BET), bj(215), bj(201), bj(204), bj(211), bj(212), bj(213)};

    const Script rouletteStart = {Request::game(500)};
    // One request carries four parts of two ints each after the part with the code; their second
    // ints add up to 200 + 200 + 300 + 300 = 1000.
    const Script rouletteRound = {Request::game(501).part().i32(17).i32(200).part().i32(51).i32(200).part().i32(43).i32(300).part().i32(49).i32(300),
                                  Request::game(502)};

    const Script videoPokerStart = {Request::game(700).i32(0).i16(0).i16(0).i32(0).part().i16(0).i16(1).i16(0).i16(0).i16(1)};
    const auto vp = [](std::int32_t code, std::int32_t a = 0, std::int32_t b = 0) {
        return Request::game(code).i32(a).i16(b).i16(0).i32(0);
    };
    const Script videoPokerRound = {vp(706), vp(701, 500, 100), vp(703), vp(707)};

    const Script slotsStart = {Request::game(1000).part().i16(0).i16(0).i16(3).i16(0).i16(1)};
    const Script slotsRound = {Request::game(1001).part().i16(3).i16(25), Request::game(1002)};

    const Script baccaratStart = {Request::game(1100).part().i16(1).i16(0).i16(0).i16(0).i16(1).i8(0).i8(0)};
    const Script baccaratRound = {Request::game(1101).part().i32(BET).i32(0).i32(100), Request::game(1102)};

    // Holds a single bet part, so the two bets of the round take two requests, where roulette puts
    // four into one.
    const auto craps = [](std::int16_t type, std::int32_t amount) {
        return Request::game(302).part().i32(0).i16(type).i16(0).i32(amount);
    };
    const Script crapsStart = {Request::game(300)};
    const Script crapsRound = {Request::game(301), craps(0, BET), craps(11, 100), Request::game(304), Request::game(305)};

    const Script sicBoStart = {Request::game(1500).part().i16(1).i16(0)};
    const Script sicBoRound = {Request::game(1501).part().i32(1).i32(4).i32(200).part().i32(2).i32(7).i32(200).part().i32(3).i32(10).i32(200).part().i32(4).i32(1).i32(400),
                               Request::game(1502)};

    const auto cp = [](std::int32_t code, std::int32_t amount = 0) {
        return Request::game(code).i32(amount).i16(0).i16(0).i16(0).i8(0).i8(0);
    };
    const Script caribbeanStart = {cp(400)};
    const Script caribbeanRaise = {cp(401), cp(403, BET), cp(404), cp(402)};
    // Same as the raise up to the bet, then 405 in place of 404, so both answers to the deal are
    // in the corpus.
    const Script caribbeanFold = {cp(401), cp(403, BET), cp(405), cp(402)};

    const auto fr = [](std::int32_t code, std::int32_t amount = 0) {
        return Request::game(code).i32(amount).i32(0).i32(0).i16(0).i16(0).i16(0).i16(0);
    };
    const Script freeRideStart = {fr(600)};
    const Script freeRideRound = {fr(601), fr(603, BET), fr(605), fr(604), fr(607)};

    // The player's seven cards are stacked, so one split fits them: ace-king-queen-jack-nine of
    // spades over the two and three of diamonds (Pai Gow's own card codes).
    const mms::Bytes paiGowHand = {51, 50, 49, 48, 46, 0, 1};
    const Script paiGowStart = {Request::game(1200)};
    mms::Bytes paiGowSplit = paiGowHand;
    // The split repeats the seven stacked codes in their order and ends with this eighth byte.
    paiGowSplit.push_back(0xFF);
    // 1298 stacks the hand and has to come before the bet and the split; with other cards the
    // fixed split below would not match the hand.
    const Script paiGowRound = {Request::game(1298).part().bytes(paiGowHand), Request::game(1201).part().i32(BET),
                                Request::game(1202).part().bytes(paiGowSplit), Request::game(1203)};

    const auto rd = [](std::int32_t code, std::int32_t amount = 0) {
        return Request::game(code).i32(amount).i32(0).i16(0).i16(0).i16(0).i8(0).i8(0);
    };
    const Script redDogStart = {rd(1300)};
    const Script redDogRound = {rd(1302, BET), rd(1304), rd(1305)};
    const Script redDogRaise = {rd(1302, BET), rd(1303), rd(1305)};

    const auto br = [](std::int32_t code, std::int32_t amount = 0) { return Request::game(code).i32(amount).i32(0).i32(0); };
    const Script battleStart = {br(1400)};
    const Script battleRound = {br(1402, BET), br(1405)};
    // Adds 1403 before 1405, so the search has to find a seed under which that request is
    // accepted.
    const Script battleWar = {br(1402, BET), br(1403), br(1405)};

    // Sends no game request, so a seed is turned down here mainly by an exception, and the search
    // can be expected to end early. Every type used must be in the encoder's table, or encode()
    // throws.
    const Script casino = {Request(mms::VEXO_Ping), Request(mms::VEXO_Login).i32(1).part().i32(2).part().bytes({'u', 0}),
                           Request(mms::VEXO_GameList), bank(mms::BANK_BALANCE, 0), bank(mms::BANK_DEPOSIT, 2500),
                           bank(mms::BANK_WITHDRAW, 600000), bank(mms::BANK_WITHDRAW, 1000), betLimits(1), betLimits(6),
                           betLimits(15), Request(7)};
    // Games meet: another game's code while one runs, then the start that replaces it.
    Script switching = once(rouletteStart, rouletteRound);
    // Sent while roulette is the running game and before any blackjack start; this is the one
    // refusal that the table entry below expects.
    switching.push_back(bj(217));
    switching.insert(switching.end(), sicBoStart.begin(), sicBoStart.end());
    switching.insert(switching.end(), sicBoRound.begin(), sicBoRound.end());
    // Ends on a start without a round, so the session stops with a freshly opened game.
    switching.insert(switching.end(), blackjackStart.begin(), blackjackStart.end());

    // The names become file names in the corpus directory, so they have to be unique; a repeated
    // one would overwrite the earlier file.
    return {
        {"blackjack", once(blackjackStart, blackjackRound)},   {"blackjack-hit", once(blackjackStart, blackjackHit)},
        {"blackjack-twice", twice(blackjackStart, blackjackRound)},
        {"roulette", once(rouletteStart, rouletteRound)},      {"roulette-twice", twice(rouletteStart, rouletteRound)},
        {"videopoker", once(videoPokerStart, videoPokerRound)}, {"videopoker-twice", twice(videoPokerStart, videoPokerRound)},
        {"slots", once(slotsStart, slotsRound)},               {"slots-twice", twice(slotsStart, slotsRound)},
        {"baccarat", once(baccaratStart, baccaratRound)},      {"baccarat-twice", twice(baccaratStart, baccaratRound)},
        {"craps", once(crapsStart, crapsRound)},
        {"sicbo", once(sicBoStart, sicBoRound)},               {"sicbo-twice", twice(sicBoStart, sicBoRound)},
        {"caribbean-raise", once(caribbeanStart, caribbeanRaise)}, {"caribbean-fold", once(caribbeanStart, caribbeanFold)},
        {"freeride", once(freeRideStart, freeRideRound)},      {"freeride-twice", twice(freeRideStart, freeRideRound)},
        {"paigow", once(paiGowStart, paiGowRound)},            {"paigow-twice", twice(paiGowStart, paiGowRound)},
        {"reddog", once(redDogStart, redDogRound)},            {"reddog-raise", once(redDogStart, redDogRaise)},
        {"battleroyal", once(battleStart, battleRound)},       {"battleroyal-war", once(battleStart, battleWar)},
        {"casino", casino},                                    {"switching", switching, 1},
    };
}

}  // namespace

// Searches a seed for each script and writes the encoded input to the given directory. A script
// without a seed is reported and skipped while the others are still written, and the exit code is
// then 1; wrong usage gives 2.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: casino_fuzz_seeds <corpus directory>\n";
        return 2;
    }
    std::FILE* nowhere = std::fopen("/dev/null", "w");
    if (nowhere)
        mms::ServerLog::setLogStream(nowhere);
    int failed = 0;
    for (const Seed& seed : seeds()) {
        std::uint16_t found = 0;
        // Stops at the lowest seed that works: if 0 and 1 fail and 2 plays through, found is 2.
        // Reaching the limit means that 0 to 3999 all failed, as the limit itself is not tried.
        while (found < SEEDS_TRIED && !playsThrough(seed, found))
            ++found;
        if (found == SEEDS_TRIED) {
            std::cerr << seed.name << ": no seed plays it through\n";
            ++failed;
            continue;
        }
        // Plain pointers into the script's messages, valid because the list being looped over
        // keeps them alive.
        std::vector<const mms::MMSMessage*> messages;
        for (const Request& request : seed.script)
            messages.push_back(&request.message());
        const auto bytes = casinofuzz::CasinoFuzzInput::encode(found, messages);
        // The temporary stream is closed at the end of this statement, which flushes the file
        // before the next script.
        std::ofstream(std::string(argv[1]) + "/" + seed.name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        std::cout << seed.name << ": seed " << found << ", " << bytes.size() << " bytes\n";
    }
    return failed == 0 ? 0 : 1;
}
