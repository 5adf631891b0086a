/*
 * Times one scripted game twice with the same round count and seed, first over pipes, then in
 * process, and prints a line for each. Each pass builds its own link, table and player, and an
 * exception in either ends the benchmark with 1.
 */
#include "PipeBenchmark.h"

#include "InProcessLink.h"
#include "PipeLink.h"

#include <chrono>
#include <cstdlib>
#include <exception>
#include <iostream>

namespace casino_bench {

namespace {

constexpr unsigned long long DEFAULT_SEED = 1;

void timeRounds(const char* game, const char* way, int rounds, std::unique_ptr<TableLink> link,
                const PlayerFactory& makePlayer)
{
    // The table owns the link and the player is built on the table, so it is declared first and
    // destroyed last.
    BenchTable table(std::move(link));
    const std::unique_ptr<ScriptedPlayer> player = makePlayer(table);
    // Starting the table stays outside the measured time.
    player->start();
    RunFigures run;
    run.rounds = rounds;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < rounds; ++round)
        run.paid += player->playRound(round);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    run.seconds = elapsed.count();
    std::cout << game << " " << way << ": ";
    player->report(std::cout, run);
    std::cout << std::endl;
}

}  // namespace

void RunFigures::writeRate(std::ostream& out) const
{
    out << rounds << " rounds in " << seconds << " s = " << perSecond(rounds) << " rounds/s";
}

int runPipeBenchmark(int argc, char** argv, const PipeBenchmark& benchmark, const PlayerFactory& makePlayer)
{
    // Text that is not a number becomes 0 here and ends in the usage line; a seed that is not a
    // number silently becomes 0.
    const int rounds = argc > 1 ? std::atoi(argv[1]) : benchmark.defaultRounds;
    const unsigned long long seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : DEFAULT_SEED;
    if (rounds <= 0) {
        std::cerr << "usage: " << benchmark.program << " [rounds] [seed]\n";
        return 2;
    }
    try {
        timeRounds(benchmark.game, "through pipes", rounds, std::make_unique<PipeLink>(seed), makePlayer);
        timeRounds(benchmark.game, "in process", rounds, std::make_unique<InProcessLink>(seed), makePlayer);
    } catch (const std::exception& error) {
        std::cerr << "benchmark failed: " << error.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace casino_bench
