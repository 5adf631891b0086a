#pragma once

#include <cstdint>
#include <string_view>

namespace zvt {

// What the connection manager needs of the client around it: the modal message box and the
// restart. The client gives the frame's box and a new copy of itself; tests answer directly.
class ConnectionHost {
public:
    static constexpr std::int32_t kOkBox = 0;
    static constexpr std::int32_t kRetryCancelBox = 5;
    static constexpr std::int32_t kRetryAnswer = 4;

    virtual ~ConnectionHost() = default;
    // The answer (1 OK ... 7 No), 0 when no box could be shown.
    virtual std::int32_t runMessageBox(std::int32_t kind, std::string_view text) = 0;
    // Starts a new copy of the client and ends this one; returns only where a test observes it.
    virtual void restartClient() = 0;
};

}  // namespace zvt
