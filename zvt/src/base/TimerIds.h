#pragma once

#include <cstdint>

namespace zvt {

// Timer ids are per timer client. Ids below kFirstScreenTimerId belong to the toolkit's handling
// of a component; a screen's own timers start at kFirstScreenTimerId and a screen passes every
// lower id on to the component handling.
namespace TimerIds {

constexpr std::int32_t kFramePresentation = 40;
constexpr std::int32_t kAnimationFrame = 1280;
constexpr std::int32_t kFirstMotion = 1281;
constexpr std::int32_t kSecondMotion = 1282;
constexpr std::int32_t kFade = 1283;
constexpr std::int32_t kTween = 1284;
constexpr std::int32_t kCaretBlink = 1286;
constexpr std::int32_t kScrollBarRepeat = 1287;
constexpr std::int32_t kTooltipDelay = 1288;
constexpr std::int32_t kTooltipLife = 1289;
constexpr std::int32_t kFirstScreenTimerId = 4096;

constexpr bool isComponentTimer(std::int32_t id) { return id < kFirstScreenTimerId; }

}  // namespace TimerIds

}  // namespace zvt
