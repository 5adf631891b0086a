#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mms {

using Bytes = std::vector<std::uint8_t>;

// A message of the MMS protocol: a type, a status and an ordered list of byte parts.
class MMSMessage {
public:
    virtual ~MMSMessage() = default;

    virtual std::int32_t getType() const = 0;
    virtual std::int32_t getStatus() const = 0;
    virtual std::int32_t getPartCount() const = 0;
    virtual Bytes getPart(std::int32_t index) const = 0;

    // Diagnostic text: class name, type, status, part count and every part escaped.
    std::string toString() const;

    // The diagnostic text for the log: a login request shows its user name only, never the password.
    std::string toLogString() const;

protected:
    virtual const char* className() const = 0;
};

// The diagnostic escape of one part: \0 \n \r \\, printable ASCII as is, everything else \xhh.
std::string escapePart(const Bytes& part);

}  // namespace mms
