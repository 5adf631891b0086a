#pragma once

#include <cstdint>

namespace zvt {

// Where an error report comes from: the source name (written like "zvt/src/Log") and the
// caller's line, which the log writes before the text as "name(line) : ". A few reports keep
// the tighter "name(line): " of their original wording.
class ReportSource {
public:
    enum class Gap { Spaced, Tight };

    // The line is the caller's: __builtin_LINE in a default argument is evaluated where the
    // call is (std::source_location is missing from the clang of the fuzz build).
    explicit ReportSource(const char* name, Gap gap = Gap::Spaced, std::uint_least32_t line = __builtin_LINE())
        : name_(name), gap_(gap), line_(line)
    {
    }

    const char* name() const { return name_; }
    std::uint_least32_t line() const { return line_; }
    // The text between the closing parenthesis and the report.
    const char* separator() const { return gap_ == Gap::Spaced ? " : " : ": "; }

private:
    const char* name_;
    Gap gap_;
    std::uint_least32_t line_;
};

}  // namespace zvt
