#include "LimitCaption.h"

#include "base/ConfigManager.h"

namespace tabrina {

namespace {

constexpr std::int32_t kCentsPerDollar = 100;

std::string captionOf(std::string_view prefix, std::string_view key, std::string_view fallback)
{
    const char* text = zvt::ConfigManager::getString(prefix, key);
    return text != nullptr ? std::string(text) : std::string(fallback);
}

}  // namespace

std::string limitCaption(std::string_view prefix, std::int32_t minimum, std::int32_t maximum)
{
    return captionOf(prefix, "Strings.TEXT_MINTEXTBUTTON.TEXT", "Min $") + std::to_string(minimum / kCentsPerDollar) + "  " +
           captionOf(prefix, "Strings.TEXT_MAXTEXTBUTTON.TEXT", "Max $") + std::to_string(maximum / kCentsPerDollar);
}

}  // namespace tabrina
