#pragma once

#include <cstdint>

namespace tabrina {

// What the client reports about the machine: the operating-system kind sent with the login
// (0, "Unknown", on this platform) and whether it runs with the administrator's rights.
class SystemCheck {
public:
    static constexpr std::int32_t kUnknownKind = 0;

    // Logs the system line; always true here.
    static bool run();
    static std::int32_t kind() { return kUnknownKind; }
    static bool administrator();
    // Updates of program files would need elevated rights (kinds 3 and 4 without them).
    static bool needsElevation();
};

}  // namespace tabrina
