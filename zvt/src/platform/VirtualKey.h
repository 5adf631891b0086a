#pragma once

#include <cstdint>

namespace zvt::platform {

// Keys in the terms the client's input rules are written in: Windows virtual-key codes.
// Letters and digits are their upper-case ASCII codes ('A' ... 'Z', '0' ... '9').
namespace VirtualKey {

constexpr std::uint32_t kBack = 0x08;
constexpr std::uint32_t kTab = 0x09;
constexpr std::uint32_t kClear = 0x0C;
constexpr std::uint32_t kReturn = 0x0D;
constexpr std::uint32_t kShift = 0x10;
constexpr std::uint32_t kControl = 0x11;
constexpr std::uint32_t kMenu = 0x12;  // Alt
constexpr std::uint32_t kPause = 0x13;
constexpr std::uint32_t kCapital = 0x14;
constexpr std::uint32_t kEscape = 0x1B;
constexpr std::uint32_t kSpace = 0x20;
constexpr std::uint32_t kPrior = 0x21;  // Page Up
constexpr std::uint32_t kNext = 0x22;   // Page Down
constexpr std::uint32_t kEnd = 0x23;
constexpr std::uint32_t kHome = 0x24;
constexpr std::uint32_t kLeft = 0x25;
constexpr std::uint32_t kUp = 0x26;
constexpr std::uint32_t kRight = 0x27;
constexpr std::uint32_t kDown = 0x28;
constexpr std::uint32_t kSnapshot = 0x2C;
constexpr std::uint32_t kInsert = 0x2D;
constexpr std::uint32_t kDelete = 0x2E;
constexpr std::uint32_t kDigit0 = 0x30;
constexpr std::uint32_t kLetterA = 0x41;
constexpr std::uint32_t kLetterZ = 0x5A;
constexpr std::uint32_t kLeftWindows = 0x5B;
constexpr std::uint32_t kRightWindows = 0x5C;
constexpr std::uint32_t kApplications = 0x5D;
constexpr std::uint32_t kNumpad0 = 0x60;
constexpr std::uint32_t kMultiply = 0x6A;
constexpr std::uint32_t kAdd = 0x6B;
constexpr std::uint32_t kSubtract = 0x6D;
constexpr std::uint32_t kDecimal = 0x6E;
constexpr std::uint32_t kDivide = 0x6F;
constexpr std::uint32_t kF1 = 0x70;
constexpr std::uint32_t kF12 = 0x7B;
constexpr std::uint32_t kNumLock = 0x90;
constexpr std::uint32_t kScrollLock = 0x91;
constexpr std::uint32_t kOemSemicolon = 0xBA;  // ;:
constexpr std::uint32_t kOemPlus = 0xBB;       // =+
constexpr std::uint32_t kOemComma = 0xBC;      // ,<
constexpr std::uint32_t kOemMinus = 0xBD;      // -_
constexpr std::uint32_t kOemPeriod = 0xBE;     // .>
constexpr std::uint32_t kOemSlash = 0xBF;      // /?
constexpr std::uint32_t kOemTilde = 0xC0;      // `~
constexpr std::uint32_t kOemOpenBracket = 0xDB;
constexpr std::uint32_t kOemBackslash = 0xDC;
constexpr std::uint32_t kOemCloseBracket = 0xDD;
constexpr std::uint32_t kOemQuote = 0xDE;
constexpr std::uint32_t kOem102 = 0xE2;  // the extra key beside left Shift

constexpr bool isLetter(std::uint32_t key) { return key >= kLetterA && key <= kLetterZ; }

}  // namespace VirtualKey

// The mouse-message key state (the MK_ bits).
namespace MouseKeyState {

constexpr std::uint32_t kLeftButton = 0x0001;
constexpr std::uint32_t kRightButton = 0x0002;
constexpr std::uint32_t kShift = 0x0004;
constexpr std::uint32_t kControl = 0x0008;
constexpr std::uint32_t kMiddleButton = 0x0010;

}  // namespace MouseKeyState

// Modifier keys held with a key press.
namespace KeyModifier {

constexpr std::uint32_t kShift = 1;
constexpr std::uint32_t kControl = 2;
constexpr std::uint32_t kAlt = 4;

}  // namespace KeyModifier

}  // namespace zvt::platform
