/*
 * Renders messages as one line of diagnostic text, using only the virtual accessors, so received
 * and outgoing messages share the code. Parts are escaped so that control bytes cannot break the
 * line, and login requests take a shorter path that leaves out everything but the user name.
 */
#include "MMSMessage.h"

#include "MessageTypes.h"

namespace mms {

namespace {

// Zero-based, so this is the third part of a login request.
constexpr std::int32_t LOGIN_USER_PART = 2;

// Leaves the bracket open; the caller appends its parts and the closing one.
std::string header(const char* name, const MMSMessage& message)
{
    return std::string(name) + "[type=" + std::to_string(message.getType()) +
           ",status=" + std::to_string(message.getStatus()) +
           ",parts=" + std::to_string(message.getPartCount());
}

// A text part without its zero byte and whatever follows it.
Bytes textOf(const Bytes& part)
{
    Bytes text;
    for (const std::uint8_t byte : part) {
        if (byte == 0)
            break;
        text.push_back(byte);
    }
    return text;
}

}  // namespace

std::string escapePart(const Bytes& part)
{
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    out.reserve(part.size());
    for (const std::uint8_t byte : part) {
        switch (byte) {
        case 0: out += "\\0"; break;
        case 10: out += "\\n"; break;
        case 13: out += "\\r"; break;
        // Doubled so that a backslash followed by the letter n cannot be confused with an escaped
        // line feed.
        case '\\': out += "\\\\"; break;
        default:
            if (byte >= 32 && byte <= 126) {
                out.push_back(static_cast<char>(byte));
            } else {
                out += "\\x";
                // High digit first: byte 200 is 0xC8, so digits 12 and 8 give \xc8.
                out.push_back(HEX[byte >> 4]);
                out.push_back(HEX[byte & 0x0F]);
            }
        }
    }
    return out;
}

std::string MMSMessage::toString() const
{
    std::string text = header(className(), *this);
    const std::int32_t count = getPartCount();
    for (std::int32_t i = 0; i < count; ++i)
        text += ",part" + std::to_string(i) + "=\"" + escapePart(getPart(i)) + "\"";
    return text + "]";
}

std::string MMSMessage::toLogString() const
{
    // Only the request is shortened; a reply of the same type is shown in full.
    if (getType() != VEXO_Login || getStatus() != STATUS_REQUEST)
        return toString();
    std::string text = header(className(), *this);
    if (getPartCount() > LOGIN_USER_PART)
        text += ",user=\"" + escapePart(textOf(getPart(LOGIN_USER_PART))) + "\"";
    return text + "]";
}

}  // namespace mms
