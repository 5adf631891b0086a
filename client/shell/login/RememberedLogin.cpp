/*
 * Keeps one user name and password in a text file of three lines: a marker, the name, and the
 * password as scrambled hex. Loading yields nothing unless all three lines are present and the hex
 * decodes. Storing fills a temporary file beside the real one and renames it into place only once
 * it is completely written, so a failed store leaves the earlier login as it was.
 */
#include "login/RememberedLogin.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace tabrina {

namespace {

constexpr std::string_view kMagic = "TABRINA-LOGIN-1";
constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
constexpr std::array<std::uint8_t, 8> kScramble{0x5A, 0x13, 0xC7, 0x2E, 0x91, 0x68, 0xB4, 0x3D};
constexpr std::string_view kHexDigits = "0123456789abcdef";

std::string scramble(std::string_view password)
{
    std::string hex;
    for (std::size_t i = 0; i < password.size(); ++i) {
        const auto byte = static_cast<std::uint8_t>(static_cast<std::uint8_t>(password[i]) ^ kScramble[i % kScramble.size()]);
        hex += kHexDigits[byte >> 4];
        hex += kHexDigits[byte & 0x0F];
    }
    return hex;
}

// XOR with the same key bytes undoes the scrambling. Odd lengths and anything but lowercase hex
// digits give nullopt, while an empty text gives an empty password.
std::optional<std::string> unscramble(std::string_view hex)
{
    if (hex.size() % 2 != 0)
        return std::nullopt;
    std::string password;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const std::size_t high = kHexDigits.find(hex[i]);
        const std::size_t low = kHexDigits.find(hex[i + 1]);
        if (high == std::string_view::npos || low == std::string_view::npos)
            return std::nullopt;
        const auto byte = static_cast<std::uint8_t>(high << 4 | low);
        // Two digits make one byte, so the key index follows i / 2: digits 4 and 5 hold password
        // byte 2.
        password += static_cast<char>(byte ^ kScramble[(i / 2) % kScramble.size()]);
    }
    return password;
}

bool writeAll(int descriptor, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        // A write of zero bytes counts as failure, since retrying it could loop forever.
        if (written <= 0)
            return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Closes the descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return descriptor_; }
    bool close()
    {
        const int descriptor = descriptor_;
        // Cleared before closing, so the destructor cannot close the same number a second time.
        descriptor_ = -1;
        return ::close(descriptor) == 0;
    }

private:
    int descriptor_;
};

}  // namespace

RememberedLogin::RememberedLogin(std::filesystem::path file) : file_(std::move(file)) {}

std::optional<RememberedLogin::Credentials> RememberedLogin::load() const
{
    std::ifstream in(file_);
    std::string magic;
    Credentials credentials;
    std::string scrambled;
    if (!std::getline(in, magic) || magic != kMagic || !std::getline(in, credentials.userName) || !std::getline(in, scrambled))
        return std::nullopt;
    std::optional<std::string> password = unscramble(scrambled);
    if (!password)
        return std::nullopt;
    credentials.password = std::move(*password);
    return credentials;
}

bool RememberedLogin::store(const Credentials& credentials) const
{
    // A line break in the name would push the password off the third line; the password itself is
    // hex and cannot contain one.
    if (credentials.userName.find('\n') != std::string::npos)
        return false;
    std::filesystem::path temporary = file_;
    temporary += ".tmp";
    ::unlink(temporary.c_str());
    // O_EXCL refuses an existing file, so a leftover temporary has to be unlinked first.
    Descriptor out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kOwnerOnly));
    if (out.get() < 0)
        return false;
    const std::string text =
        std::string(kMagic) + "\n" + credentials.userName + "\n" + scramble(credentials.password) + "\n";
    // The mode given to open is narrowed by the umask; set it outright.
    const bool written = ::fchmod(out.get(), kOwnerOnly) == 0 && writeAll(out.get(), text) && ::fsync(out.get()) == 0;
    // The close comes first so that it happens even after a failed write, and its own error also
    // prevents the rename.
    if (!out.close() || !written || std::rename(temporary.c_str(), file_.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

void RememberedLogin::forget() const
{
    // With an error code, remove does not throw on file system errors, and a file that is already
    // gone is no error.
    std::error_code ignored;
    std::filesystem::remove(file_, ignored);
}

}  // namespace tabrina
