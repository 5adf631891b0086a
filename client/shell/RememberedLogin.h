#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tabrina {

// The credentials a player asked the client to remember, in "login.dat" beside the client.
// The file is readable and writable by its owner alone; the password in it is scrambled only
// so that it does not show as plain text at a glance, the file's mode is what protects it.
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
