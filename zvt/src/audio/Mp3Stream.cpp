/*
 * Wraps a libmpg123 handle in feed mode: the caller passes in compressed bytes with feed() and
 * calls decode() until it asks for more. Each decoded frame is copied to samples_, scaled to the
 * 16-bit range but kept as floats. If the handle cannot be set up, feed() does nothing and
 * decode() reports an error.
 */
#include "audio/Mp3Stream.h"

#include <mpg123.h>

namespace zvt {

namespace {

constexpr float kSampleScale = 32768.0f;

}  // namespace

void Mp3Stream::Deleter::operator()(mpg123_handle_struct* handle) const
{
    mpg123_close(handle);
    mpg123_delete(handle);
}

Mp3Stream::Mp3Stream()
{
    int error = MPG123_OK;
    handle_.reset(mpg123_new(nullptr, &error));
    if (!handle_) {
        return;
    }
    mpg123_handle* h = handle_.get();
    // Frames to skip are counted by the caller, so the library must not trim any itself.
    mpg123_param(h, MPG123_ADD_FLAGS, MPG123_FORCE_FLOAT | MPG123_QUIET, 0.0);
    mpg123_param(h, MPG123_REMOVE_FLAGS, MPG123_GAPLESS, 0.0);
    // Clears the accepted formats, then allows mono and stereo at each supported rate as 32-bit
    // floats only, which decode() relies on when it reads the bytes.
    mpg123_format_none(h);
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (std::size_t i = 0; i < rateCount; ++i) {
        mpg123_format(h, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
    }
    // Dropping the handle marks the stream as unusable.
    if (mpg123_open_feed(h) != MPG123_OK) {
        handle_.reset();
    }
}

Mp3Stream::~Mp3Stream() = default;

void Mp3Stream::feed(std::span<const std::uint8_t> piece)
{
    if (handle_) {
        mpg123_feed(handle_.get(), piece.data(), piece.size());
    }
}

Mp3Stream::Result Mp3Stream::decode()
{
    if (!handle_) {
        return Result::Error;
    }
    for (;;) {
        off_t frameNumber = 0;
        unsigned char* audio = nullptr;
        std::size_t bytes = 0;
        const int status = mpg123_decode_frame(handle_.get(), &frameNumber, &audio, &bytes);
        // A new format is announced before its audio, so it is recorded and decoding goes on.
        if (status == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0;
            int encoding = 0;
            mpg123_getformat(handle_.get(), &rate, &channels, &encoding);
            rate_ = static_cast<std::uint32_t>(rate);
            channels_ = static_cast<std::uint32_t>(channels);
            continue;
        }
        if (status == MPG123_NEED_MORE) {
            return Result::NeedMore;
        }
        if (status != MPG123_OK) {
            return Result::Error;
        }
        const std::size_t count = bytes / sizeof(float);
        samples_.resize(count);
        const float* decoded = reinterpret_cast<const float*>(audio);
        for (std::size_t i = 0; i < count; ++i) {
            // The library delivers floats around -1 to 1, so 0.5 becomes 16384.
            samples_[i] = decoded[i] * kSampleScale;
        }
        // Frames without samples are passed over, so a Frame result has at least one.
        if (count == 0) {
            continue;
        }
        return Result::Frame;
    }
}

}  // namespace zvt
