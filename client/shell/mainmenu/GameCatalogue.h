#pragma once

#include "mainmenu/DownloadProgress.h"
#include "mainmenu/GamePackage.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mms {
class MMSIncomingMessage;
}

namespace tabrina {

// The games the menu offers: the configured packages that the server's game list names,
// grouped by category, with the download progress of each and the lookup of a saved round's
// game by variation and game number.
class GameCatalogue {
public:
    static constexpr const char* kPackages = "main.packages";
    static constexpr std::size_t kMaxNameLength = 127;

    struct Entry {
        GamePackage package;
        DownloadProgress progress;
    };
    struct Category {
        std::string type;
        // Into entries(), in package order.
        std::vector<std::size_t> entries;
    };

    // The packages of configuration "main", in index order; a package without a name is
    // skipped.
    static std::vector<GamePackage> configuredPackages();
    // True when the menu must not show the package: "disable" or "elbasid" under "MainMenu"
    // name it as true, or the name itself says "disabled".
    static bool isLeftOut(std::string_view name);
    // The game number at the start of each part of a game-list answer; parts too short for one
    // are passed over.
    static std::vector<std::uint16_t> offeredCodes(const mms::MMSIncomingMessage& gameList);

    GameCatalogue() = default;
    // An entry for every offered code that matches a package not left out (a code offered
    // twice gives two entries).
    GameCatalogue(std::span<const GamePackage> packages, std::span<const std::uint16_t> offered);

    std::vector<Entry>& entries() { return entries_; }
    const std::vector<Entry>& entries() const { return entries_; }
    const std::vector<Category>& categories() const { return categories_; }
    // The package name of a saved round's game; empty when no offered package matches.
    std::string savedGameName(std::uint16_t variation, std::uint16_t code) const;
    // Every entry of the package.
    std::vector<std::size_t> entriesNamed(std::string_view name) const;

private:
    void add(const GamePackage& package);

    std::vector<Entry> entries_;
    std::vector<Category> categories_;
    std::map<std::uint32_t, std::string> savedGameNames_;
};

}  // namespace tabrina
