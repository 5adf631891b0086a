#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace tabrina {

// The game speeds of the options dialog, slowest first; the numbers are those stored.
enum class SpeedLevel : std::int32_t { Slow = 0, Normal = 1, Fast = 2, Fastest = 3 };
inline constexpr std::size_t kSpeedLevelCount = 4;

enum class Muted { No, Yes };

// What the options dialog keeps between runs.
struct OptionsState {
    Muted musicMuted = Muted::No;
    float musicVolume = 1.0F;
    Muted soundMuted = Muted::No;
    float soundVolume = 1.0F;
    SpeedLevel level = SpeedLevel::Normal;

    bool operator==(const OptionsState&) const = default;
};

// "options.dat": 20 bytes, five 4-byte fields in the host's byte order - music muted, music
// volume (float), sound muted, sound volume (float), speed level. A file that is short, or
// whose values are out of their ranges, is not used.
class OptionsFile {
public:
    static constexpr const char* kFileName = "options.dat";
    static constexpr std::size_t kSize = 20;

    static std::optional<OptionsState> load(const std::filesystem::path& path);
    // Written whole through a temporary file; false when it could not be replaced.
    static bool store(const std::filesystem::path& path, const OptionsState& state);
};

}  // namespace tabrina
