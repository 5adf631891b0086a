/*
 * Keeps a list of scalable font files and opens fonts from it by description. Registration opens a
 * file briefly to read its names and style, then stores only those and the path. createFont()
 * picks a base face by name, moves to a file of the same family in the asked style if there is
 * one, and asks for synthesis of what the chosen file lacks.
 */
#include "platform/FontLibrary.h"

#include "platform/FreeTypeLibrary.h"

#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

#include <algorithm>

namespace zvt::platform {

namespace {

constexpr FT_UShort kEnglishUnitedStates = 1033;

// Closes the face on every way out of a function. Copying is off because two handles would close
// the same face twice.
struct FaceHandle {
    FT_Face face = nullptr;

    FaceHandle() = default;
    FaceHandle(const FaceHandle&) = delete;
    FaceHandle& operator=(const FaceHandle&) = delete;
    ~FaceHandle()
    {
        if (face != nullptr) {
            FT_Done_Face(face);
        }
    }
};

// Appends one code as one, two or three UTF-8 bytes. For example, 0xE9 takes the middle branch:
// 0xC0 | 3 gives C3 and 0x80 | 0x29 gives A9.
void appendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The Windows-platform, US-English full font name, as the toolkit reads it from the file.
std::string fullNameOf(FT_Face face)
{
    const FT_UInt count = FT_Get_Sfnt_Name_Count(face);
    for (FT_UInt i = 0; i < count; ++i) {
        FT_SfntName name{};
        if (FT_Get_Sfnt_Name(face, i, &name) != 0 || name.platform_id != TT_PLATFORM_MICROSOFT ||
            name.language_id != kEnglishUnitedStates || name.name_id != TT_NAME_ID_FULL_NAME) {
            continue;
        }
        std::string text;
        // Names on this platform are stored as 16-bit units, high byte first. Testing j + 1 drops
        // an odd last byte and copes with a length of zero.
        for (FT_UInt j = 0; j + 1 < name.string_len; j += 2) {
            appendUtf8(text, static_cast<char32_t>((name.string[j] << 8) | name.string[j + 1]));
        }
        // The limit counts UTF-8 bytes. Lookups compare with this shortened name, so a description
        // that gives a longer one does not match.
        return text.substr(0, FontDescription::kMaxFaceNameLength);
    }
    // Without a matching name record the family name stands in, or an empty string if the face has
    // none.
    return face->family_name != nullptr ? face->family_name : "";
}

// Synthesis only adds what the file lacks. A bold file asked for regular weight gets no flag and
// stays bold.
TrueTypeFont::Synthesis synthesisFor(const FontDescription& description, FontWeight fileWeight, FontSlant fileSlant)
{
    unsigned flags = 0;
    if (description.weight == FontWeight::Bold && fileWeight != FontWeight::Bold) {
        flags |= static_cast<unsigned>(TrueTypeFont::Synthesis::Bold);
    }
    if (description.slant == FontSlant::Italic && fileSlant != FontSlant::Italic) {
        flags |= static_cast<unsigned>(TrueTypeFont::Synthesis::Italic);
    }
    return static_cast<TrueTypeFont::Synthesis>(flags);
}

}  // namespace

std::unique_ptr<FontLibrary> FontLibrary::create()
{
    std::shared_ptr<FreeTypeLibrary> library = FreeTypeLibrary::create();
    if (!library) {
        return nullptr;
    }
    return std::make_unique<FontLibrary>(Key{}, std::move(library));
}

FontLibrary::FontLibrary(Key, std::shared_ptr<FreeTypeLibrary> library) : library_(std::move(library)) {}

bool FontLibrary::registerFile(const std::string& path)
{
    FaceHandle handle;
    if (FT_New_Face(library_->handle(), path.c_str(), 0, &handle.face) != 0 || !FT_IS_SCALABLE(handle.face)) {
        return false;
    }
    // The file is opened before this test, so registering a listed path again still fails if it
    // can no longer be opened.
    if (std::ranges::any_of(faces_, [&](const RegisteredFace& face) { return face.path == path; })) {
        return true;
    }
    faces_.push_back({path, fullNameOf(handle.face), handle.face->family_name != nullptr ? handle.face->family_name : "",
                      (handle.face->style_flags & FT_STYLE_FLAG_BOLD) != 0 ? FontWeight::Bold : FontWeight::Regular,
                      (handle.face->style_flags & FT_STYLE_FLAG_ITALIC) != 0 ? FontSlant::Italic : FontSlant::Upright});
    return true;
}

void FontLibrary::unregisterFile(const std::string& path)
{
    std::erase_if(faces_, [&](const RegisteredFace& face) { return face.path == path; });
}

// The pointer leads into faces_, so it must not be kept across a registration or removal.
const FontLibrary::RegisteredFace* FontLibrary::findBase(const std::string& faceName) const
{
    if (faces_.empty()) {
        return nullptr;
    }
    const auto named = std::ranges::find_if(faces_, [&](const RegisteredFace& face) { return face.fullName == faceName; });
    // The empty-name test matters because a face's stored name can itself be empty. Such a face
    // must not win over the first one.
    return named != faces_.end() && !faceName.empty() ? &*named : &faces_.front();
}

const FontLibrary::RegisteredFace& FontLibrary::styled(const RegisteredFace& base, const FontDescription& description) const
{
    // Weight and slant must both match. If a family has regular and bold files and bold italic is
    // asked of the regular base, the regular file is kept and both styles are synthesised.
    const auto exact = std::ranges::find_if(faces_, [&](const RegisteredFace& face) {
        return face.family == base.family && face.weight == description.weight && face.slant == description.slant;
    });
    return exact != faces_.end() ? *exact : base;
}

std::unique_ptr<TrueTypeFont> FontLibrary::createFont(const FontDescription& description) const
{
    const RegisteredFace* base = findBase(description.faceName);
    if (base == nullptr) {
        return nullptr;
    }
    const RegisteredFace& face = styled(*base, description);
    return TrueTypeFont::open(library_, face.path, description.cellHeight, synthesisFor(description, face.weight, face.slant),
                              description.underline);
}

std::unique_ptr<TrueTypeFont> FontLibrary::createStockFont() const
{
    std::unique_ptr<TrueTypeFont> stock =
        TrueTypeFont::open(library_, kStockFontPath, kStockCellHeight, TrueTypeFont::Synthesis::None, FontUnderline::None);
    // If the stock file does not open, the first registered face takes its place at the same
    // height.
    if (stock || faces_.empty()) {
        return stock;
    }
    return TrueTypeFont::open(library_, faces_.front().path, kStockCellHeight, TrueTypeFont::Synthesis::None,
                              FontUnderline::None);
}

}  // namespace zvt::platform
