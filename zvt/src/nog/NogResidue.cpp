/*
 * Rebuilds a block's residue as a sum of codebook vectors spread over several passes. Pass 0 reads
 * class words alongside its vectors, and the classes kept from it tell the later passes which
 * partitions have data and which book applies. The loop order is the order of the bit stream, so
 * changing it would misread everything that follows.
 */
#include "nog/NogResidue.h"

#include "nog/NogBitReader.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace zvt {

NogResidue::NogResidue(const nogformat::ChannelSetup& setup, NogBlockSize size, const NogCodebook& classBook,
                       std::span<const NogCodebook> books)
    : setup_(setup),
      geometry_(size == NogBlockSize::Long ? setup.longResidue : setup.shortResidue),
      classBook_(classBook),
      books_(books)
{
}

bool NogResidue::codedInPass(unsigned partitionClass, unsigned pass) const
{
    // A cascade entry of 7 codes the class in passes 0, 1 and 2, 1 in pass 0 only, and 0 in none.
    return ((setup_.cascade[partitionClass] >> pass) & 1U) != 0;
}

std::size_t NogResidue::position(std::size_t partitionStart, unsigned dimension, std::size_t vector,
                                 unsigned component) const
{
    // With partition size 12 and dimension 4 the stride is 3, so vector 1 lands on offsets 1, 4,
    // 7, 10; interleaved it fills 4 to 7.
    if (setup_.layout == nogformat::ResidueLayout::Strided)
        return partitionStart + vector + component * (geometry_.partitionSize / dimension);
    return partitionStart + vector * dimension + component;
}

void NogResidue::decodePartition(NogBitReader& reader, const NogCodebook& codebook, std::size_t start,
                                 std::span<float> values) const
{
    const unsigned dimension = codebook.dimension();
    const std::size_t vectors = geometry_.partitionSize / dimension;
    for (std::size_t v = 0; v < vectors; ++v) {
        const std::span<const float> entry = codebook.vector(codebook.decode(reader));
        // Adding lets a later pass refine what earlier ones left, which is why decode() clears the
        // values first.
        for (unsigned k = 0; k < dimension; ++k)
            values[position(start, dimension, v, k)] += entry[k];
    }
}

void NogResidue::decode(NogBitReader& reader, std::span<float> values) const
{
    std::fill(values.begin(), values.end(), 0.0F);
    const std::size_t partitions = partitionCount();
    const std::size_t perWord = geometry_.partitionsPerWord;
    std::array<std::uint8_t, kMaxPartitions> classOf{};
    for (unsigned pass = 0; pass < nogformat::kResiduePasses; ++pass) {
        for (std::size_t partition = 0; partition < partitions;) {
            if (pass == 0) {
                // The word's highest digit belongs to the group's first partition.
                std::uint32_t word = classBook_.decode(reader);
                // Digits come off lowest first, hence the backward loop: with 7 classes and 2
                // partitions per word, 45 = 6 * 7 + 3 gives classes 6 and 3.
                for (std::size_t i = perWord; i-- > 0;) {
                    classOf[partition + i] = static_cast<std::uint8_t>(word % setup_.classes);
                    word /= setup_.classes;
                }
            }
            for (std::size_t i = 0; i < perWord && partition < partitions; ++i, ++partition) {
                const unsigned partitionClass = classOf[partition];
                if (codedInPass(partitionClass, pass))
                    decodePartition(reader, book(partitionClass, pass), partition * geometry_.partitionSize, values);
            }
        }
    }
}

}  // namespace zvt
