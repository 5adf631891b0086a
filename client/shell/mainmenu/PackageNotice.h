#pragma once

#include "update/UpdateNotification.h"

#include <cstdint>
#include <optional>
#include <string>

namespace mms {
class MMSIncomingMessage;
}

namespace tabrina {

// The update manager's word about one package as it reaches the screens: a local message of
// type 206 whose part 0 is the code and part 2 the value, both 32-bit words in the machine's
// own order (the message never leaves the process), and part 1 the package name as text.
struct PackageNotice {
    static constexpr std::int32_t kType = 206;

    UpdateCode code = UpdateCode::Failed;
    std::string package;
    std::int32_t value = 0;

    // Nothing for another type or a message without a whole code word; a missing name reads
    // as empty, a missing or malformed value as 0.
    static std::optional<PackageNotice> read(const mms::MMSIncomingMessage& message);
};

}  // namespace tabrina
