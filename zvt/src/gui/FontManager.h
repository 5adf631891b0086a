#pragma once

#include "gui/FontStyle.h"
#include "gui/TextLayout.h"
#include "platform/Point.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zvt {

class Font;

// The client's fonts: five font files, one for each face of the toolkit, and a shared cache
// of fonts by (face, size, style), plus the text measurement every drawing operation uses.
//
// The files come from the configuration "zvt.fonts(i).ttf" FILE keys (BOLDFILE, ITALICFILE and
// BOLDITALICFILE may name the face's other styles; styles without a file are synthesised). A
// file name that does not exist as given (relative to the working directory) is looked up by
// its last component in the font directory, "zvt.fontdirectory", which defaults to Debian's
// DejaVu directory until the client ships its own fonts.
//
// Operations that take a font use the default font when given none.
class FontManager {
public:
    enum Face : std::int32_t { FIXED = 0, SERIF = 1, SANS = 2, LED = 3, SPECIAL = 4 };
    static constexpr std::int32_t kFaceCount = 5;
    static constexpr std::int32_t kDefaultPointSize = 12;
    static constexpr std::int32_t kMaxPointSize = 512;
    static constexpr const char* kDefaultFontDirectory = "/usr/share/fonts/truetype/dejavu";

    FontManager() = delete;

    // Registers the five files and builds the default font from "zvt.defaultfont". Always
    // true; a font system that cannot start is a fatal report.
    static bool initialize();
    // Releases the default font, reports and deletes fonts still held, unregisters the files.
    static void shutdown();

    // A shared font; the caller holds one reference and gives it back with releaseFont. A
    // point size is the font's cell height in pixels (clamped to 1 ... kMaxPointSize).
    static Font* acquireFont(std::int32_t face, std::int32_t pointSize, FontStyle style);
    // The font described by "font.face", "font.pointsize", "font.bold", "font.italic" and
    // "font.underlined" below the prefix.
    static Font* acquireConfiguredFont(std::string_view prefix);
    static void releaseFont(const Font* font);

    // Nothing before initialize.
    static Font* defaultFont();
    // The face name read from the file of a slot; empty when none was read.
    static const std::string& faceName(std::int32_t slot);
    // The number of fonts in the cache.
    static std::size_t cachedFontCount();

    static Size measureText(const Font* font, std::u16string_view text);
    static std::int32_t wrappedHeight(const Font* font, std::u16string_view text, std::int32_t width);
    static std::int32_t labelTextHeight(const Font* font, std::u16string_view text, std::int32_t width);
    static std::int32_t widestLine(const Font* font, std::u16string_view text);
    // Appends the label-wrapped lines; returns how many were appended.
    static std::size_t splitLines(const Font* font, std::u16string_view text, std::int32_t width, std::vector<LineSpan>& lines);

    // The font itself, or the default font for none.
    static const Font& resolve(const Font* font);
};

}  // namespace zvt
