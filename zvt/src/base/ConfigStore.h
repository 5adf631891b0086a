#pragma once

#include "base/Color.h"
#include "base/ConfigNode.h"
#include "base/Fixed.h"
#include "base/TextAlignment.h"
#include "base/ThreeDeePosition.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

namespace zvt {

class ConfigMissRecorder;

// A tree of configuration keys read from text files of "key=value" lines.
//
// A dotted key A.B(3).C is kept as alternating name and index levels: root -> A -> 0) -> B ->
// 3) -> C. A component without "(" passes through index "0)", so A.C and A(0).C are one key;
// the last component is a plain name. Names are stored upper-case (ASCII), so keys are
// case-insensitive; values keep their case. Later lines win, within a file and across files.
//
// Every getter joins prefix and key ("prefix.key", or whichever is non-empty), returns true
// when the joined key has a value, and only then writes its output: callers set their
// defaults first. Returned texts belong to the store and live until the entry is replaced,
// deleted or unloaded; the count text of an ELEMENTS query lives until the next such query.
class ConfigStore {
public:
    static constexpr std::size_t kMaxKeyLength = 259;
    static constexpr std::size_t kLineBufferSize = 8192;
    static constexpr std::int32_t kMaxSpecializationFiles = 4096;

    ConfigStore() = default;
    ConfigStore(const ConfigStore&) = delete;
    ConfigStore& operator=(const ConfigStore&) = delete;
    ~ConfigStore() = default;

    // Reads the layers of configuration `name`, weakest first: Conf.<name>.generic.nolang.txt,
    // Conf.<name>.generic.lang.txt, Conf.Specializations.txt and the files it lists under
    // specializations.conf(i).file, Conf.<name>.licensee.nolang.txt, Conf.<name>.licensee.lang.txt,
    // Conf.global.nolang.txt, Conf.global.lang.txt, casino.ini. Missing files are skipped.
    // Always true.
    bool load(std::string_view name);

    // Merges one file; one that cannot be opened is skipped silently.
    void loadFile(std::string_view path);

    // Merges "key=value" lines from an open stream. A line longer than the line buffer goes
    // on as a further line. A line whose first non-blank character is '#', or without '=',
    // is skipped; nothing around '=' is trimmed. Under a key ending in ".TEXT" every '|' of the
    // value becomes a line feed. The value "!!!delete!!!" removes the key with its subtree.
    // A key longer than kMaxKeyLength could never be looked up; it is skipped with a nonfatal
    // report.
    void loadStream(std::FILE* stream);

    // Removes the top-level entry `name` (any case) with everything below it.
    void unload(std::string_view name);

    // The recorder told of every lookup below that finds no value (through any getter, exists
    // included); nullptr, the default, for none. Returns the one it replaces. A recorder
    // installs itself: see ConfigMissRecorder.
    ConfigMissRecorder* setMissRecorder(ConfigMissRecorder* recorder);

    // True when the key has a value (then *out is its text), or, without `out`, when the node
    // exists at all. A last component ELEMENTS that is not stored itself counts the index
    // entries of the enclosing name: with X.Item(0) and X.Item(2) stored, X.Item.Elements is "2".
    // A joined key longer than kMaxKeyLength is not found and gets a nonfatal report.
    bool lookup(std::string_view prefix, std::string_view key, const char** out = nullptr);
    bool exists(std::string_view prefix);
    const char* getString(std::string_view prefix, std::string_view key);

    // As lookup and getString with the prefix "prefix(index)".
    bool lookupIndexed(std::string_view prefix, std::string_view key, std::int32_t index, const char** out = nullptr);
    const char* getIndexedString(std::string_view prefix, std::string_view key, std::int32_t index);

    // Conversions as in ConfigValue.
    bool getBool(std::string_view prefix, std::string_view key, bool& out);
    bool getInt(std::string_view prefix, std::string_view key, std::int32_t& out);
    bool getLong(std::string_view prefix, std::string_view key, std::int32_t& out);
    bool getShort(std::string_view prefix, std::string_view key, std::int16_t& out);  // truncated to 16 bits
    bool getFloat(std::string_view prefix, std::string_view key, float& out);
    bool getFixed(std::string_view prefix, std::string_view key, Fixed& out);
    bool getFixedTriple(std::string_view prefix, std::string_view key, FixedTriple& out);
    // False, as for a missing key, when the value is not hexadecimal.
    bool getColor(std::string_view prefix, std::string_view key, Color& out);
    // A value that names no alignment gets a nonfatal report and leaves `out` alone.
    bool getTextAlignment(std::string_view prefix, std::string_view key, TextAlignment& out);
    // False when `prefix` does not exist. Otherwise reads the triples
    // <prefix>.<key>.ThreeDeePosition.{preRotationTranslation,rotation,postRotationTranslation};
    // absent ones keep their value.
    bool getThreeDeePosition(std::string_view prefix, std::string_view key, ThreeDeePosition& out);

private:
    bool find(std::string_view prefix, std::string_view key, const char** out);
    template <typename Convert>
    bool convert(std::string_view prefix, std::string_view key, const Convert& convertText);
    void mergeLine(std::string_view line);
    void loadSpecializations();

    ConfigNode root_{"", nullptr};
    std::array<char, 16> countText_{};
    ConfigMissRecorder* missRecorder_ = nullptr;
};

}  // namespace zvt
