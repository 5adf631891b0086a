#pragma once

#include <cstdio>
#include <memory>

namespace kelvary_testing {

// Kelvary's log goes nowhere while this lives: the tables log every round, and statistical runs
// play hundreds of thousands.
class SilencedLog {
public:
    SilencedLog();
    ~SilencedLog();
    SilencedLog(const SilencedLog&) = delete;
    SilencedLog& operator=(const SilencedLog&) = delete;

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::unique_ptr<std::FILE, FileCloser> devNull_;
};

}  // namespace kelvary_testing
