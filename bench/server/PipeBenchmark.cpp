#include "PipeBenchmark.h"

#include <chrono>
#include <cstdlib>
#include <exception>
#include <iostream>

namespace casino_bench {

namespace {

constexpr unsigned long long DEFAULT_SEED = 1;

}  // namespace

void RunFigures::writeRate(std::ostream& out) const
{
    out << rounds << " rounds in " << seconds << " s = " << perSecond(rounds) << " rounds/s";
}

int runPipeBenchmark(int argc, char** argv, const PipeBenchmark& benchmark, const PlayerFactory& makePlayer)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : benchmark.defaultRounds;
    const unsigned long long seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : DEFAULT_SEED;
    if (rounds <= 0) {
        std::cerr << "usage: " << benchmark.program << " [rounds] [seed]\n";
        return 2;
    }
    try {
        PipeTable table(seed);
        const std::unique_ptr<ScriptedPlayer> player = makePlayer(table);
        player->start();
        RunFigures run;
        run.rounds = rounds;
        const auto start = std::chrono::steady_clock::now();
        for (int round = 0; round < rounds; ++round)
            run.paid += player->playRound(round);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        run.seconds = elapsed.count();
        std::cout << benchmark.game << " through pipes: ";
        player->report(std::cout, run);
        std::cout << "\n";
    } catch (const std::exception& error) {
        std::cerr << "benchmark failed: " << error.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace casino_bench
