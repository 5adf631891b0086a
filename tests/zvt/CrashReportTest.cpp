/*
 * Checks what a crashing process leaves behind: the name of the report, its contents and the
 * signal the process dies of. The crashes happen in a child process started by EXPECT_EXIT, where
 * CrashReport::install is called too, so the test process keeps its own signal handling.
 * Afterwards the parent searches the fixture's directory for the report and reads it.
 */
#include "WorkingDirectory.h"
#include "base/CrashReport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using zvt::CrashReport;

TEST(CrashReportTest, TheFileNameSpellsBitsOfTheTickCount)
{
    // After the z come seven letters of three bits each, from bit 3 upwards, with a for 0 and h
    // for 7. In 5 << 21 | 2 << 6 the second letter is c and the seventh f.
    const struct {
        std::uint64_t tick;
        std::string expected;
    } cases[] = {
        {0, "zaaaaaaa.dmp"},
        {7, "zaaaaaaa.dmp"},  // bits 0-2 are not used
        {std::uint64_t{7} << 3, "zhaaaaaa.dmp"},
        {std::uint64_t{1} << 21, "zaaaaaab.dmp"},
        {std::uint64_t{5} << 21 | std::uint64_t{2} << 6, "zacaaaaf.dmp"},
        {std::uint64_t{1} << 24, "zaaaaaaa.dmp"},  // beyond the seventh letter
        {0xFFFFFFFFFFFFFFFFU, "zhhhhhhh.dmp"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::string(CrashReport::fileNameFor(c.tick).data()), c.expected) << c.tick;
    }
}

std::vector<std::filesystem::path> reportsIn(const std::filesystem::path& directory)
{
    std::vector<std::filesystem::path> reports;
    const std::regex pattern("z[a-h]{7}\\.dmp");
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        if (std::regex_match(entry.path().filename().string(), pattern)) {
            reports.push_back(entry.path());
        }
    }
    return reports;
}

struct CrashReportDeathTest : testing::Test {
    std::string onlyReport() const
    {
        const std::vector<std::filesystem::path> reports = reportsIn(directory.path());
        EXPECT_EQ(reports.size(), 1U);
        // The size check above does not end the test, so an empty list must not reach front().
        return reports.empty() ? std::string() : directory.read(reports.front().filename());
    }

    zvt_test::WorkingDirectory directory;
};

TEST_F(CrashReportDeathTest, AFaultLeavesAReportAndTheProcessDiesOfItsSignal)
{
    const long pageSize = sysconf(_SC_PAGESIZE);
    // The page allows no access, so the child's write faults at an address the test knows and can
    // look for in the report.
    void* const page = mmap(nullptr, static_cast<std::size_t>(pageSize), PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(page, MAP_FAILED);
    EXPECT_EXIT(
        {
            CrashReport::install();
            *static_cast<volatile int*>(page) = 1;
        },
        testing::KilledBySignal(SIGSEGV), "");
    munmap(page, static_cast<std::size_t>(pageSize));

    std::ostringstream address;
    address << "address " << page << "\n";
    const std::string report = onlyReport();
    EXPECT_THAT(report, testing::StartsWith("Tabrina crash report\nsignal 11 (SIGSEGV) code "));
    EXPECT_THAT(report, HasSubstr(address.str()));
    // Asks for at least two frames, each line ending in an address in brackets.
    EXPECT_THAT(report, ContainsRegex("backtrace:\n(.*\\[0x[0-9a-f]+\\]\n){2,}"));
}

TEST_F(CrashReportDeathTest, AnAbortLeavesAReportToo)
{
    EXPECT_EXIT(
        {
            CrashReport::install();
            std::abort();
        },
        testing::KilledBySignal(SIGABRT), "");
    // The code may be negative here, and an address line is expected for an abort as well.
    EXPECT_THAT(onlyReport(), ContainsRegex("\nsignal 6 \\(SIGABRT\\) code -?[0-9]+\naddress 0x[0-9a-f]+\n"));
}

}  // namespace
