/*
 * Connects the benchmark to a Kelvary child through a frame client whose options carry the given
 * seed.
 */
#include "PipeLink.h"

namespace casino_bench {

namespace {

testing_support::FrameClient::Options seeded(unsigned long long seed)
{
    testing_support::FrameClient::Options chosen;
    chosen.seed = seed;
    return chosen;
}

}  // namespace

PipeLink::PipeLink(unsigned long long seed) : client_(seeded(seed)) {}

}  // namespace casino_bench
