#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tabrina {

// The credentials a player asked the client to remember, in "login.dat" beside the client.
// What protects them is the file's mode: readable and writable by its owner alone, replaced
// atomically. The password is XOR-ed with a fixed key only so that it does not show as plain
// text at a glance; that is not encryption, and anyone who can read the file as the player
// (the player's programs, root, a copy of the home directory or a backup) can recover it.
class RememberedLogin {
public:
    static constexpr const char* kFileName = "login.dat";

    struct Credentials {
        std::string userName;
        std::string password;
    };

    explicit RememberedLogin(std::filesystem::path file);

    // Nothing when no login is remembered or the file is not one of ours.
    std::optional<Credentials> load() const;
    // Replaces the file whole; false when it could not be written.
    bool store(const Credentials& credentials) const;
    void forget() const;

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

}  // namespace tabrina
