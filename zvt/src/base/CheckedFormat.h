#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace zvt {

// printf-style formatting of a format text that comes from data (configuration texts such as
// "You have %d credits"). A data file may hold any text, so the format is checked against the
// arguments the caller passes before printf sees it.
class CheckedFormat {
public:
    // What an argument can feed: %d %i %u %x %X %o %c take an Integer, %s a Text, and
    // %f %F %e %E %g %G %a %A a Real.
    enum class Kind { Integer, Text, Real };

    // True when every conversion of `format` takes the kind of the argument at its position.
    // Flags, width and precision (up to three digits each) are allowed; '*', '$', length modifiers, %n, %p and unknown
    // conversions are not. A format may use fewer arguments than it is given, never more.
    static bool accepts(std::string_view format, std::span<const Kind> arguments);

    // vsnprintf into a string of whatever length the result needs.
    static std::string print(const char* format, ...);
};

namespace checked_format_detail {

template <typename T>
constexpr CheckedFormat::Kind kindOf()
{
    if constexpr (std::floating_point<T>) {
        return CheckedFormat::Kind::Real;
    } else if constexpr (std::integral<T>) {
        return CheckedFormat::Kind::Integer;
    } else {
        return CheckedFormat::Kind::Text;
    }
}

// Integers travel as int, the size every accepted integer conversion reads.
template <typename T>
    requires std::integral<T> && (sizeof(T) <= sizeof(int)) && (!std::same_as<T, bool>)
int passed(T value) { return static_cast<int>(value); }

template <typename T>
    requires std::floating_point<T>
double passed(T value) { return static_cast<double>(value); }

inline const char* passed(const char* text) { return text; }
inline const char* passed(const std::string& text) { return text.c_str(); }

}  // namespace checked_format_detail

// The formatted text, or nothing when `format` does not fit the arguments; the caller then
// falls back to its own wording.
template <typename... Arguments>
std::optional<std::string> formatChecked(std::string_view format, const Arguments&... arguments)
{
    constexpr std::array<CheckedFormat::Kind, sizeof...(Arguments)> kinds{
        checked_format_detail::kindOf<std::decay_t<Arguments>>()...};
    if (!CheckedFormat::accepts(format, kinds)) {
        return std::nullopt;
    }
    const std::string terminated(format);
    return CheckedFormat::print(terminated.c_str(), checked_format_detail::passed(arguments)...);
}

}  // namespace zvt
