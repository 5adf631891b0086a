/*
 * Turns a raw local message into a typed notice, refusing it before anything is decoded when the
 * type or code word is wrong, and otherwise taking whichever further parts exist.
 */
#include "mainmenu/PackageNotice.h"

#include "net/MMSManager.h"

#include "MMSIncomingMessage.h"

#include <algorithm>

namespace tabrina {

namespace {

constexpr std::size_t kCodePart = 0;
constexpr std::size_t kNamePart = 1;
constexpr std::size_t kValuePart = 2;
constexpr std::size_t kWordSize = sizeof(std::int32_t);

}  // namespace

std::optional<PackageNotice> PackageNotice::read(const mms::MMSIncomingMessage& message)
{
    if (message.getType() != kType)
        return std::nullopt;
    const std::vector<mms::Bytes>& parts = message.parts();
    if (parts.empty() || parts[kCodePart].size() != kWordSize)
        return std::nullopt;
    PackageNotice notice;
    notice.code = static_cast<UpdateCode>(zvt::MMSManager::readHostOrderWord(parts[kCodePart]));
    if (parts.size() > kNamePart) {
        const mms::Bytes& name = parts[kNamePart];
        // The name ends at the first zero byte, or at the end of the part without one: 'a', 'b',
        // 0, 'c' reads as "ab".
        notice.package.assign(name.begin(), std::find(name.begin(), name.end(), 0));
    }
    if (parts.size() > kValuePart)
        notice.value = zvt::MMSManager::readHostOrderWord(parts[kValuePart]);
    return notice;
}

}  // namespace tabrina
