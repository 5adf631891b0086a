#pragma once

#include <cstdint>

namespace zvt {

class Component;

// One numbering of event types for the whole client.
enum EventType : std::int32_t {
    MOUSE_BUTTON = 0,
    MOUSE_MOVED = 1,
    MOUSE_CROSSED = 2,  // entered (a = 1) or left (a = 0)
    KEY_PRESSED = 3,
    CHARACTER_TYPED = 4,
    CLICKED = 5,
    PRESSED_LOOK_ON = 6,
    PRESSED_LOOK_OFF = 7,
    ANIMATION_STARTED = 8,
    ANIMATION_REPETITION_BEGINS = 9,
    ANIMATION_REPETITION_ENDED = 10,
    ANIMATION_STOPPED = 11,
    ANIMATION_PAUSED = 12,
    ANIMATION_RESUMED = 13,
    ANIMATION_FRAME_SHOWN = 14,
    MOTION_FINISHED = 15,
    SCROLLBAR_CHANGED = 16,
    FOCUS_GAINED = 17,
    FOCUS_LOST = 18,
    RESIZED = 20,
    MOVED = 21,
    COINBAR_SELECTION = 22,
    TWEEN_ENDED = 24,
    CARD_LANDED = 25,
    ALL_CARDS_LANDED = 26,
    CARDS_COLLECTED = 27,
    MOUSE_WHEEL = 28,
    SOUND_ENDED = 29,
    DOUBLE_CLICK = 30,
    TEXT_COMMITTED = 31,
    TRANSITION_FINISHED = 32,
};

// Word a of a key press that is an editing command rather than a key.
namespace EditingCommand {

constexpr std::int32_t kPaste = 0x1000000;
constexpr std::int32_t kUndo = 0x2000000;
constexpr std::int32_t kRedo = 0x3000000;
constexpr std::int32_t kCut = 0x4000000;
constexpr std::int32_t kCopy = 0x5000000;
constexpr std::int32_t kFind = 0x6000000;

}  // namespace EditingCommand

// Word 3 (flags) of a key press: the modifiers held.
namespace ModifierMask {

constexpr std::uint32_t kShift = 3;
constexpr std::uint32_t kCtrl = 12;
constexpr std::uint32_t kAlt = 48;

}  // namespace ModifierMask

// The toolkit's event record. Mouse positions are relative to the receiving component once
// the hit test has delivered it there. The component an enter or leave event concerns is
// `subject` (a 32-bit word cannot hold it here).
struct Event {
    std::int32_t type = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::uint32_t flags = 0;
    std::int32_t a = 0;
    std::int32_t b = 0;
    Component* source = nullptr;
    Component* subject = nullptr;
};

}  // namespace zvt
