#pragma once

#include <string>
#include <string_view>

namespace tabrina {

// Makes a downloaded "casino.ini" safe to install. A package may change the installation's keys,
// but never where real-play logins go: every line of the download that touches a key of
// "MAIN.MMS" (host, port, SSL and the rest of the connection) or deletes a part of the tree above
// it is commented out, and the current file's own such lines are carried over, so the connection
// stays exactly as the player's installation has it. "casino.searchpath" is blanked to the end of
// its line, as the update system has always done.
class CasinoIniFilter {
public:
    static constexpr const char* kFileName = "casino.ini";

    static std::string filter(std::string_view downloaded, std::string_view current);

    // The file names of entries that become the installation's "casino.ini" through the filter:
    // every "*.casino", and "casino.ini" itself in any case, since the configuration store finds
    // the file whatever its case.
    static bool isSettingsEntry(std::string_view fileName);
    // "casino.ini" in any case.
    static bool isSettingsFile(std::string_view fileName);
};

}  // namespace tabrina
