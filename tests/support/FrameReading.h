#pragma once

#include "MMSIncomingMessage.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace testing_support {

// Reads exactly `size` bytes from `fd`, waiting at most `timeout` in all; shorter on time-out or
// end of input.
std::vector<unsigned char> readWithin(int fd, std::size_t size, std::chrono::milliseconds timeout);

// One frame through `read` (which returns at most the bytes asked for): nothing when it came
// short; a length outside the protocol's bounds throws.
std::optional<mms::MMSIncomingMessage> receiveFrame(const std::function<std::vector<unsigned char>(std::size_t)>& read);

}  // namespace testing_support
