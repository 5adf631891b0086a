#pragma once

#include "nog/NogCodebook.h"
#include "nog/NogFormat.h"

#include <cstddef>
#include <span>

namespace zvt {

class NogBitReader;

// The fine structure of a block: partitions of the (interleaved) residue vector, each given a
// class by the class book, then coded in up to three passes whose vectors add up.
class NogResidue {
public:
    static constexpr std::size_t kMaxPartitions = 64;

    NogResidue(const nogformat::ChannelSetup& setup, NogBlockSize size, const NogCodebook& classBook,
               std::span<const NogCodebook> books);

    // Fills `values` (the whole residue vector: half a block per channel) from the packet.
    void decode(NogBitReader& reader, std::span<float> values) const;

    std::size_t partitionSize() const { return geometry_.partitionSize; }
    std::size_t partitionCount() const { return geometry_.codedEnd / geometry_.partitionSize; }
    std::size_t partitionsPerWord() const { return geometry_.partitionsPerWord; }
    unsigned classes() const { return setup_.classes; }
    bool codedInPass(unsigned partitionClass, unsigned pass) const;
    const NogCodebook& book(unsigned partitionClass, unsigned pass) const { return books_[partitionClass + pass]; }
    const NogCodebook& classBook() const { return classBook_; }

    // Where component `component` of the `vector`-th vector of a partition lands.
    std::size_t position(std::size_t partitionStart, unsigned dimension, std::size_t vector,
                         unsigned component) const;

private:
    void decodePartition(NogBitReader& reader, const NogCodebook& codebook, std::size_t start,
                         std::span<float> values) const;

    const nogformat::ChannelSetup& setup_;
    nogformat::ResidueGeometry geometry_;
    const NogCodebook& classBook_;
    std::span<const NogCodebook> books_;
};

}  // namespace zvt
