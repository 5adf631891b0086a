/*
 * Derives a book's whole prefix code from its short description and decodes with it. The
 * constructor turns digit weights into entry weights, these into Huffman code lengths, and the
 * lengths into canonical code words; a book with values also gets a table of vectors. Decoding
 * uses only what assignCodes() leaves behind: the count of words per length, the longest length
 * and the entries in code order.
 */
#include "nog/NogCodebook.h"

#include "nog/NogBitReader.h"

#include <algorithm>
#include <numeric>
#include <queue>
#include <stdexcept>
#include <tuple>

namespace zvt {

namespace {

// For base 4 and a decay of 45 percent the ranks weigh 4096, 1843, 829 and 373, each division
// rounding down. The floor of 1 keeps a weight from reaching 0, which would wipe out the whole
// product in entryWeights().
std::vector<std::uint64_t> digitWeights(const nogbooks::BookSpec& spec)
{
    constexpr std::uint64_t kPercent = 100;
    std::vector<std::uint64_t> byRank(spec.base);
    std::uint64_t weight = nogbooks::kTopDigitWeight;
    for (auto& rankWeight : byRank) {
        rankWeight = weight;
        weight = std::max<std::uint64_t>(1, weight * spec.decayPercent / kPercent);
    }
    std::vector<std::uint64_t> weights(spec.base);
    for (unsigned digit = 0; digit < spec.base; ++digit) {
        // Digits 1 and 2 of a signed list share rank 1, and 3 and 4 share rank 2, so a value and
        // its negative weigh the same.
        const unsigned rank = spec.rank == nogbooks::DigitRank::Signed ? (digit + 1) / 2 : digit;
        weights[digit] = byRank[rank];
    }
    return weights;
}

std::vector<std::uint64_t> entryWeights(const nogbooks::BookSpec& spec)
{
    const std::vector<std::uint64_t> digits = digitWeights(spec);
    std::size_t entries = 1;
    for (unsigned k = 0; k < spec.dimension; ++k)
        entries *= spec.base;
    // Starts at 1 because the digit weights are multiplied in. Four digits give at most 4096^4 =
    // 2^48, which fits 64 bits.
    std::vector<std::uint64_t> weights(entries, 1);
    for (std::size_t entry = 0; entry < entries; ++entry) {
        std::size_t rest = entry;
        for (unsigned k = 0; k < spec.dimension; ++k) {
            weights[entry] *= digits[rest % spec.base];
            rest /= spec.base;
        }
    }
    return weights;
}

// Huffman code lengths; equal weights are merged in order of creation, leaves first by entry.
std::vector<std::uint8_t> huffmanLengths(const std::vector<std::uint64_t>& weights)
{
    using Node = std::tuple<std::uint64_t, std::size_t>;  // weight, node number
    // Ordering by weight and then by node number makes the choice among equal weights fixed; a
    // different tie rule could change the code lengths and make existing files undecodable.
    std::priority_queue<Node, std::vector<Node>, std::greater<>> queue;
    const std::size_t leaves = weights.size();
    // A tree with n leaves has 2n - 1 nodes, so there must be at least one leaf. Leaves take the
    // numbers below n, merged nodes those from n on, and the last one made is the root.
    std::vector<std::size_t> parent(2 * leaves - 1, 0);
    for (std::size_t i = 0; i < leaves; ++i)
        queue.emplace(weights[i], i);
    std::size_t next = leaves;
    while (queue.size() > 1) {
        const auto [weightA, nodeA] = queue.top();
        queue.pop();
        const auto [weightB, nodeB] = queue.top();
        queue.pop();
        parent[nodeA] = next;
        parent[nodeB] = next;
        queue.emplace(weightA + weightB, next++);
    }
    const std::size_t root = next - 1;
    std::vector<std::uint8_t> lengths(leaves, 0);
    for (std::size_t leaf = 0; leaf < leaves; ++leaf) {
        unsigned depth = 0;
        for (std::size_t node = leaf; node != root; node = parent[node])
            ++depth;
        // countOfLength_ ends at this length and a code word has to fit 32 bits.
        if (depth > nogbooks::kMaxCodeLength)
            throw std::logic_error("NOG code word longer than 32 bits");
        lengths[leaf] = static_cast<std::uint8_t>(depth);
    }
    return lengths;
}

}  // namespace

NogCodebook::NogCodebook(const nogbooks::BookSpec& spec)
    : spec_(spec), lengths_(huffmanLengths(entryWeights(spec)))
{
    assignCodes();
    // A book without values keeps vectors_ empty, so vector() must not be called on it.
    if (spec.values.empty())
        return;
    vectors_.resize(lengths_.size() * spec.dimension);
    for (std::size_t entry = 0; entry < lengths_.size(); ++entry) {
        std::size_t rest = entry;
        for (unsigned k = 0; k < spec.dimension; ++k) {
            vectors_[entry * spec.dimension + k] = spec.values[rest % spec.base];
            rest /= spec.base;
        }
    }
}

// Canonical code: shorter words first, and within one length in entry order.
void NogCodebook::assignCodes()
{
    entriesByCode_.resize(lengths_.size());
    std::iota(entriesByCode_.begin(), entriesByCode_.end(), 0U);
    std::stable_sort(entriesByCode_.begin(), entriesByCode_.end(),
                     [this](std::uint32_t a, std::uint32_t b) { return lengths_[a] < lengths_[b]; });
    codes_.resize(lengths_.size());
    std::uint32_t code = 0;
    unsigned length = lengths_[entriesByCode_.front()];
    for (const std::uint32_t entry : entriesByCode_) {
        // Appends zero bits when the length grows. Lengths 1, 2, 2 give the words 0, 10 and 11.
        code <<= lengths_[entry] - length;
        length = lengths_[entry];
        codes_[entry] = code++;
        ++countOfLength_[length];
    }
    longest_ = length;
}

std::uint32_t NogCodebook::decode(NogBitReader& reader) const
{
    // Walk the canonical code one bit at a time: `first` is the lowest word of the current length.
    const std::uint32_t bits = reader.peek(longest_);
    // With lengths 1, 2, 2 and the bits 1, 1: at length 1 the code is 1, not below the count of 1,
    // so index becomes 1 and first becomes 2. At length 2 the code is 3, and 3 - 2 = 1 is below
    // the count of 2, which selects position 1 + 1 = 2 of entriesByCode_.
    std::uint32_t code = 0;
    std::uint32_t first = 0;
    std::uint32_t index = 0;
    for (unsigned length = 1; length <= longest_; ++length) {
        // The reader delivers the first bit lowest, while a code word has it highest, so the word
        // is built up bit by bit.
        code |= (bits >> (length - 1)) & 1U;
        const std::uint32_t count = countOfLength_[length];
        if (code - first < count) {
            reader.skip(length);
            return entriesByCode_[index + code - first];
        }
        index += count;
        first = (first + count) << 1;
        code <<= 1;
    }
    // Unreachable for a complete code, which every Huffman code is; keeps the reader moving.
    reader.skip(longest_);
    return entriesByCode_.back();
}

std::span<const float> NogCodebook::vector(std::uint32_t entry) const
{
    return std::span<const float>(vectors_).subspan(std::size_t{entry} * spec_.dimension, spec_.dimension);
}

}  // namespace zvt

