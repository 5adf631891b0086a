// The remembered login file: its round trip, its mode whatever the umask, and files that
// are not ours.
#include "login/RememberedLogin.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using tabrina::RememberedLogin;

// Stores, loads and forgets a login in a directory of this process's own, then feeds the loader
// files it must refuse. The directory is created by the fixture before any store and removed with
// everything in it afterwards.
class RememberedLoginTest : public ::testing::Test {
protected:
    RememberedLoginTest()
        : directory(std::filesystem::temp_directory_path() / ("remembered_" + std::to_string(::getpid()))),
          remembered(directory / RememberedLogin::kFileName)
    {
        std::filesystem::create_directories(directory);
    }
    ~RememberedLoginTest() override { std::filesystem::remove_all(directory); }

    mode_t mode() const
    {
        struct stat status {};
        // A file that cannot be examined gives 0, which never equals the expected 0600.
        return ::stat(remembered.file().c_str(), &status) == 0 ? status.st_mode & 0777 : 0;
    }

    std::filesystem::path directory;
    RememberedLogin remembered;
};

TEST_F(RememberedLoginTest, StoredCredentialsComeBackFromAFileOnlyTheUserMayRead)
{
    // With no umask to take bits away, the 0600 found below must come from store() itself. The old
    // file, opened to everyone, checks that replacing a file also narrows its mode.
    const mode_t previous = ::umask(0);
    std::ofstream(remembered.file()) << "old";
    std::filesystem::permissions(remembered.file(), std::filesystem::perms::all);
    const bool stored = remembered.store({"bob smith", "p\xC3\xA4ss word\t!"});
    ::umask(previous);
    ASSERT_TRUE(stored);
    EXPECT_EQ(mode(), 0600u);
    const auto loaded = remembered.load();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->userName, "bob smith");
    EXPECT_EQ(loaded->password, "p\xC3\xA4ss word\t!");
    remembered.forget();
    EXPECT_FALSE(std::filesystem::exists(remembered.file()));
    EXPECT_FALSE(remembered.load().has_value());
}

TEST_F(RememberedLoginTest, FilesThatAreNotOursAreNotUsed)
{
    // Empty, without the first line that marks the format, without a password line, and with
    // password lines that cannot be decoded.
    const char* const contents[] = {
        "",
        "bob\nsecret\n",
        "TABRINA-LOGIN-1\nbob\n",
        "TABRINA-LOGIN-1\nbob\nabc\n",
        "TABRINA-LOGIN-1\nbob\nzz\n",
    };
    for (const char* content : contents) {
        std::ofstream(remembered.file(), std::ios::trunc) << content;
        EXPECT_FALSE(remembered.load().has_value()) << content;
    }
    // The file keeps one item per line, so a line break in the name would push the password onto
    // the wrong line.
    EXPECT_FALSE(remembered.store({"two\nlines", "x"})) << "a user name must stay on its line";
}

}  // namespace
