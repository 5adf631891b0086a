#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace tabrina {

// Shows a text in a modal OK box.
using MaxBetPopUp = std::function<void(std::string_view text)>;

// The frame's modal OK box (nothing without a frame).
void showMaxBetBox(std::string_view text);

// "globals.strings.maxBetReached.TEXT" of the toolkit configuration, when it exists.
std::optional<std::string_view> maxBetReachedText();

}  // namespace tabrina
