/*
 * Keeps a tree of configuration values and answers typed reads from it. Loading goes from load()
 * through loadFile() and loadStream() to mergeLine(), which upper-cases the key, walks or creates
 * the path and sets or deletes the last node, so the order of files decides which value stays.
 * Reading goes from the getters through lookup() to find(), which walks the same path without
 * creating nodes; lookup() is also where misses reach the recorder. Both sides split components
 * with the same helper, which is what makes stored and requested keys meet.
 */
#include "base/ConfigStore.h"

#include "base/ConfigMissRecorder.h"
#include "base/ConfigValue.h"
#include "base/DataFile.h"
#include "base/Log.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <utility>

namespace zvt {

namespace {

constexpr const char* kSourceName = "zvt/src/ConfigManager";
// Kept without the opening parenthesis, in the form splitComponent() cuts from "B(0)".
constexpr std::string_view kDefaultIndex = "0)";
constexpr std::string_view kElements = "ELEMENTS";
constexpr std::string_view kTextSuffix = ".TEXT";
constexpr std::string_view kDeleteValue = "!!!delete!!!";
constexpr char kTextLineBreak = '|';
constexpr char kCommentMark = '#';
constexpr std::string_view kSpecializationsFile = "Conf.Specializations.txt";
constexpr std::string_view kSharedLayersAfterLicensee[] = {"Conf.global.nolang.txt", "Conf.global.lang.txt", "casino.ini"};

using KeyBuffer = std::array<char, ConfigStore::kMaxKeyLength>;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Upper-cases `text` into `buffer`; nothing when it does not fit.
std::optional<std::string_view> upperCased(std::string_view text, KeyBuffer& buffer)
{
    if (text.size() > buffer.size()) {
        return std::nullopt;
    }
    std::ranges::transform(text, buffer.begin(), upperAscii);
    return std::string_view(buffer.data(), text.size());
}

// "prefix.key", or whichever of the two is non-empty, upper-cased into `buffer`.
std::optional<std::string_view> joinedKey(std::string_view prefix, std::string_view key, KeyBuffer& buffer)
{
    // The dot counts towards the limit: 200 + 1 + 58 characters just fit in 259. The check must
    // come before the transforms, which write without a bound of their own.
    const std::size_t dot = !prefix.empty() && !key.empty() ? 1 : 0;
    if (prefix.size() + dot + key.size() > buffer.size()) {
        return std::nullopt;
    }
    auto end = std::ranges::transform(prefix, buffer.begin(), upperAscii).out;
    if (dot != 0) {
        *end++ = '.';
    }
    end = std::ranges::transform(key, end, upperAscii).out;
    return std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.begin()));
}

struct NamedIndex {
    std::string_view name;
    std::string_view index;
};

// "B(3)" splits into B and "3)"; a component without "(" has the index "0)".
NamedIndex splitComponent(std::string_view component)
{
    const std::size_t paren = component.find('(');
    if (paren == std::string_view::npos) {
        return {component, kDefaultIndex};
    }
    // The closing parenthesis stays in the index, and the index is compared as text: "B(03)" and
    // "B(3)" are different entries.
    return {component.substr(0, paren), component.substr(paren + 1)};
}

// One component is two levels down, name then index; nullptr when either is missing, so a read
// leaves the tree as it was.
ConfigNode* descend(const ConfigNode& node, std::string_view component)
{
    const NamedIndex parts = splitComponent(component);
    ConfigNode* const named = node.findChild(parts.name);
    return named != nullptr ? named->findChild(parts.index) : nullptr;
}

ConfigNode& childOrNew(ConfigNode& node, std::string_view name)
{
    ConfigNode* const existing = node.findChild(name);
    return existing != nullptr ? *existing : node.appendChild(name);
}

ConfigNode& descendOrCreate(ConfigNode& node, std::string_view component)
{
    const NamedIndex parts = splitComponent(component);
    return childOrNew(childOrNew(node, parts.name), parts.index);
}

std::string layerFileName(std::string_view name, std::string_view layer)
{
    return "Conf." + std::string(name) + "." + std::string(layer) + ".txt";
}

// The precision of %.*s is an int; string views need it because they carry no terminator.
int printable(std::size_t length) { return static_cast<int>(length); }

}  // namespace

// The specializations list has to be merged before loadSpecializations() reads it, and the
// licensee layers come later so that they can override the files it names. Nothing is cleared
// first: entries already in the store stay unless a line replaces or deletes them.
bool ConfigStore::load(std::string_view name)
{
    loadFile(layerFileName(name, "generic.nolang"));
    loadFile(layerFileName(name, "generic.lang"));
    loadFile(kSpecializationsFile);
    loadSpecializations();
    loadFile(layerFileName(name, "licensee.nolang"));
    loadFile(layerFileName(name, "licensee.lang"));
    for (const std::string_view shared : kSharedLayersAfterLicensee) {
        loadFile(shared);
    }
    return true;
}

