/*
 * Turns the store's missed lookups into a sorted set of upper-cased (configuration, key) pairs.
 * The constructor hooks the recorder into the store, record() fills the set, and missed()
 * normalises its arguments the same way before searching.
 */
#include "base/ConfigMissRecorder.h"

#include "base/ConfigStore.h"

#include <algorithm>

namespace zvt {

namespace {

std::string upperAscii(std::string_view text)
{
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return upper;
}

ConfigMissRecorder::Miss missOf(std::string_view configuration, std::string_view key)
{
    return {upperAscii(configuration), upperAscii(key)};
}

}  // namespace

ConfigMissRecorder::ConfigMissRecorder(ConfigStore& store) : store_(store), previous_(store.setMissRecorder(this)) {}

// Nested recorders must end in reverse order of creation, or a destroyed one is put back.
ConfigMissRecorder::~ConfigMissRecorder() { store_.setMissRecorder(previous_); }

void ConfigMissRecorder::record(std::string_view prefix, std::string_view key)
{
    std::string joined(prefix);
    if (!prefix.empty() && !key.empty()) {
        joined += '.';
    }
    joined += key;
    const std::string_view whole(joined);
    // Prefix "A.B" with key "C" gives {"A", "B.C"}; a repeated miss adds nothing.
    const std::size_t dot = whole.find('.');
    misses_.insert(dot == std::string_view::npos ? missOf(whole, "") : missOf(whole.substr(0, dot), whole.substr(dot + 1)));
}

bool ConfigMissRecorder::missed(std::string_view configuration, std::string_view key) const
{
    return misses_.contains(missOf(configuration, key));
}

}  // namespace zvt
