// Bits, books, floors and residues: what the encoder writes, the decoder reads back.
#include "NogBitWriter.h"
#include "NogFloorEncoder.h"
#include "NogResidueEncoder.h"
#include "nog/NogBitReader.h"
#include "nog/NogCodebookTables.h"
#include "nog/NogSetup.h"
#include "nog/NogWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using zvt::NogBlockSize;
using zvt::NogChannels;

// One layout of the residue coder to try, together with how large the integers in it may get.
struct ResidueCase {
    NogChannels channels;
    NogBlockSize size;
    // Bound on the absolute value of each coded integer. It also seeds the generator, so cases
    // with the same bound start from the same random sequence.
    int largest;
};

class NogResidueCodingTest : public ::testing::TestWithParam<ResidueCase> {};

// Exact round trip of integers through the residue books, with no floor or transform involved. The
// generator is created once outside the loop, so the 20 rounds code different values, yet each run
// repeats the same ones.
TEST_P(NogResidueCodingTest, DecoderReadsBackWhatTheEncoderWrote)
{
    const ResidueCase& param = GetParam();
    const zvt::NogResidue& residue = zvt::NogSetup::of(param.channels).residue(param.size);
    // Half a block of values per channel, with all channels sharing one vector. The numeric value
    // of the channel enum serves as the channel count here.
    const std::size_t length = zvt::nogformat::blockLength(param.size) / 2 * static_cast<std::size_t>(param.channels);
    // The partitions may end before the vector does. Values from this index on stay zero in the
    // input, and the decoder has to deliver them as zero.
    const std::size_t coded = residue.partitionCount() * residue.partitionSize();
    std::mt19937 random(static_cast<unsigned>(param.largest));
    for (int round = 0; round < 20; ++round) {
        // Partitions of every loudness, some silent.
        std::vector<int> values(length, 0);
        for (std::size_t p = 0; p < residue.partitionCount(); ++p) {
            // The reach is drawn anew for each partition, so neighbours differ in loudness. With a
            // largest value of 2, a partition stays within 0, 1 or 2 on either side of zero, and a
            // reach of 0 makes it all zeros.
            const int reach = std::uniform_int_distribution<int>(0, param.largest)(random);
            std::uniform_int_distribution<int> value(-reach, reach);
            for (std::size_t i = 0; i < residue.partitionSize(); ++i)
                values[p * residue.partitionSize() + i] = value(random);
        }
        zvt::NogBitWriter writer;
        zvt::NogResidueEncoder(residue).write(writer, values);
        zvt::NogBitReader reader(writer.bytes());
        // Filled with -1 so that a tail the decoder leaves untouched fails the comparison with 0
        // below.
        std::vector<float> decoded(length, -1.0F);
        residue.decode(reader, decoded);
        // Exact float comparison is right here, because integers this small have exact float
        // values.
        for (std::size_t i = 0; i < length; ++i)
            ASSERT_EQ(decoded[i], i < coded ? static_cast<float>(values[i]) : 0.0F) << "value " << i << " round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, NogResidueCodingTest,
                         ::testing::Values(ResidueCase{NogChannels::Mono, NogBlockSize::Short, 161},
                                           ResidueCase{NogChannels::Mono, NogBlockSize::Long, 161},
                                           ResidueCase{NogChannels::Mono, NogBlockSize::Long, 3},
                                           ResidueCase{NogChannels::Stereo, NogBlockSize::Short, 161},
                                           ResidueCase{NogChannels::Stereo, NogBlockSize::Long, 161},
                                           ResidueCase{NogChannels::Stereo, NogBlockSize::Long, 2}));

// Each read starts where the last one ended, and the first bit read becomes the lowest bit of the
// result.
TEST(NogBitReaderTest, ReadsLowBitsFirstAndOnesPastTheEnd)
{
    const std::vector<std::uint8_t> packet{0xA5, 0x3C};
    zvt::NogBitReader reader(packet);
    EXPECT_EQ(reader.read(4), 0x5U);
    // The high half of 0xA5 comes first and fills the low four bits (0xA), then the low half of
    // 0x3C goes above it (0xC), which gives 0xCA.
    EXPECT_EQ(reader.read(8), 0xCAU);
    EXPECT_EQ(reader.read(6), 0x33U);  // the packet's last four bits, then ones
    // A read that starts past the end yields all ones for its full width, and it does not fail.
    EXPECT_EQ(reader.read(32), 0xFFFFFFFFU);
    zvt::NogBitReader empty(std::span<const std::uint8_t>{});
    EXPECT_EQ(empty.read(1), 1U);
}

// The order matters: floor books, mono residue books, stereo residue books, then the two class
// books. The table of entry counts in the next test is matched to this list by index, so a book
// added here needs its count at the same position there.
std::vector<zvt::nogbooks::BookSpec> everyBook()
{
    std::vector<zvt::nogbooks::BookSpec> books(zvt::nogbooks::kFloorBooks.begin(), zvt::nogbooks::kFloorBooks.end());
    books.insert(books.end(), zvt::nogbooks::kMonoResidueBooks.begin(), zvt::nogbooks::kMonoResidueBooks.end());
    books.insert(books.end(), zvt::nogbooks::kStereoResidueBooks.begin(), zvt::nogbooks::kStereoResidueBooks.end());
    books.push_back(zvt::nogbooks::kMonoShortClassBook);
    books.push_back(zvt::nogbooks::kStereoShortClassBook);
    return books;
}

TEST(NogCodebookTest, EveryBookIsACompletePrefixCodeThatDecodesEachEntry)
{
    // Entry counts the format fixes, in the order of everyBook().
    const std::vector<std::uint32_t> entries{64, 64, 64, 9,  25, 64, 9,   25,  64,  8,   16,  64,  64,  16,  64,   16,
                                             64, 9,  25, 64, 9,  25, 64,  49,  81,  81,  625, 225, 2025, 625, 529, 81,
                                             100, 81, 625, 225, 81, 81, 625, 225, 2025, 625, 529, 81, 49, 1000};
    const std::vector<zvt::nogbooks::BookSpec> specs = everyBook();
    ASSERT_EQ(specs.size(), entries.size());
    for (std::size_t b = 0; b < specs.size(); ++b) {
        const zvt::NogCodebook book(specs[b]);
        ASSERT_EQ(book.entries(), entries[b]) << "book " << b;
        // Sum of 2 to the power of minus the code length over all entries. It is exactly 1 when a
        // prefix code leaves no bit pattern unused: lengths 1, 2 and 2 give 0.5 + 0.25 + 0.25.
        // Powers of two add without rounding here, since the lengths stop at 32.
        double kraft = 0.0;
        zvt::NogBitWriter writer;
        for (std::uint32_t e = 0; e < book.entries(); ++e) {
            ASSERT_LE(book.codeLength(e), 32U);
            kraft += std::ldexp(1.0, -static_cast<int>(book.codeLength(e)));
            writer.writeCode(book, e);
        }
        EXPECT_DOUBLE_EQ(kraft, 1.0) << "book " << b;
        // The codes lie back to back with no separators, so a single wrong length would also throw
        // off the entries after it.
        zvt::NogBitReader reader(writer.bytes());
        for (std::uint32_t e = 0; e < book.entries(); ++e)
            ASSERT_EQ(book.decode(reader), e) << "book " << b;
    }
}

TEST(NogCodebookTest, LatticeEntriesTakeTheLowestDigitFirst)
{
    const zvt::NogCodebook coarse(zvt::nogbooks::kMonoResidueBooks[6]);  // (0, -67, 67, -128, 127) x 4
    // The entry number is read in base 5, lowest digit first: 516 = 1 + 3*5 + 0*25 + 4*125. Each
    // digit indexes the value list above, which gives -67, -128, 0 and 127.
    const std::uint32_t entry = 1 + 3 * 5 + 4 * 125;  // digits 1, 3, 0, 4
    EXPECT_EQ(std::vector<float>(coarse.vector(entry).begin(), coarse.vector(entry).end()),
              (std::vector<float>{-67.0F, -128.0F, 0.0F, 127.0F}));
    const zvt::NogCodebook steps(zvt::nogbooks::kStereoResidueBooks[10]);  // 0, -3, 3 ... -33, 33
    // This book has 23 values per dimension, so the base is 23. Digit 22 is the last value, 33,
    // and digit 21 the one before it, -33; the entry is 22 + 483 = 505.
    EXPECT_EQ(steps.vector(22 + 23 * 21)[0], 33.0F);
    EXPECT_EQ(steps.vector(22 + 23 * 21)[1], -33.0F);
}

class NogFloorCodingTest : public ::testing::TestWithParam<std::tuple<NogChannels, NogBlockSize>> {};

// Draws random heights, fits and codes them, then checks two things: the decoder's floor reads the
// same coded values, and the curve hits the target heights. The coefficients are silent, so
// nothing should move the curve off its targets.
TEST_P(NogFloorCodingTest, AnyHeightsAreCodedReadBackAndDrawnThroughTheirPoints)
{
    const auto [channels, size] = GetParam();
    const zvt::NogFloor& floor = zvt::NogSetup::of(channels).floor(size);
    const zvt::NogFloorEncoder encoder(floor);
    const std::size_t half = zvt::nogformat::blockLength(size) / 2;
    const std::vector<float> silence(half, 0.0F);
    std::vector<float> curve(half);
    std::mt19937 random(5);
    for (int round = 0; round < 200; ++round) {
        // Smooth curves, rough ones and the extremes.
        zvt::NogFloorValues targets{};
        // Every fourth round spans the full range: the centre is 31 or 32 and the offsets reach 31
        // either way, so heights run from 0 to 63. The other rounds stay within 3 of a centre
        // between 3 and 60, which gives nearly flat floors.
        const int spread = round % 4 == 0 ? 63 : 6;
        const int centre = std::uniform_int_distribution<int>(spread / 2, 63 - spread / 2)(random);
        for (std::size_t i = 0; i < floor.pointCount(); ++i)
            targets[i] = std::clamp(centre + std::uniform_int_distribution<int>(-spread / 2, spread / 2)(random), 0, 63);
        const zvt::NogFloorValues coded = encoder.fit(targets, 0, silence, 0, 1, curve);

        zvt::NogBitWriter writer;
        encoder.write(writer, coded);
        zvt::NogBitReader reader(writer.bytes());
        ASSERT_EQ(floor.read(reader), coded);
        for (std::size_t i = 0; i < floor.pointCount(); ++i) {
            const std::size_t x = floor.positions()[i];
            // A point may lie at the very end of the half block, outside the curve, and is
            // skipped. The first two points are checked whatever their coded value; later ones
            // only when that value is not 0.
            if (x < half && (i < 2 || coded[i] != 0)) {
                // Height h stands for 10^(7(4h - 255)/256). Height 63 gives about 0.83, height 0
                // about 1.07e-7, and each step multiplies the curve by about 1.29.
                ASSERT_FLOAT_EQ(curve[x], static_cast<float>(std::pow(10.0, 7.0 * (4 * targets[i] - 255) / 256.0)))
                    << "point " << i;
            }
        }
    }
}

TEST_P(NogFloorCodingTest, LiftsTheFloorUntilNoCoefficientNeedsTooManySteps)
{
    const auto [channels, size] = GetParam();
    const zvt::NogFloor& floor = zvt::NogSetup::of(channels).floor(size);
    const std::size_t half = zvt::nogformat::blockLength(size) / 2;
    std::vector<float> coefficients(half, 0.0F);
    // Both peaks lie below half / 2, inside the range that is handed to the fit and checked
    // afterwards.
    coefficients[half / 5] = 0.5F;
    coefficients[half / 5 + 1] = -0.3F;
    std::vector<float> curve(half);
    // All heights start at 0, where the curve would be near 1e-7 and the 0.5 peak would need
    // millions of steps. The fit therefore has to raise the floor.
    zvt::NogFloorValues flat{};
    zvt::NogFloorEncoder(floor).fit(flat, 0, coefficients, half / 2, 40, curve);
    // A quotient below 40.5 rounds to at most 40, the limit passed to the fit. For the 0.5 peak
    // this means a curve above about 0.0123.
    for (std::size_t i = 0; i < half / 2; ++i)
        EXPECT_LT(std::abs(coefficients[i]) / curve[i], 40.5F) << "coefficient " << i;
}

INSTANTIATE_TEST_SUITE_P(Floors, NogFloorCodingTest,
                         ::testing::Combine(::testing::Values(NogChannels::Mono, NogChannels::Stereo),
                                            ::testing::Values(NogBlockSize::Short, NogBlockSize::Long)));

// A shape names the previous block, the block itself and the next one. A slope is long only where
// both neighbours are long; beside a short block, a long one keeps a 128 sample slope centred in
// its half, starting at 448 on the left (512 - 64) and at 1472 on the right (1536 - 64).
TEST(NogWindowTest, BlocksMeetWhereTheirSlopesOverlap)
{
    struct Geometry {
        zvt::NogBlockShape shape;
        std::size_t leftStart, leftOverlap, rightStart;
    };
    using enum zvt::NogBlockSize;
    for (const Geometry& g : {Geometry{{Long, Short, Long}, 0, 128, 128}, Geometry{{Long, Long, Long}, 0, 1024, 1024},
                              Geometry{{Long, Long, Short}, 0, 1024, 1472}, Geometry{{Short, Long, Long}, 448, 128, 1024},
                              Geometry{{Short, Long, Short}, 448, 128, 1472}}) {
        const zvt::NogWindow& window = zvt::NogWindow::of(g.shape);
        EXPECT_EQ(window.leftStart(), g.leftStart);
        EXPECT_EQ(window.leftOverlap(), g.leftOverlap);
        EXPECT_EQ(window.rightStart(), g.rightStart);
    }
}

TEST(NogWindowTest, OverlappingSlopesArePowerComplementary)
{
    using enum zvt::NogBlockSize;
    // The two shapes of a pair must describe adjacent blocks: the first one's next size is the
    // second one's own size, and the second one's previous size is the first one's own. Otherwise
    // the slopes compared would not overlap in a stream.
    for (const auto& [before, after] : {std::pair{zvt::NogBlockShape{Short, Short, Short}, zvt::NogBlockShape{Short, Short, Short}},
                                        std::pair{zvt::NogBlockShape{Long, Long, Long}, zvt::NogBlockShape{Long, Long, Long}},
                                        std::pair{zvt::NogBlockShape{Long, Long, Short}, zvt::NogBlockShape{Long, Short, Long}},
                                        std::pair{zvt::NogBlockShape{Short, Short, Long}, zvt::NogBlockShape{Short, Long, Short}}}) {
        const zvt::NogWindow& first = zvt::NogWindow::of(before);
        const zvt::NogWindow& second = zvt::NogWindow::of(after);
        for (std::size_t i = 0; i < second.leftOverlap(); ++i) {
            const double a = first.values()[first.rightStart() + i] / 32767.0;
            const double b = second.values()[second.leftStart() + i] / 32767.0;
            // The squares of the falling and the rising slope must add up to 1, so that windowing
            // twice and adding the overlap restores the amplitude. Where the slopes cross, both
            // are near 0.707.
            ASSERT_NEAR(a * a + b * b, 1.0, 2e-4) << i;
        }
    }
}

TEST(NogWindowTest, MixedWindowsRunAtFullScaleAcrossTheJoin)
{
    using enum zvt::NogBlockSize;
    const auto values = [](zvt::NogBlockShape shape) { return zvt::NogWindow::of(shape).values(); };
    // The long slope is not quite full scale near its top, except where the mixed window says so.
    EXPECT_LT(values({Long, Long, Long})[985], 32767.0F);
    EXPECT_LT(values({Long, Long, Long})[1062], 32767.0F);
    EXPECT_LT(values({Short, Short, Short})[128], 32767.0F);
    // The flat part runs five samples into the short slope, which starts at 1472.
    for (std::size_t i = 985; i <= 1476; ++i)
        ASSERT_EQ(values({Long, Long, Short})[i], 32767.0F) << i;
    // Mirror image of the range above: in a block of 2048 samples, index i on one side matches
    // 2047 - i on the other, so 985 to 1476 becomes 571 to 1062.
    for (std::size_t i = 571; i <= 1062; ++i)
        ASSERT_EQ(values({Short, Long, Long})[i], 32767.0F) << i;
    for (std::size_t i = 571; i <= 1476; ++i)
        ASSERT_EQ(values({Short, Long, Short})[i], 32767.0F) << i;
    EXPECT_LT(values({Long, Long, Short})[1477], 32767.0F);
    EXPECT_LT(values({Short, Long, Short})[570], 32767.0F);
    // The sample just before the left slope, which starts at 448. The one checked next lies just
    // past the right slope, at 1472 + 128.
    EXPECT_EQ(values({Short, Long, Short})[447], 0.0F);
    EXPECT_EQ(values({Short, Long, Short})[1600], 0.0F);
}

}  // namespace