void ConfigStore::loadSpecializations()
{
    std::int32_t count = 0;
    // Without a stored count this is the number of conf entries. Files are then tried from index 0
    // up, so entries need consecutive numbers: with conf(0) and conf(2) the count is 2 and only 0
    // and 1 are tried. The count is read once, so entries added by a loaded file do not lengthen
    // the loop.
    getInt("specializations", "conf.elements", count);
    count = std::min(count, kMaxSpecializationFiles);
    for (std::int32_t index = 0; index < count; ++index) {
        if (const char* file = getIndexedString("specializations.conf", "file", index)) {
            // The file may replace the very value that names it.
            loadFile(std::string(file));
        }
    }
}

void ConfigStore::loadFile(std::string_view path)
{
    const DataFile file = DataFile::open(path, DataFile::Mode::Read);
    if (file.isOpen()) {
        loadStream(file.stream());
    }
}

void ConfigStore::loadStream(std::FILE* stream)
{
    std::array<char, kLineBufferSize> line;
    while (std::fgets(line.data(), static_cast<int>(line.size()), stream) != nullptr) {
        mergeLine(line.data());
    }
}

void ConfigStore::mergeLine(std::string_view line)
{
    // A line break counts as blank, so an empty line ends here too.
    const std::size_t start = static_cast<std::size_t>(std::ranges::find_if_not(line, isBlank) - line.begin());
    if (start == line.size() || line[start] == kCommentMark) {
        return;
    }
    line = line.substr(start);
    // Cut at the line end before the value is taken; otherwise the break would become part of it
    // and "!!!delete!!!" would not match.
    line = line.substr(0, line.find_first_of("\r\n"));
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return;
    }
    KeyBuffer buffer;
    const std::optional<std::string_view> key = upperCased(line.substr(0, equals), buffer);
    if (!key) {
        Log::reportNonfatal(ReportSource(kSourceName),
                            "Configuration key of %zu characters ignored (at most %zu): %.64s...", equals,
                            kMaxKeyLength, line.data());
        return;
    }
    std::string value(line.substr(equals + 1));
    // The dot belongs to the test: "A.Text" is converted, a bare "Text" is not.
    if (key->ends_with(kTextSuffix)) {
        std::ranges::replace(value, kTextLineBreak, '\n');
    }

    ConfigNode* node = &root_;
    // For "A.B(3).C" the loop passes A with index "0)" and B with index "3)", leaving C in `rest`.
    // The last component is not split, so parentheses in it would be kept as part of the name.
    std::string_view rest = *key;
    for (std::size_t dot = rest.find('.'); dot != std::string_view::npos; dot = rest.find('.')) {
        node = &descendOrCreate(*node, rest.substr(0, dot));
        rest = rest.substr(dot + 1);
    }
    ConfigNode* const leaf = node->findChild(rest);
    if (value == kDeleteValue) {
        if (leaf != nullptr) {
            // The node found is the name itself, so deleting "A.B" also takes every index stored
            // below B.
            node->destroyChild(*leaf);
        }
    } else if (leaf != nullptr) {
        leaf->setValue(value);
    } else {
        node->appendChild(rest).setValue(value);
    }
}

void ConfigStore::unload(std::string_view name)
{
    KeyBuffer buffer;
    const std::optional<std::string_view> upperName = upperCased(name, buffer);
    if (!upperName) {
        return;
    }
    for (ConfigNode* child = root_.first(); child != nullptr; child = root_.next()) {
        if (child->name() == *upperName) {
            root_.destroyChild(*child);
        }
    }
}

ConfigMissRecorder* ConfigStore::setMissRecorder(ConfigMissRecorder* recorder)
{
    return std::exchange(missRecorder_, recorder);
}

// find() does the search; the miss is reported here so that every getter is covered, and a key
// that was too long counts as a miss as well.
bool ConfigStore::lookup(std::string_view prefix, std::string_view key, const char** out)
{
    const bool found = find(prefix, key, out);
    if (!found && missRecorder_ != nullptr) {
        missRecorder_->record(prefix, key);
    }
    return found;
}

bool ConfigStore::find(std::string_view prefix, std::string_view key, const char** out)
{
    KeyBuffer buffer;
    const std::optional<std::string_view> joined = joinedKey(prefix, key, buffer);
    if (!joined) {
        Log::reportNonfatal(ReportSource(kSourceName), "Configuration key longer than %zu characters: %.*s.%.*s",
                            kMaxKeyLength, printable(prefix.size()), prefix.data(), printable(key.size()), key.data());
        return false;
    }
    const ConfigNode* node = &root_;
    std::string_view rest = *joined;
    for (std::size_t dot = rest.find('.'); dot != std::string_view::npos; dot = rest.find('.')) {
        node = descend(*node, rest.substr(0, dot));
        if (node == nullptr) {
            return false;
        }
        rest = rest.substr(dot + 1);
    }
    if (const ConfigNode* const leaf = node->findChild(rest)) {
        if (!leaf->hasValue()) {
            // A node without a value exists only as part of longer keys: enough for an existence
            // test, but there is no text to return.
            return out == nullptr;
        }
        if (out != nullptr) {
            *out = leaf->value();
        }
        return true;
    }
    // A stored ELEMENTS value was already returned above and so wins over the count. For
    // "X.Item.Elements", `node` is the entry "0)" of ITEM and its parent is ITEM, whose children
    // are the indices. The walk passes through "0)", so without that entry the query misses. At
    // the root there is no parent to count.
    if (rest != kElements || node->parent() == nullptr) {
        return false;
    }
    // One byte of `countText_` is held back for the terminator.
    const std::size_t count = node->parent()->count();
    *std::to_chars(countText_.data(), countText_.data() + countText_.size() - 1, count).ptr = '\0';
    if (out != nullptr) {
        *out = countText_.data();
    }
    return true;
}

