/*
 * Checks the parts of the update that work on plain files and numbers, without a server or a
 * worker thread: the manifest text, the names an update may write, the filter for downloaded
 * settings, the archive reader and the size budget. Many tests are tables of inputs and expected
 * answers, with SCOPED_TRACE telling which row failed. The reader takes a path, so its archives
 * are built by PackageArchive and written to one temporary file first.
 */
#include "base/LineHash.h"
#include "update/CasinoIniFilter.h"
#include "update/Manifest.h"
#include "update/SafeFileName.h"
#include "update/TarArchiveReader.h"
#include "update/UpdateBudget.h"

#include "PackageArchive.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using tabrina::CasinoIniFilter;
using tabrina::Manifest;
using tabrina::SafeFileName;
using tabrina::TarArchiveReader;
using tabrina::TarEntry;
using tabrina::UpdateBudget;
using tabrina::UpdateLimits;

TEST(ManifestTest, ReadsFileLinesUpToTheEndLineAndSkipsMalformedOnes)
{
    // A file line is eight hex digits, a blank and a name. The skipped lines break one rule each:
    // a digit that is not hex, no name, no blank. A bare line feed ends a line as well as CR LF
    // does, and the lone dot ends the list.
    const Manifest manifest = Manifest::parse("0000000A Conf.Roulette.generic.nolang.txt\r\n"
                                              "XYZ00000 bad-hash.txt\r\n"
                                              "0000000B\r\n"
                                              "0000000Cno-blank.txt\r\n"
                                              "0000000D data/cards.png\n"
                                              ".\r\n"
                                              "0000000E after-the-end.txt\r\n");
    EXPECT_EQ(manifest.hashOf("Conf.Roulette.generic.nolang.txt"), 0xAU);
    EXPECT_EQ(manifest.hashOf("data/cards.png"), 0xDU);
    EXPECT_FALSE(manifest.hashOf("bad-hash.txt"));
    EXPECT_FALSE(manifest.hashOf("no-blank.txt"));
    EXPECT_FALSE(manifest.hashOf("after-the-end.txt"));
}

TEST(ManifestTest, WritesNameOrderIgnoringCaseWithTheSumOfLowerCaseLineHashes)
{
    Manifest manifest;
    manifest.set("b.txt", 2);
    manifest.set("A.png", 1);
    // The stamp adds the line hashes in 32 bits, so the order of the lines does not affect it. The
    // names are hashed in lower case but written as they were set: "A.png" in the text, "a.png" in
    // the sum.
    const std::uint32_t stamp = zvt::LineHash::of("00000001 a.png") + zvt::LineHash::of("00000002 b.txt");
    char expectedStamp[9];
    std::snprintf(expectedStamp, sizeof expectedStamp, "%8.8X", stamp);
    EXPECT_EQ(manifest.text(), std::string("00000001 A.png\r\n00000002 b.txt\r\n.\r\n") + expectedStamp);
    EXPECT_EQ(Manifest::parse(manifest.text()).text(), manifest.text());
}

TEST(ManifestTest, CountsOnlyPackagesWithANonZeroHash)
{
    // Roulette counts whatever its case and is reported in lower case. The others drop out for a
    // zero hash, an empty package name, and "lang" where "nolang" belongs.
    const Manifest manifest = Manifest::parse("00000001 CONF.Roulette.GENERIC.NOLANG.TXT\r\n"
                                              "00000000 Conf.Slots.generic.nolang.txt\r\n"
                                              "00000001 Conf..generic.nolang.txt\r\n"
                                              "00000001 Conf.Craps.generic.lang.txt\r\n.\r\n00000000");
    EXPECT_EQ(manifest.installedPackages(), std::set<std::string>{"roulette"});
}

TEST(ManifestTest, MatchesTheManifestTheDataSetGeneratorWrites)
{
    // The generator and the client compute the stamp independently; an installed data set must
    // pass the client's check.
    const std::string generated = std::string(CASINO_RUNTIME_DIR) + "/manifest.txt";
    std::ifstream stream(generated, std::ios::binary);
    if (!stream) {
        GTEST_SKIP() << "no data set in " << generated;
    }
    // The stream is binary so that the CR LF line ends reach the comparison unchanged. As text()
    // works out the stamp itself, equal text also means equal stamps.
    const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    EXPECT_EQ(Manifest::parse(text).text(), text);
}

