/*
 * Checks how file names with backslashes or different letter case are matched to files on a
 * case-sensitive file system. The fixture enters a fresh directory holding two files of mixed
 * case, so relative names start there. resolve() yields the matching path or nothing, and open()
 * yields a stream for it. Write mode also accepts a last part that does not exist yet, as long as
 * its directory does.
 */
#include "WorkingDirectory.h"
#include "base/DataFile.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <optional>
#include <string>

namespace {

using zvt::DataFile;

std::string firstLine(const DataFile& file)
{
    std::array<char, 64> line{};
    // A closed file and a failed read both give an empty string. The result is copied out of the
    // local buffer before that goes away.
    return file.isOpen() && std::fgets(line.data(), line.size(), file.stream()) != nullptr ? line.data() : "";
}

struct DataFileTest : testing::Test {
    DataFileTest()
    {
        directory.write("zvt/login/Button.png", "button");
        directory.write("Sounds/chip.WAV", "chip");
    }

    zvt_test::WorkingDirectory directory;
};

TEST_F(DataFileTest, NamesWrittenForAnotherPlatformFindTheirFile)
{
    // Matched parts take the spelling on disk, "." stays, a doubled separator shrinks to one, and
    // one unmatched part fails the whole name.
    const struct {
        std::string name;
        std::optional<std::string> expected;
    } cases[] = {
        {"zvt/login/Button.png", "zvt/login/Button.png"},
        {"ZVT\\Login\\button.PNG", "zvt/login/Button.png"},
        {".\\sounds\\CHIP.wav", "./Sounds/chip.WAV"},
        {"zvt//login/./Button.png", "zvt/login/./Button.png"},
        {"ZVT\\Login\\missing.png", std::nullopt},
        {"nowhere\\Button.png", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DataFile::resolve(c.name, DataFile::Mode::Read), c.expected) << c.name;
    }
    EXPECT_EQ(firstLine(DataFile::open("Zvt\\LOGIN\\button.png", DataFile::Mode::Read)), "button");
    EXPECT_EQ(firstLine(DataFile::open((directory.path() / "SOUNDS/Chip.wav").string(), DataFile::Mode::Read)), "chip");
}

TEST_F(DataFileTest, TheNameAsWrittenWinsOverOtherCases)
{
    directory.write("zvt/login/button.png", "lower");
    directory.write("zvt/login/BUTTON.png", "upper");
    EXPECT_EQ(firstLine(DataFile::open("zvt/login/button.png", DataFile::Mode::Read)), "lower");
    // Without an exact match the smallest name is taken, whatever the directory order.
    EXPECT_EQ(DataFile::resolve("zvt/login/bUtToN.png", DataFile::Mode::Read), "zvt/login/BUTTON.png");
}

TEST_F(DataFileTest, WritingReusesAMatchingFileOrCreatesTheNameAsWritten)
{
    {
        // The block ends this object's life before the file is read back, as fputs() may only have
        // buffered the text.
        const DataFile file = DataFile::open("SOUNDS\\CHIP.wav", DataFile::Mode::Write);
        ASSERT_TRUE(file.isOpen());
        std::fputs("new", file.stream());
    }
    EXPECT_EQ(directory.read("Sounds/chip.WAV"), "new");
    // The directory takes its spelling from disk, while the new file keeps the name as given.
    EXPECT_EQ(DataFile::resolve("sounds\\Fresh.txt", DataFile::Mode::Write), "Sounds/Fresh.txt");
    EXPECT_EQ(DataFile::resolve("missing\\Fresh.txt", DataFile::Mode::Write), std::nullopt);
    EXPECT_FALSE(DataFile::open("missing\\Fresh.txt", DataFile::Mode::Write).isOpen());
}

}  // namespace
