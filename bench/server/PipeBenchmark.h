#pragma once

#include "BenchTable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>

namespace casino_bench {

// What a timed run came to.
struct RunFigures {
    int rounds = 0;
    double seconds = 0;
    long long paid = 0;  // the sum of what the rounds returned

    long long perSecond(double count) const { return static_cast<long long>(count / seconds); }
    // What was returned for each cent of `stakePerRound`.
    double returnPer(double stakePerRound) const { return static_cast<double>(paid) / (rounds * stakePerRound); }
    // "N rounds in T s = R rounds/s"
    void writeRate(std::ostream& out) const;
};

// One game's scripted client: starts its table, then plays whole rounds as the client would,
// one request at a time, waiting for each answer.
class ScriptedPlayer {
public:
    virtual ~ScriptedPlayer() = default;

    virtual void start() = 0;
    // Round `index`, counted from 0; returns what it paid back (or won, as the game reports it).
    virtual std::int64_t playRound(int index) = 0;
    // The line after "<game> through pipes: " or "<game> in process: ".
    virtual void report(std::ostream& out, const RunFigures& run) const = 0;
};

struct PipeBenchmark {
    const char* game;     // as the summary line names it
    const char* program;  // as the usage line names it
    int defaultRounds = 20000;
};

using PlayerFactory = std::function<std::unique_ptr<ScriptedPlayer>(BenchTable&)>;

// The benchmark's main: `program [rounds] [seed]`. Times the rounds through the pipes of
// `kelvary -`, then the same rounds against the dispatcher in this process, and prints a
// summary line for each ("<game> through pipes: ", "<game> in process: "); 2 on a wrong
// command line, 1 when the script failed.
int runPipeBenchmark(int argc, char** argv, const PipeBenchmark& benchmark, const PlayerFactory& makePlayer);

// The same for a player made from the table alone.
template <typename Player>
int runPipeBenchmark(int argc, char** argv, const PipeBenchmark& benchmark)
{
    return runPipeBenchmark(argc, argv, benchmark, [](BenchTable& table) { return std::make_unique<Player>(table); });
}

}  // namespace casino_bench
