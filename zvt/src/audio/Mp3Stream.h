#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct mpg123_handle_struct;

namespace zvt {

// One MPEG audio decoder state: input goes in as pieces, decoded frames come out as
// interleaved 32-bit floats in the 16-bit sample scale.
class Mp3Stream {
public:
    enum class Result : std::int8_t { Frame = 0, NeedMore = 1, Error = -1 };

    Mp3Stream();
    Mp3Stream(const Mp3Stream&) = delete;
    Mp3Stream& operator=(const Mp3Stream&) = delete;
    ~Mp3Stream();

    void feed(std::span<const std::uint8_t> piece);
    Result decode();

    // The last decoded frame, valid until the next decode.
    std::span<const float> samples() const { return samples_; }
    std::uint32_t channels() const { return channels_; }
    std::uint32_t rate() const { return rate_; }

private:
    struct Deleter {
        void operator()(mpg123_handle_struct* handle) const;
    };
    std::unique_ptr<mpg123_handle_struct, Deleter> handle_;
    std::vector<float> samples_;
    std::uint32_t channels_ = 0;
    std::uint32_t rate_ = 0;
};

}  // namespace zvt
