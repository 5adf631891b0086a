/*
 * Builds the shared generator inside its accessor and chooses the seed for it. The environment
 * text wins when it parses in full; a malformed one is logged and the kernel supplies eight bytes
 * instead. A kernel failure throws out of the first call, and the next call then tries again.
 */
#include "RandomSource.h"

#include "ServerLog.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <sys/random.h>
#include <system_error>

namespace kelvary {

Random48& RandomSource::generator()
{
    static Random48 random(initialSeed());
    return random;
}

std::optional<std::uint64_t> RandomSource::parseSeed(const char* text)
{
    if (!text || *text == '\0')
        return std::nullopt;
    const char* const end = text + std::strlen(text);
    std::int64_t value = 0;
    const auto [last, error] = std::from_chars(text, end, value);
    // Parsing stops at the first character that does not fit, so "12x" yields 12 but leaves last
    // short of end and is refused.
    if (error != std::errc() || last != end)
        return std::nullopt;
    return static_cast<std::uint64_t>(value);
}

std::uint64_t RandomSource::initialSeed()
{
    const char* text = std::getenv(SEED_VARIABLE);
    if (const auto seed = parseSeed(text)) {
        mms::ServerLog::log("Random source seeded from " + std::string(SEED_VARIABLE));
        return *seed;
    }
    if (text)
        mms::ServerLog::log(std::string(SEED_VARIABLE) + " is not a decimal number; seeding from the system");
    return entropySeed();
}

std::uint64_t RandomSource::entropySeed()
{
    std::uint64_t seed = 0;
    auto* bytes = reinterpret_cast<unsigned char*>(&seed);
    std::size_t filled = 0;
    // getrandom may return fewer bytes than asked or be interrupted by a signal, so the loop runs
    // until the seed is full.
    while (filled < sizeof seed) {
        const ssize_t got = ::getrandom(bytes + filled, sizeof seed - filled, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw std::system_error(errno, std::generic_category(), "getrandom");
        }
        filled += static_cast<std::size_t>(got);
    }
    return seed;
}

}  // namespace kelvary
