#pragma once

#include <optional>
#include <string>

namespace zvt {

// Reads a font's face name from its TrueType file: the full font name (name id 4) of the
// Windows platform in US English.
class TrueTypeNames {
public:
    // At most kMaxLength bytes of UTF-8; nothing when the file cannot be read or holds no such
    // record.
    static constexpr std::size_t kMaxLength = 31;
    static std::optional<std::string> readFaceName(const std::string& path);
};

}  // namespace zvt
