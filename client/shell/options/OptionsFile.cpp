/*
 * Keeps the options as one fixed-size binary record of five four-byte fields in the machine's own
 * byte order. Loading yields either a fully checked state or nothing, so a caller needs no checks
 * of its own; storing goes through a temporary file beside the target.
 */
#include "options/OptionsFile.h"

#include <array>
#include <cmath>
#include <cstring>
#include <fstream>

namespace tabrina {

namespace {

constexpr std::size_t kMusicMutedAt = 0;
constexpr std::size_t kMusicVolumeAt = 4;
constexpr std::size_t kSoundMutedAt = 8;
constexpr std::size_t kSoundVolumeAt = 12;
constexpr std::size_t kLevelAt = 16;

using Record = std::array<char, OptionsFile::kSize>;

// Copying the bytes avoids reading an int or float through a char pointer, which alignment and
// aliasing rules forbid.
template <typename T>
T fieldAt(const Record& record, std::size_t at)
{
    static_assert(sizeof(T) == 4);
    T value;
    std::memcpy(&value, record.data() + at, sizeof value);
    return value;
}

template <typename T>
void putAt(Record& record, std::size_t at, T value)
{
    static_assert(sizeof(T) == 4);
    std::memcpy(record.data() + at, &value, sizeof value);
}

// Values other than 0 and 1 give nothing, which makes load reject the whole record.
std::optional<Muted> mutedFrom(std::int32_t value)
{
    if (value == 0)
        return Muted::No;
    if (value == 1)
        return Muted::Yes;
    return std::nullopt;
}

bool isVolume(float volume)
{
    return std::isfinite(volume) && volume >= 0.0F && volume <= 1.0F;
}

}  // namespace

std::optional<OptionsState> OptionsFile::load(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    Record record{};
    // A missing or short file fails here; bytes beyond the record are ignored.
    if (!in.read(record.data(), static_cast<std::streamsize>(record.size())))
        return std::nullopt;
    const std::optional<Muted> musicMuted = mutedFrom(fieldAt<std::int32_t>(record, kMusicMutedAt));
    const std::optional<Muted> soundMuted = mutedFrom(fieldAt<std::int32_t>(record, kSoundMutedAt));
    const auto musicVolume = fieldAt<float>(record, kMusicVolumeAt);
    const auto soundVolume = fieldAt<float>(record, kSoundVolumeAt);
    const auto level = fieldAt<std::int32_t>(record, kLevelAt);
    // The level is checked as a plain number before the cast, since it serves as an index into the
    // speed levels.
    if (!musicMuted || !soundMuted || !isVolume(musicVolume) || !isVolume(soundVolume) || level < 0 ||
        level >= static_cast<std::int32_t>(kSpeedLevelCount))
        return std::nullopt;
    return OptionsState{*musicMuted, musicVolume, *soundMuted, soundVolume, static_cast<SpeedLevel>(level)};
}

bool OptionsFile::store(const std::filesystem::path& path, const OptionsState& state)
{
    Record record{};
    putAt<std::int32_t>(record, kMusicMutedAt, state.musicMuted == Muted::Yes ? 1 : 0);
    putAt<float>(record, kMusicVolumeAt, state.musicVolume);
    putAt<std::int32_t>(record, kSoundMutedAt, state.soundMuted == Muted::Yes ? 1 : 0);
    putAt<float>(record, kSoundVolumeAt, state.soundVolume);
    putAt<std::int32_t>(record, kLevelAt, static_cast<std::int32_t>(state.level));
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        // The inner block closes the stream before the rename, and the explicit flush brings out
        // write errors while they can still be reported.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out.write(record.data(), static_cast<std::streamsize>(record.size())) || !out.flush())
            return false;
    }
    std::error_code error;
    // The old file is replaced only once the new one is complete, so a failed write leaves the
    // earlier choices in place.
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace tabrina
