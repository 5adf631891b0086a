/*
 * Codes a quantized residue vector, partition by partition, as classes and codebook entries. A
 * class is a cascade of books, one per coded pass, each coding what the earlier ones left over.
 * The constructor prepares digit tables and a reach per class; choose() uses the reach to skip
 * hopeless classes and asks plan() to try the others. write() makes the choices for all partitions
 * first, then emits them pass by pass. The residue setup is held by reference and must outlive the
 * encoder.
 */
#include "NogResidueEncoder.h"

#include "NogBitWriter.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace zvt {

namespace {

constexpr int kTableOffset = 256;
constexpr int kTableSize = 2 * kTableOffset;

// Maps each value from -256 to 255 to the index of the closest list value, the lower index winning
// a tie. For the list 0, -5, 5 the value 3 gets digit 2 and -2 gets digit 0. Digits are stored in
// a byte, so a list may have at most 256 values.
std::vector<std::uint8_t> nearestDigits(std::span<const std::int16_t> list)
{
    std::vector<std::uint8_t> table(kTableSize);
    for (int value = -kTableOffset; value < kTableOffset; ++value) {
        std::size_t best = 0;
        for (std::size_t digit = 1; digit < list.size(); ++digit) {
            if (std::abs(value - list[digit]) < std::abs(value - list[best]))
                best = digit;
        }
        table[static_cast<std::size_t>(value + kTableOffset)] = static_cast<std::uint8_t>(best);
    }
    return table;
}

int largestMagnitude(std::span<const std::int16_t> list)
{
    int largest = 0;
    for (const std::int16_t value : list)
        largest = std::max(largest, std::abs(static_cast<int>(value)));
    return largest;
}

}  // namespace

NogResidueEncoder::NogResidueEncoder(const NogResidue& residue)
    : residue_(residue), nearest_(residue.classes() * nogformat::kResiduePasses), reach_(residue.classes(), 0)
{
    for (unsigned c = 0; c < residue.classes(); ++c) {
        for (unsigned pass = 0; pass < nogformat::kResiduePasses; ++pass) {
            if (!residue.codedInPass(c, pass))
                continue;
            const std::span<const std::int16_t> list = residue.book(c, pass).values();
            nearest_[slot(c, pass)] = nearestDigits(list);
            // The sum bounds what the class can represent: passes reaching 10 and 1 can make at
            // most 11, so a partition containing 12 need not be tried. Staying within reach does
            // not yet prove a fit.
            reach_[c] += largestMagnitude(list);
        }
    }
}

std::size_t NogResidueEncoder::slot(unsigned partitionClass, unsigned pass) const
{
    return partitionClass * nogformat::kResiduePasses + pass;
}

bool NogResidueEncoder::plan(unsigned partitionClass, std::span<const int> values, Choice& choice,
                             unsigned& bits) const
{
    // rest has kMaxVectors places, so a partition must not be longer. It holds what remains to be
    // coded after each pass.
    std::array<int, kMaxVectors> rest{};
    std::copy(values.begin(), values.end(), rest.begin());
    bits = 0;
    for (unsigned pass = 0; pass < nogformat::kResiduePasses; ++pass) {
        if (!residue_.codedInPass(partitionClass, pass))
            continue;
        const NogCodebook& book = residue_.book(partitionClass, pass);
        const std::vector<std::uint8_t>& nearest = nearest_[slot(partitionClass, pass)];
        const std::span<const std::int16_t> list = book.values();
        const std::size_t vectors = values.size() / book.dimension();
        for (std::size_t v = 0; v < vectors; ++v) {
            std::uint32_t entry = 0;
            std::uint32_t weight = 1;
            for (unsigned k = 0; k < book.dimension(); ++k) {
                int& value = rest[residue_.position(0, book.dimension(), v, k)];
                // Values outside the table use the digit of its nearest end, but the subtraction
                // works on the true value, so the remainder stays exact.
                const std::uint8_t digit = nearest[static_cast<std::size_t>(std::clamp(value, -kTableOffset, kTableOffset - 1) + kTableOffset)];
                value -= list[digit];
                // The digits form a number in the book's base, the first component lowest: digits
                // 2, 0, 1 in base 3 give 2 + 0 + 9 = 11.
                entry += digit * weight;
                weight *= book.base();
            }
            choice.entries[pass][v] = entry;
            bits += book.codeLength(entry);
        }
    }
    choice.partitionClass = partitionClass;
    // A class is usable only if the passes together reproduce each value exactly. One coded in no
    // pass costs 0 bits and so fits all-zero partitions alone.
    return std::all_of(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(values.size()),
                       [](int value) { return value == 0; });
}

NogResidueEncoder::Choice NogResidueEncoder::choose(std::span<const int> values) const
{
    int largest = 0;
    for (const int value : values)
        largest = std::max(largest, std::abs(value));
    Choice best;
    unsigned bestBits = std::numeric_limits<unsigned>::max();
    // The candidate is reused, so entries of passes its class does not code may be left from an
    // earlier class; write() skips those passes.
    Choice candidate;
    for (unsigned c = 0; c < residue_.classes(); ++c) {
        unsigned bits = 0;
        // The bits cover the entries but not the class word, and a tie keeps the lower class.
        if (largest <= reach_[c] && plan(c, values, candidate, bits) && bits < bestBits) {
            best = candidate;
            bestBits = bits;
        }
    }
    return best;
}

void NogResidueEncoder::write(NogBitWriter& writer, std::span<const int> values) const
{
    const std::size_t size = residue_.partitionSize();
    const std::size_t partitions = residue_.partitionCount();
    const std::size_t perWord = residue_.partitionsPerWord();
    // Pass 0 needs the class of each partition in a word before any of their entries, so the
    // choices are settled up front.
    std::vector<Choice> choices(partitions);
    for (std::size_t p = 0; p < partitions; ++p)
        choices[p] = choose(values.subspan(p * size, size));

    for (unsigned pass = 0; pass < nogformat::kResiduePasses; ++pass) {
        for (std::size_t p = 0; p < partitions;) {
            if (pass == 0) {
                std::uint32_t word = 0;
                // The first partition is the most significant digit: with 10 classes, classes 3
                // and 7 make word 37. Places past the last partition count as class 0.
                for (std::size_t i = 0; i < perWord; ++i)
                    word = word * residue_.classes() + (p + i < partitions ? choices[p + i].partitionClass : 0);
                writer.writeCode(residue_.classBook(), word);
            }
            // This loop moves p on for the outer one, so a word's partitions finish the pass
            // before the next word starts.
            for (std::size_t i = 0; i < perWord && p < partitions; ++i, ++p) {
                const Choice& choice = choices[p];
                if (!residue_.codedInPass(choice.partitionClass, pass))
                    continue;
                const NogCodebook& book = residue_.book(choice.partitionClass, pass);
                for (std::size_t v = 0; v < size / book.dimension(); ++v)
                    writer.writeCode(book, choice.entries[pass][v]);
            }
        }
    }
}

}  // namespace zvt
