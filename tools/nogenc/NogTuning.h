#pragma once

namespace zvt {

// How finely the encoder quantizes. The floor (the quantizer's step) of each band lies
// `bandSnrDb` below the band's level, or higher where a louder band nearby masks it: a band
// masks its neighbours `bandSnrDb` plus so many dB per critical band of distance below its level.
// Noise masks better than a tone, so a band that is all noise takes `noiseReliefDb` less.
// `peakSteps` keeps the floor close enough to the peaks that no coefficient needs more steps than
// the loudest residue class carries; no floor lies below about half a 16-bit step of noise.
struct NogTuning {
    double bandSnrDb;
    double noiseReliefDb;
    double maskingSlopeUpDb;
    double maskingSlopeDownDb;
    double peakSteps;
};

}  // namespace zvt
