#pragma once

namespace zvt {

// Whether a request waits for the server's answer (and may start the server time-out).
enum class ExpectReply { No, Yes };

}  // namespace zvt