bool ConfigStore::exists(std::string_view prefix) { return lookup(prefix, "", nullptr); }

const char* ConfigStore::getString(std::string_view prefix, std::string_view key)
{
    const char* text = nullptr;
    return lookup(prefix, key, &text) ? text : nullptr;
}

bool ConfigStore::lookupIndexed(std::string_view prefix, std::string_view key, std::int32_t index, const char** out)
{
    // std::to_string writes no leading zeros, so index 3 matches a key written with "(3)".
    const std::string indexed = std::string(prefix) + "(" + std::to_string(index) + ")";
    return lookup(indexed, key, out);
}

const char* ConfigStore::getIndexedString(std::string_view prefix, std::string_view key, std::int32_t index)
{
    const char* text = nullptr;
    return lookupIndexed(prefix, key, index, &text) ? text : nullptr;
}

// Common path of the typed getters: `convertText` runs only when there is a value, so on a miss
// `out` keeps the caller's default. Its result becomes the getter's, which lets an unreadable
// value count as absent, though the recorder is not told of it.
template <typename Convert>
bool ConfigStore::convert(std::string_view prefix, std::string_view key, const Convert& convertText)
{
    const char* text = nullptr;
    // lookup() with an output succeeds only when there is a text, so `text` is not null here.
    return lookup(prefix, key, &text) && convertText(std::string_view(text));
}

bool ConfigStore::getBool(std::string_view prefix, std::string_view key, bool& out)
{
    return convert(prefix, key, [&](std::string_view text) {
        out = ConfigValue::toBool(text);
        return true;
    });
}

bool ConfigStore::getInt(std::string_view prefix, std::string_view key, std::int32_t& out)
{
    return convert(prefix, key, [&](std::string_view text) {
        out = ConfigValue::toInt(text);
        return true;
    });
}

bool ConfigStore::getLong(std::string_view prefix, std::string_view key, std::int32_t& out)
{
    return getInt(prefix, key, out);
}

bool ConfigStore::getShort(std::string_view prefix, std::string_view key, std::int16_t& out)
{
    return convert(prefix, key, [&](std::string_view text) {
        out = static_cast<std::int16_t>(ConfigValue::toInt(text));
        return true;
    });
}

bool ConfigStore::getFloat(std::string_view prefix, std::string_view key, float& out)
{
    return convert(prefix, key, [&](std::string_view text) {
        out = ConfigValue::toFloat(text);
        return true;
    });
}

bool ConfigStore::getFixed(std::string_view prefix, std::string_view key, Fixed& out)
{
    return convert(prefix, key, [&](std::string_view text) {
        out = ConfigValue::toFixed(text);
        return true;
    });
}

bool ConfigStore::getFixedTriple(std::string_view prefix, std::string_view key, FixedTriple& out)
{
    return convert(prefix, key, [&](std::string_view text) {
        // The getter is true even when the text holds fewer than three numbers; the remaining
        // components keep their old value.
        ConfigValue::readFixedTriple(text, out);
        return true;
    });
}

bool ConfigStore::getColor(std::string_view prefix, std::string_view key, Color& out)
{
    return convert(prefix, key, [&](std::string_view text) {
        const std::optional<Color> color = ConfigValue::toColor(text);
        if (color) {
            out = *color;
        }
        return color.has_value();
    });
}

bool ConfigStore::getTextAlignment(std::string_view prefix, std::string_view key, TextAlignment& out)
{
    return convert(prefix, key, [&](std::string_view text) {
        const std::optional<TextAlignment> alignment = TextAlignment::fromName(text);
        if (!alignment) {
            const ReportSource source(kSourceName);
            Log::reportNonfatal(source, "%s,%u: invalid TextAlignment %.*s.%.*s = %.*s", source.name(),
                                static_cast<unsigned>(source.line()), printable(prefix.size()), prefix.data(),
                                printable(key.size()), key.data(), printable(text.size()), text.data());
            return false;
        }
        out = *alignment;
        return true;
    });
}

bool ConfigStore::getThreeDeePosition(std::string_view prefix, std::string_view key, ThreeDeePosition& out)
{
    // Only the prefix decides the result; the three reads are optional and their results are
    // dropped.
    if (!exists(prefix)) {
        return false;
    }
    const std::string position = std::string(prefix) + "." + std::string(key);
    getFixedTriple(position, "ThreeDeePosition.rotation", out.rotation);
    getFixedTriple(position, "ThreeDeePosition.preRotationTranslation", out.preRotationTranslation);
    getFixedTriple(position, "ThreeDeePosition.postRotationTranslation", out.postRotationTranslation);
    return true;
}

}  // namespace zvt
