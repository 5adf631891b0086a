#pragma once

namespace datagen {

struct Studio;

// The toolkit's own configuration "ZVT": font slots, default font, icon and pointers, the
// global texts, the control styles, tooltip, message box, options dialog and the HUDs.
class ToolkitData {
public:
    static void make(const Studio& studio);
};

}  // namespace datagen
