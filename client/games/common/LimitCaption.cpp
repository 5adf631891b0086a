/*
 * Builds the limits line of a layout table from two configured captions and two amounts in cents.
 */
#include "LimitCaption.h"

#include "base/ConfigManager.h"

namespace tabrina {

namespace {

constexpr std::int32_t kCentsPerDollar = 100;

void readCaption(std::string_view prefix, std::string_view key, std::string& caption)
{
    // An absent key leaves the caption untouched, so the default from the struct survives.
    if (const char* text = zvt::ConfigManager::getString(prefix, key))
        caption = text;
}

}  // namespace

LimitCaptions LimitCaptions::load(std::string_view prefix)
{
    LimitCaptions captions;
    readCaption(prefix, "Strings.TEXT_MINTEXTBUTTON.TEXT", captions.minimum);
    readCaption(prefix, "Strings.TEXT_MAXTEXTBUTTON.TEXT", captions.maximum);
    return captions;
}

std::string LimitCaptions::line(std::int32_t minimum, std::int32_t maximum) const
{
    // The parameters hide the members of the same name, hence this->. Limits of 550 and 100000
    // give "Min $5  Max $1000" with the default captions.
    return this->minimum + std::to_string(minimum / kCentsPerDollar) + "  " + this->maximum +
           std::to_string(maximum / kCentsPerDollar);
}

std::string limitCaption(std::string_view prefix, std::int32_t minimum, std::int32_t maximum)
{
    return LimitCaptions::load(prefix).line(minimum, maximum);
}

}  // namespace tabrina