TEST(SafeFileNameTest, AcceptsOnlyNamesInsideTheProgramDirectory)
{
    const std::filesystem::path directory = std::filesystem::temp_directory_path();
    struct Case {
        const char* name;
        bool accepted;
    };
    // A backslash separates folders just as a slash does, so "..\\x" climbs like "../x". "a/./b"
    // is refused although it would stay inside, and "dir/" because it names no file. Bytes above
    // 0x7f, as in the UTF-8 name, are accepted.
    const Case cases[] = {
        {"data/cards.png", true}, {"Roulette\\wheel.png", true}, {"casino.ini", true},
        {"../x", false},          {"/etc/x", false},             {"a/../../x", false},
        {"..\\x", false},         {"C:\\x", false},              {"", false},
        {"a/./b", false},         {"dir/", false},               {"..", false},
        // A control character would break the manifest's and the log's one name a line.
        {"a\r\n00000001 b", false}, {"a\nb", false},   {"tab\tname", false},
        {"bell\a", false},           {"del\x7f", false}, {"caf\xc3\xa9.txt", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto resolved = SafeFileName::resolve(directory, c.name);
        EXPECT_EQ(resolved.has_value(), c.accepted);
    }
}

TEST(SafeFileNameTest, RefusesANameLedOutThroughASymbolicLink)
{
    // mkdtemp writes the final name over the X's, so it needs an array it can change and not a
    // literal.
    char pattern[] = "/tmp/update-link-XXXXXX";
    const std::filesystem::path root = mkdtemp(pattern);
    std::filesystem::create_directory(root / "program");
    // "escape/passwd" has no dots and no leading slash; only following the link shows that it
    // leads out of the program directory.
    std::filesystem::create_directory_symlink("/etc", root / "program" / "escape");
    EXPECT_FALSE(SafeFileName::resolve(root / "program", "escape/passwd"));
    std::filesystem::remove_all(root);
}

TEST(CasinoIniFilterTest, KeepsTheInstallationsConnectionAndBlanksTheSearchPath)
{
    const std::string current = "CASINO.ID=3\nMAIN.MMS.REAL.host=casino.local\nmain.mms.real.SSL=true\n";
    struct Case {
        std::string downloaded;
        std::string expected;
    };
    // The blanked stretch runs from the first mention to the end of the line: 17 + 5 + 17 = 39
    // characters become 39 '#', while "X=1 " before it and the line end stay.
    const std::string searchPath = "casino.searchpath=far casino.searchpath";
    // Connection settings are matched without regard to case and with an index such as "(0)".
    // Deleting the parent MAIN is commented out too, as it would take the connection with it.
    // MAIN.MMSX only shares the first letters and passes.
    const Case cases[] = {
        {"CASINO.update=true\n", "CASINO.update=true\n"},
        {"MAIN.MMS.REAL.host=evil.example\n", "#MAIN.MMS.REAL.host=evil.example\n"},
        {" main(0).mms.real.PORT=1\n", "# main(0).mms.real.PORT=1\n"},
        {"MAIN.MMS.REAL.SSL=false\r\n", "#MAIN.MMS.REAL.SSL=false\r\n"},
        {"MAIN=!!!delete!!!\n", "#MAIN=!!!delete!!!\n"},
        {"MAIN.MMSX=1\n", "MAIN.MMSX=1\n"},
        {"X=1 " + searchPath + "\r\n", "X=1 " + std::string(searchPath.size(), '#') + "\r\n"},
    };
    // These lines follow every result, even when the download names no connection. They keep the
    // spelling of the current file, and CASINO.ID is not among them.
    const std::string carried = "# the connection of this installation:\nMAIN.MMS.REAL.host=casino.local\nmain.mms.real.SSL=true\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.downloaded);
        EXPECT_EQ(CasinoIniFilter::filter(c.downloaded, current), c.expected + carried);
    }
}

class TarArchiveReaderTest : public ::testing::Test {
protected:
    // The temporary stream closes at the end of its statement, so the reader finds the whole file.
    // Each call replaces what the one before wrote.
    std::filesystem::path write(const std::string& bytes)
    {
        std::ofstream(path_, std::ios::binary) << bytes;
        return path_;
    }
    void TearDown() override { std::filesystem::remove(path_); }

private:
    std::filesystem::path path_ = std::filesystem::temp_directory_path() / ("tar-test-" + std::to_string(::getpid()) + ".tgz");
};

TEST_F(TarArchiveReaderTest, ReadsEntriesWithTheirHashesUpToTheEnd)
{
    // 1300 bytes fill two blocks and part of a third, so the second entry is found only if the 236
    // bytes of padding are skipped.
    const std::string big(1300, 'x');
    TarArchiveReader reader(write(update_test::PackageArchive().add("a.txt", 0x1234, big).add("gone.txt", 0, "").gzip()));
    TarEntry entry;
    ASSERT_EQ(reader.next(entry), TarArchiveReader::Step::Entry);
    EXPECT_EQ(entry.name, "a.txt");
    EXPECT_EQ(entry.hash, 0x1234U);
    EXPECT_EQ(std::string(entry.contents.begin(), entry.contents.end()), big);
    ASSERT_EQ(reader.next(entry), TarArchiveReader::Step::Entry);
    EXPECT_EQ(entry.hash, 0U);
    EXPECT_EQ(reader.next(entry), TarArchiveReader::Step::End);
}

