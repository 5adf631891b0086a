/*
 * Supplies the frame's message box and the configured text for refused bets.
 */
#include "MaxBetPopUp.h"

#include "base/ConfigManager.h"
#include "gui/Frame.h"

namespace tabrina {

namespace {

constexpr std::string_view kGlobalPrefix = "zvt";
constexpr std::int32_t kOkBox = 0;

}  // namespace

void showMaxBetBox(std::string_view text)
{
    if (zvt::Frame* frame = zvt::Frame::current()) {
        frame->runMessageBox(kOkBox, text);
    }
}

std::optional<std::string_view> maxBetReachedText()
{
    const char* text = zvt::ConfigManager::getString(kGlobalPrefix, "globals.strings.maxBetReached.TEXT");
    // The view borrows the configuration's characters instead of copying them. A configured but
    // empty text still counts as present.
    return text != nullptr ? std::optional<std::string_view>(text) : std::nullopt;
}

}  // namespace tabrina
