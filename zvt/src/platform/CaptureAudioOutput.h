#pragma once

#include "platform/AudioOutput.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace zvt::platform {

// Keeps every block written, for tests. The blocks live in a shared record, so that they can
// be read after the mixer has destroyed the output; the record is safe to read while the
// mixing thread writes.
class CaptureAudioOutput : public AudioOutput {
public:
    class Record {
    public:
        std::vector<std::int16_t> samples() const;
        std::size_t blockCount() const;
        void clear();
        void append(std::span<const std::int16_t> block);

    private:
        mutable std::mutex lock_;
        std::vector<std::int16_t> samples_;
        std::size_t blocks_ = 0;
    };

    explicit CaptureAudioOutput(std::shared_ptr<Record> record) : record_(std::move(record)) {}

    void write(std::span<const std::int16_t> block) override { record_->append(block); }

private:
    std::shared_ptr<Record> record_;
};

}  // namespace zvt::platform