TEST_F(TarArchiveReaderTest, FindsDamage)
{
    const update_test::PackageArchive archive = update_test::PackageArchive().add("a.txt", 7, std::string(3000, 'q'));
    std::string badChecksum = archive.tar();
    // Changing the first letter of the name puts the header sum off by one. The tar is compressed
    // after the change, so the gzip layer is in order and only the tar checksum can tell.
    badChecksum[0] = 'b';
    std::string flipped = archive.gzip();
    flipped[flipped.size() / 2] ^= 0x55;
    std::string badCrc = archive.gzip();
    // A gzip stream ends with four CRC bytes and four length bytes; the sixth byte from the end
    // lies in the CRC. The contents unpack correctly and only the closing check fails.
    badCrc[badCrc.size() - 6] ^= 0x01;
    const std::string cases[] = {
        archive.tar(),                                         // not compressed
        archive.gzip().substr(0, archive.gzip().size() / 2),  // cut short
        flipped,
        badCrc,
        update_test::PackageArchive::gzipOf(badChecksum),
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        TarArchiveReader reader(write(cases[i]));
        TarEntry entry;
        TarArchiveReader::Step step = TarArchiveReader::Step::Entry;
        // Damage near the end may show only after entries have been handed out, so the reader is
        // run until it says something other than Entry. A caller cannot rely on an entry before
        // End has come.
        while ((step = reader.next(entry)) == TarArchiveReader::Step::Entry) {
        }
        EXPECT_EQ(step, TarArchiveReader::Step::Corrupt);
    }
}

TEST_F(TarArchiveReaderTest, TellsAnEntryBeyondItsCeilingFromTheHeaderAlone)
{
    // Only the header is there: reading on would find the archive cut, so the answer must come
    // before any of the contents is unpacked.
    const update_test::PackageArchive archive =
        update_test::PackageArchive().add("big.bin", 9, std::string(2000, 'z'));
    // The 512 bytes are the header block alone. It announces 2000 bytes against a ceiling of 1999;
    // name and size are filled in, contents stay empty. The second reader shows that a size equal
    // to the ceiling is allowed.
    TarArchiveReader reader(write(update_test::PackageArchive::gzipOf(archive.tar().substr(0, 512))), 1999);
    TarEntry entry;
    ASSERT_EQ(reader.next(entry), TarArchiveReader::Step::TooLarge);
    EXPECT_EQ(entry.name, "big.bin");
    EXPECT_EQ(entry.size, 2000U);
    EXPECT_TRUE(entry.contents.empty());

    TarArchiveReader atTheCeiling(write(archive.gzip()), 2000);
    EXPECT_EQ(atTheCeiling.next(entry), TarArchiveReader::Step::Entry);
}

TEST(UpdateBudgetTest, AdmitsUpToEachLimitAndNoFurther)
{
    const UpdateLimits limits{.largestEntry = 100, .mostEntries = 3, .mostBytes = 250};
    struct Case {
        const char* what;
        std::vector<std::uint64_t> entries;
        std::vector<std::uint64_t> archives;
        std::size_t admittedEntries;
        std::size_t admittedArchives;
    };
    // Files and downloads are totalled apart: the first row brings 250 bytes of each and both
    // pass. 100 + 100 + 51 and 200 + 51 both make 251, one too many. In the last row a plain sum
    // of 1 and UINT64_MAX would wrap to 0 and look small.
    const Case cases[] = {
        {"all at their limits", {100, 100, 50}, {250}, 3, 1},
        {"one file too large", {100, 101}, {}, 1, 0},
        {"one file too many", {1, 1, 1, 1}, {}, 3, 0},
        {"too much unpacked", {100, 100, 51}, {}, 2, 0},
        {"too much downloaded", {}, {200, 51}, 0, 1},
        {"a size that would wrap the sum", {}, {1, UINT64_MAX}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UpdateBudget budget(limits);
        std::size_t entries = 0;
        // An empty answer means admitted; a refusal returns text. Counting stops at the first
        // refusal.
        while (entries < c.entries.size() && budget.admitEntry(c.entries[entries]).empty()) {
            ++entries;
        }
        std::size_t archives = 0;
        while (archives < c.archives.size() && budget.admitArchive(c.archives[archives]).empty()) {
            ++archives;
        }
        EXPECT_EQ(entries, c.admittedEntries);
        EXPECT_EQ(archives, c.admittedArchives);
    }
}

}  // namespace
