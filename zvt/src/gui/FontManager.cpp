/*
 * Hands out shared, reference-counted fonts and measures text with them. initialize opens the font
 * library, registers the files of each slot and reads their face names; acquireFont then turns a
 * face, size and style into a key and creates a platform font only when the cache has none under
 * it. releaseFont drops an entry with its last reference, and shutdown undoes the work of
 * initialize. All of this uses one process-wide State without a lock, so the calls must not
 * overlap between threads.
 */
#include "gui/FontManager.h"

#include "base/ConfigManager.h"
#include "base/ConfigValue.h"
#include "base/DataFile.h"
#include "base/KeyedList.h"
#include "base/Log.h"
#include "gui/Font.h"
#include "gui/TrueTypeNames.h"
#include "platform/FontLibrary.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace zvt {

namespace {

constexpr const char* kSourceName = "zvt/src/FontManager";
constexpr const char* kFallbackFontFile = "Resources/zvt/font0.ttf";
constexpr const char* kDefaultFontPrefix = "zvt.defaultfont";
constexpr std::size_t kMaxPathLength = 259;
constexpr std::array<std::string_view, FontManager::kFaceCount> kFaceNames{
    "FontFace_FIXED", "FontFace_SERIF", "FontFace_SANS", "FontFace_LED", "FontFace_SPECIAL"};
// Files of a face's other styles; a style without one is synthesised.
constexpr std::array<std::string_view, 3> kStyleFileKeys{"BOLDFILE", "ITALICFILE", "BOLDITALICFILE"};

// Bits of the cache key: face in the lowest three, then the style, then the size.
constexpr std::uint32_t kBoldBit = 1U << 3;
constexpr std::uint32_t kItalicBit = 1U << 4;
constexpr std::uint32_t kUnderlineBit = 1U << 5;
constexpr int kSizeShift = 6;

// registered holds only the paths the library accepted, which are the ones shutdown has to
// unregister. path and faceName belong to the FILE entry, not to the style files.
struct Slot {
    std::string path;
    std::string faceName;
    std::vector<std::string> registered;
};

// count is the number of acquireFont calls not yet matched by a releaseFont.
struct CacheEntry {
    std::int32_t count = 0;
    std::unique_ptr<Font> font;
};

// entries owns the CacheEntry objects and cache only points to them, so an entry must leave cache
// before it is erased from entries. Each one has its own allocation, so growth of the vector
// leaves the pointers valid.
struct State {
    std::unique_ptr<platform::FontLibrary> library;
    std::array<Slot, FontManager::kFaceCount> slots;
    KeyedList<CacheEntry> cache;
    std::vector<std::unique_ptr<CacheEntry>> entries;
    Font* defaultFont = nullptr;
};

State& state()
{
    static State instance;
    return instance;
}

// Lets resolve return a reference even when there is no default font.
const Font& noFont()
{
    static const Font none(nullptr);
    return none;
}

// Face 2 at size 12 in bold gives 2 | 768 | 8 = 778. The face must fit in its three bits, or it
// would spill into the style bits and different fonts would share a key; acquireFont checks it
// first.
std::uint32_t cacheKey(std::int32_t face, std::int32_t pointSize, FontStyle style)
{
    std::uint32_t key = static_cast<std::uint32_t>(face) | (static_cast<std::uint32_t>(pointSize) << kSizeShift);
    if (style.weight == FontWeight::Bold) {
        key |= kBoldBit;
    }
    if (style.slant == FontSlant::Italic) {
        key |= kItalicBit;
    }
    if (style.underline == FontUnderline::Underlined) {
        key |= kUnderlineBit;
    }
    return key;
}

// Accepts both separators, so a configured "fonts\a.ttf" yields "a.ttf"; a path without any is
// returned whole.
std::string lastComponent(const std::string& path)
{
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

// The file as named (relative to the working directory, backslashes and any case allowed),
// else the file of that name in the font directory, else the name as written.
std::string locate(const std::string& path, const std::string& fontDirectory)
{
    if (std::optional<std::string> found = DataFile::resolve(path, DataFile::Mode::Read)) {
        return *found;
    }
    if (std::optional<std::string> found = DataFile::resolve(fontDirectory + "/" + lastComponent(path), DataFile::Mode::Read)) {
        return *found;
    }
    return path;
}

void registerFile(Slot& slot, const std::string& path)
{
    if (state().library->registerFile(path)) {
        slot.registered.push_back(path);
    } else {
        Log::reportNonfatal(ReportSource(kSourceName), "Windows would not load font %s", path.c_str());
    }
}

void loadSlot(std::int32_t index, const std::string& fontDirectory)
{
    Slot& slot = state().slots[static_cast<std::size_t>(index)];
    const std::string prefix = "zvt.fonts(" + std::to_string(index) + ").ttf";
    const char* file = nullptr;
    // Stays in force when the FILE entry is missing: that is reported, but the slot is still
    // loaded.
    std::string configured = kFallbackFontFile;
    if (ConfigManager::lookup(prefix, "FILE", &file)) {
        configured = std::string(file).substr(0, kMaxPathLength);
    } else {
        Log::reportNonfatal(ReportSource(kSourceName), "Couldn't find %s.FILE entry in zvt.xml", prefix.c_str());
    }
    slot.path = locate(configured, fontDirectory);
    registerFile(slot, slot.path);
    // The library is asked for fonts by face name and not by path, so the name has to come out of
    // the file itself. A failed read is reported and leaves the name empty.
    const std::optional<std::string> faceName = TrueTypeNames::readFaceName(slot.path);
    if (!faceName) {
        Log::reportNonfatal(ReportSource(kSourceName), "Could not load or could not find facename in file %s",
                            slot.path.c_str());
    }
    slot.faceName = faceName.value_or("");
    // The style files are registered without reading their names, because requests carry the name
    // from the FILE entry plus the style.
    for (const std::string_view key : kStyleFileKeys) {
        const char* styleFile = nullptr;
        if (ConfigManager::lookup(prefix, key, &styleFile)) {
            registerFile(slot, locate(std::string(styleFile).substr(0, kMaxPathLength), fontDirectory));
        }
    }
}

// Falls back to the library's stock font when creation fails, also when only the corrected second
// try fails. With no library at all the result is null, which Font accepts.
std::unique_ptr<platform::TrueTypeFont> createPlatformFont(std::int32_t face, std::int32_t pointSize, FontStyle style)
{
    const platform::FontLibrary* library = state().library.get();
    if (library == nullptr) {
        return nullptr;
    }
    platform::FontDescription description{pointSize, style.weight, style.slant, style.underline,
                                          state().slots[static_cast<std::size_t>(face)].faceName};
    std::unique_ptr<platform::TrueTypeFont> font = library->createFont(description);
    if (font) {
        // A face whose cell is not the asked size is made again at the size that scales it there.
        const std::int32_t measured = font->measure(u"X").height;
        if (measured != pointSize && measured > 0) {
            // Asked for 12 and measured at 14, the font is made again at 12 * 12 / 14 = 10 after
            // truncation. The new font is not measured again, so its height can still differ
            // slightly from the request.
            description.cellHeight = static_cast<std::int32_t>(static_cast<double>(pointSize) * pointSize / measured);
            font = library->createFont(description);
        }
    }
    return font ? std::move(font) : library->createStockFont();
}

}  // namespace

bool FontManager::initialize()
{
    State& current = state();
    current.library = platform::FontLibrary::create();
    if (!current.library) {
        Log::reportFatal(ReportSource(kSourceName), "m_dummyDC = GetDC(NULL) == NULL!");
    }
    const char* directory = nullptr;
    const std::string fontDirectory = ConfigManager::lookup("zvt", "fontdirectory", &directory) ? directory : kDefaultFontDirectory;
    for (std::int32_t index = 0; index < kFaceCount; ++index) {
        loadSlot(index, fontDirectory);
    }
    // Comes after the slots are loaded, because createPlatformFont takes the face name from them.
    current.defaultFont = acquireConfiguredFont(kDefaultFontPrefix);
    return true;
}

void FontManager::shutdown()
{
    State& current = state();
    // Gives back the reference taken by initialize; otherwise the default font would be reported
    // as a leak below.
    releaseFont(current.defaultFont);
    current.defaultFont = nullptr;
    for (CacheEntry* entry = current.cache.first(); entry != nullptr; entry = current.cache.next()) {
        if (entry->count != 0) {
            Log::reportNonfatal(ReportSource(kSourceName, ReportSource::Gap::Tight),
                                "resource leak. someone forgot to release a font.");
        }
        current.cache.removeCurrent();
    }
    // The fonts are destroyed before their files are unregistered, and the library goes last. Font
    // pointers that callers still hold dangle from here on.
    current.entries.clear();
    for (Slot& slot : current.slots) {
        for (const std::string& path : slot.registered) {
            current.library->unregisterFile(path);
        }
        slot = Slot{};
    }
    current.library.reset();
}

Font* FontManager::acquireFont(std::int32_t face, std::int32_t pointSize, FontStyle style)
{
    // Face and size are brought into range before the key is built, so odd requests share the
    // entry of the font they end up with: sizes 0 and 1 both use size 1.
    const std::int32_t validFace = face >= 0 && face < kFaceCount ? face : FIXED;
    const std::int32_t size = std::clamp(pointSize, 1, kMaxPointSize);
    const std::uint32_t key = cacheKey(validFace, size, style);
    State& current = state();
    if (CacheEntry* found = current.cache.find(key)) {
        ++found->count;
        return found->font.get();
    }
    auto entry = std::make_unique<CacheEntry>();
    entry->count = 1;
    entry->font = std::make_unique<Font>(createPlatformFont(validFace, size, style));
    current.cache.insert(key, entry.get());
    // Taken before the move, which leaves entry empty.
    Font* font = entry->font.get();
    current.entries.push_back(std::move(entry));
    return font;
}

Font* FontManager::acquireConfiguredFont(std::string_view prefix)
{
    std::int32_t face = FIXED;
    const char* faceText = nullptr;
    if (ConfigManager::lookup(prefix, "font.face", &faceText)) {
        const auto named = std::ranges::find(kFaceNames, std::string_view(faceText));
        // A face may be given by name or by number: "FontFace_SANS" is found at index 2, and any
        // other text is read as an integer. The order of kFaceNames must therefore match the Face
        // enum.
        face = named != kFaceNames.end() ? static_cast<std::int32_t>(named - kFaceNames.begin()) : ConfigValue::toInt(faceText);
        if (face < 0 || face >= kFaceCount) {
            face = FIXED;
        }
    }
    std::int32_t pointSize = kDefaultPointSize;
    ConfigManager::getInt(prefix, "font.pointsize", pointSize);
    bool bold = false;
    bool italic = false;
    bool underlined = false;
    ConfigManager::getBool(prefix, "font.bold", bold);
    ConfigManager::getBool(prefix, "font.italic", italic);
    ConfigManager::getBool(prefix, "font.underlined", underlined);
    return acquireFont(face, pointSize,
                       {bold ? FontWeight::Bold : FontWeight::Regular, italic ? FontSlant::Italic : FontSlant::Upright,
                        underlined ? FontUnderline::Underlined : FontUnderline::None});
}

// Finds the entry by the font's address, so a null pointer or a font that is not in the cache
// changes nothing.
void FontManager::releaseFont(const Font* font)
{
    State& current = state();
    for (CacheEntry* entry = current.cache.first(); entry != nullptr; entry = current.cache.next()) {
        if (entry->font.get() != font) {
            continue;
        }
        if (--entry->count == 0) {
            // The entry leaves the cache while it still exists; the erase then destroys it
            // together with its font, so the walk must not go on.
            current.cache.removeCurrent();
            std::erase_if(current.entries, [entry](const std::unique_ptr<CacheEntry>& owned) { return owned.get() == entry; });
        }
        return;
    }
}

Font* FontManager::defaultFont() { return state().defaultFont; }

const std::string& FontManager::faceName(std::int32_t slot) { return state().slots[static_cast<std::size_t>(slot)].faceName; }

std::size_t FontManager::cachedFontCount() { return state().cache.count(); }

// Also works before initialize and after shutdown, when text simply measures as empty.
const Font& FontManager::resolve(const Font* font)
{
    if (font != nullptr) {
        return *font;
    }
    return state().defaultFont != nullptr ? *state().defaultFont : noFont();
}

Size FontManager::measureText(const Font* font, std::u16string_view text) { return resolve(font).measure(text); }

// Counts lines by the button wrapping, where labelTextHeight uses the label wrapping. Three lines
// at a line height of 14 give 42.
std::int32_t FontManager::wrappedHeight(const Font* font, std::u16string_view text, std::int32_t width)
{
    const Font& used = resolve(font);
    return static_cast<std::int32_t>(TextLayout::buttonLines(used, text, width).size()) * used.lineHeight();
}

std::int32_t FontManager::labelTextHeight(const Font* font, std::u16string_view text, std::int32_t width)
{
    const Font& used = resolve(font);
    return static_cast<std::int32_t>(TextLayout::labelLines(used, text, width).size()) * used.lineHeight();
}

std::int32_t FontManager::widestLine(const Font* font, std::u16string_view text)
{
    return TextLayout::widestLine(resolve(font), text);
}

// Elements already in lines stay in front, so the new ones are the last n, n being the returned
// count.
std::size_t FontManager::splitLines(const Font* font, std::u16string_view text, std::int32_t width, std::vector<LineSpan>& lines)
{
    const std::vector<LineSpan> split = TextLayout::labelLines(resolve(font), text, width);
    lines.insert(lines.end(), split.begin(), split.end());
    return split.size();
}

}  // namespace zvt
