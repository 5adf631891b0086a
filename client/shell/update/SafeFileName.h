#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tabrina {

// File names that arrive from the update server or inside a package. Only a relative name
// without ".." that stays inside the program directory may be written or deleted; anything else
// is refused so that a hostile package cannot reach the rest of the machine.
class SafeFileName {
public:
    // The full path below `programDirectory`, or nothing for a refused name. Backslashes count as
    // separators, because packages are made with either kind. A name with a control character
    // is refused: the manifest and the log keep one name a line.
    static std::optional<std::filesystem::path> resolve(const std::filesystem::path& programDirectory,
                                                        std::string_view name);

    // The name for a log line, its control characters written as "\xNN".
    static std::string printable(std::string_view name);
};

}  // namespace tabrina
