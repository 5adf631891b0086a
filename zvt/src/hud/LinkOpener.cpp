/*
 * Checks that an address is http or https, ignoring letter case, before handing it to the
 * desktop's launcher as a single argument.
 */
#include "hud/LinkOpener.h"

#include "platform/ProgramLauncher.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace zvt {

namespace {

constexpr const char* kBrowserLauncher = "/usr/bin/xdg-open";

bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    // The size test comes first because equal reads as many characters from text as the prefix
    // has.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // tolower is undefined for negative char values, hence the casts.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool LinkOpener::isWebAddress(std::string_view address)
{
    return (startsWithNoCase(address, "http://") && address.size() > 7) ||
           (startsWithNoCase(address, "https://") && address.size() > 8);
}

bool LinkOpener::open(std::string_view address)
{
    if (!isWebAddress(address))
        return false;
    return zvt::platform::ProgramLauncher::startDetached(kBrowserLauncher, {std::string(address)});
}

}  // namespace zvt
