#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zvt::platform {

enum class FontWeight { Regular, Bold };
enum class FontSlant { Upright, Italic };
enum class FontUnderline { None, Underlined };

// What the toolkit asks of a font: a cell height in pixels (ascent plus descent, as the
// platform measures a line), a style and the face by the name read from its file.
struct FontDescription {
    // The longest face name a font file slot holds.
    static constexpr std::size_t kMaxFaceNameLength = 31;

    std::int32_t cellHeight = 0;
    FontWeight weight = FontWeight::Regular;
    FontSlant slant = FontSlant::Upright;
    FontUnderline underline = FontUnderline::None;
    std::string faceName;
};

}  // namespace zvt::platform
