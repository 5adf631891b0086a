/*
 * Groups the codebooks, floors and residues for one channel count and picks the short or long
 * block's version on request.
 */
#pragma once

#include "nog/NogCodebook.h"
#include "nog/NogFloor.h"
#include "nog/NogFormat.h"
#include "nog/NogResidue.h"

#include <vector>

namespace zvt {

// The setup every NOG file of one channel count shares: its books, floors and residues.
class NogSetup {
public:
    static const NogSetup& of(NogChannels channels);

    // The residues refer to books inside this object, so a copy's would still point at the
    // original's.
    NogSetup(const NogSetup&) = delete;
    NogSetup& operator=(const NogSetup&) = delete;

    const NogFloor& floor(NogBlockSize size) const { return size == NogBlockSize::Long ? longFloor_ : shortFloor_; }
    const NogResidue& residue(NogBlockSize size) const
    {
        return size == NogBlockSize::Long ? longResidue_ : shortResidue_;
    }

private:
    explicit NogSetup(NogChannels channels);

    // Members are built in this order, so the books must stay above the floors and residues.
    std::vector<NogCodebook> floorBooks_;
    std::vector<NogCodebook> residueBooks_;
    NogCodebook shortClassBook_;
    NogFloor shortFloor_;
    NogFloor longFloor_;
    NogResidue shortResidue_;
    NogResidue longResidue_;
};

}  // namespace zvt
