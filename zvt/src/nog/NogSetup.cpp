/*
 * Builds the decoding setup for mono and for stereo from constant tables and hands out one shared
 * instance of each. The constructor turns the specifications into codebooks first, because the
 * floors and residues built after them take those books.
 */
#include "nog/NogSetup.h"

#include "nog/NogCodebookTables.h"

#include <span>

namespace zvt {

namespace {

// Makes one codebook per specification in table order, so front() is book 0.
std::vector<NogCodebook> build(std::span<const nogbooks::BookSpec> specs)
{
    return {specs.begin(), specs.end()};
}

}  // namespace

NogSetup::NogSetup(NogChannels channels)
    : floorBooks_(build(nogbooks::kFloorBooks)),
      residueBooks_(build(channels == NogChannels::Stereo ? std::span<const nogbooks::BookSpec>(nogbooks::kStereoResidueBooks)
                                                          : std::span<const nogbooks::BookSpec>(nogbooks::kMonoResidueBooks))),
      shortClassBook_(channels == NogChannels::Stereo ? nogbooks::kStereoShortClassBook : nogbooks::kMonoShortClassBook),
      shortFloor_(NogBlockSize::Short, floorBooks_),
      longFloor_(NogBlockSize::Long, floorBooks_),
      // The long blocks' class book is residue book 0, which no class codes with.
      shortResidue_(nogformat::channelSetup(channels), NogBlockSize::Short, shortClassBook_, residueBooks_),
      longResidue_(nogformat::channelSetup(channels), NogBlockSize::Long, residueBooks_.front(), residueBooks_)
{
}

const NogSetup& NogSetup::of(NogChannels channels)
{
    // Both setups are built on the first call, whichever is asked for, and the language runs each
    // initialisation once even with several threads calling.
    static const NogSetup mono(NogChannels::Mono);
    static const NogSetup stereo(NogChannels::Stereo);
    return channels == NogChannels::Stereo ? stereo : mono;
}

}  // namespace zvt
