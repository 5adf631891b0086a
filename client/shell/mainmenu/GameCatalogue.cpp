/*
 * Turns the configured packages and the server's list of game codes into the menu's entries, its
 * categories and the saved-game lookup. configuredPackages() and offeredCodes() produce the two
 * inputs; the constructor joins them by code and files each match through add(). Categories refer
 * to entries by index, so entries are only appended and must keep their order.
 */
#include "mainmenu/GameCatalogue.h"

#include "MMSException.h"
#include "MMSIncomingMessage.h"
#include "base/ConfigManager.h"

#include <algorithm>

namespace tabrina {

namespace {

constexpr const char* kMenuConfiguration = "MainMenu";
constexpr std::string_view kDisabledMark = "disabled";

std::string text(const std::string& prefix, std::string_view key)
{
    // An absent setting and a null value both end as an empty string, which is how
    // configuredPackages() notices a package without a name.
    const char* value = nullptr;
    if (zvt::ConfigManager::lookup(prefix, key, &value) && value != nullptr)
        return value;
    return {};
}

std::int32_t number(const std::string& prefix, std::string_view key)
{
    std::int32_t value = 0;
    zvt::ConfigManager::getInt(prefix, key, value);
    return value;
}

bool flagSet(std::string_view group, std::string_view name)
{
    bool value = false;
    const std::string prefix = std::string(kMenuConfiguration) + "." + std::string(group);
    return zvt::ConfigManager::getBool(prefix, name, value) && value;
}

}  // namespace

std::vector<GamePackage> GameCatalogue::configuredPackages()
{
    std::int32_t count = 0;
    zvt::ConfigManager::getInt(kPackages, "elements", count);
    std::vector<GamePackage> packages;
    for (std::int32_t i = 0; i < count; ++i) {
        GamePackage package;
        package.index = i;
        package.prefix = std::string(kPackages) + "(" + std::to_string(i) + ").package";
        package.name = text(package.prefix, "NAME").substr(0, kMaxNameLength);
        // The numbers of skipped packages are not reused: with names at 0 and 2 only, the result
        // holds two packages whose index stays 0 and 2, matching their configuration prefix.
        if (package.name.empty())
            continue;
        package.code = static_cast<std::uint16_t>(number(package.prefix, "CODE"));
        package.variation = static_cast<std::uint16_t>(number(package.prefix, "VARIATION"));
        package.displayName = text(package.prefix, "displayname.text");
        package.type = text(package.prefix, "TYPE");
        package.description = text(package.prefix, "Description.Text");
        packages.push_back(std::move(package));
    }
    return packages;
}

bool GameCatalogue::isLeftOut(std::string_view name)
{
    return flagSet("disable", name) || flagSet("elbasid", name) || name.find(kDisabledMark) != std::string_view::npos;
}

std::vector<std::uint16_t> GameCatalogue::offeredCodes(const mms::MMSIncomingMessage& gameList)
{
    // Reading moves through the parts, so it is done on a separate message built from the same
    // contents, and the const argument keeps its own position.
    mms::MMSIncomingMessage reader(gameList.getType(), gameList.getStatus(), gameList.parts());
    std::vector<std::uint16_t> codes;
    // nextPart() stands in the loop header so that the continue after a short part still advances
    // the reader.
    for (std::size_t part = 0; part < gameList.parts().size(); ++part, reader.nextPart()) {
        try {
            codes.push_back(static_cast<std::uint16_t>(reader.readShort()));
        } catch (const mms::EndOfDataException&) {
            continue;
        }
    }
    return codes;
}

GameCatalogue::GameCatalogue(std::span<const GamePackage> packages, std::span<const std::uint16_t> offered)
{
    for (const GamePackage& package : packages) {
        if (isLeftOut(package.name))
            continue;
        // With 7, 7 and 9 offered, a package of code 7 gets two entries and one of code 8 none.
        const auto matches = std::count(offered.begin(), offered.end(), package.code);
        for (std::ptrdiff_t i = 0; i < matches; ++i)
            add(package);
    }
}

void GameCatalogue::add(const GamePackage& package)
{
    // Repeated entries of one package write the same name again; if different packages share
    // variation and code, the last one added wins.
    savedGameNames_[package.key()] = package.name;
    const std::size_t index = entries_.size();
    entries_.push_back({package, {}});
    // A category is created when its type first turns up, so the categories follow package order
    // too.
    auto category = std::find_if(categories_.begin(), categories_.end(),
                                 [&](const Category& known) { return known.type == package.type; });
    if (category == categories_.end())
        category = categories_.insert(categories_.end(), Category{package.type, {}});
    category->entries.push_back(index);
}

std::string GameCatalogue::savedGameName(std::uint16_t variation, std::uint16_t code) const
{
    const auto found = savedGameNames_.find(GamePackage::key(variation, code));
    return found == savedGameNames_.end() ? std::string() : found->second;
}

std::vector<std::size_t> GameCatalogue::entriesNamed(std::string_view name) const
{
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].package.name == name)
            found.push_back(i);
    }
    return found;
}

}  // namespace tabrina
