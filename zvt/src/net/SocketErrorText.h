#pragma once

#include <cstdint>

namespace zvt {

// The wording of a transport error for the log. Codes are those of the classic socket
// library (10004 ... 11004); system error numbers are translated to them first.
class SocketErrorText {
public:
    static constexpr std::int32_t kEndCode = -1;

    // The text of the first row with this code, or "Could not contact server".
    static const char* forCode(std::int32_t code);
    // The classic code of a system error number (0 stays 0); kEndCode when there is none.
    static std::int32_t codeForErrno(int error);
};

}  // namespace zvt
