#pragma once

#include "base/Color.h"
#include "base/TextAlignment.h"

namespace zvt {

enum class TextWrap { SingleLine, Wrapped };

// How a text is drawn: colours (0xAABBGGRR; only the colour bytes count), whether a shadow
// one pixel down and right and a background box are drawn, and the alignment.
struct TextStyle {
    Color color = 0x00FFFFFF;
    Color shadowColor = 0;
    Color backgroundColor = 0;
    bool hasShadow = false;
    bool hasBackground = false;
    TextAlignment alignment;
};

}  // namespace zvt
