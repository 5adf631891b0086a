#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace blackjack {

// The table's little settings file of NAME=value lines ("bjparam.dat" in the working
// directory): a new name is appended, a changed one rewrites the file with its line replaced.
class ParameterFile {
public:
    static constexpr std::string_view kFileName = "bjparam.dat";
    static constexpr std::string_view kFreezeArrows = "FREEZEARROWS";

    explicit ParameterFile(std::filesystem::path path = std::filesystem::path(kFileName));

    // The value of the first line that contains the name, or the default.
    std::int32_t read(std::string_view name, std::int32_t fallback) const;
    void write(std::string_view name, std::int32_t value) const;

private:
    std::filesystem::path path_;
};

}  // namespace blackjack
