// Loads arbitrary bytes as a configuration file (twice, so that replacing and deleting run too),
// then looks up every key the input names with each getter, and uses every value as a
// checked format.
#include "base/CheckedFormat.h"
#include "base/ConfigStore.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace {

// A unique_ptr does not call its deleter on null, so a stream that failed to open never reaches
// fclose.
struct StreamCloser {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};

// Reads the text through an in-memory stream that is closed on return. fmemopen takes a non-const
// buffer, hence the non-const string.
void merge(zvt::ConfigStore& store, std::string& text)
{
    const std::unique_ptr<std::FILE, StreamCloser> stream(fmemopen(text.data(), text.size(), "rb"));
    if (stream) {
        store.loadStream(stream.get());
    }
}

// The results are thrown away: what counts is that each getter copes with a value of any form,
// including one meant for another type.
void queryEverything(zvt::ConfigStore& store, std::string_view prefix, std::string_view key)
{
    bool flag = false;
    std::int32_t number = 0;
    std::int16_t shortNumber = 0;
    float real = 0;
    zvt::Fixed fixed = 0;
    zvt::FixedTriple triple;
    zvt::Color color = 0;
    zvt::TextAlignment alignment;
    zvt::ThreeDeePosition position;
    store.exists(prefix);
    store.getBool(prefix, key, flag);
    store.getInt(prefix, key, number);
    store.getShort(prefix, key, shortNumber);
    store.getFloat(prefix, key, real);
    store.getFixed(prefix, key, fixed);
    store.getFixedTriple(prefix, key, triple);
    store.getColor(prefix, key, color);
    store.getTextAlignment(prefix, key, alignment);
    store.getThreeDeePosition(prefix, key, position);
    store.getIndexedString(prefix, key, 1);
    if (const char* text = store.getString(prefix, key)) {
        // The value is arbitrary text, so its placeholders may disagree with these three arguments
        // in number or type.
        zvt::formatChecked(text, "Roulette", 42, 2.5);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    std::string text(reinterpret_cast<const char*>(data), size);
    zvt::ConfigStore store;
    merge(store, text);
    merge(store, text);

    std::string_view rest(text);
    while (!rest.empty()) {
        // Without a newline find() gives npos and the line is all that remains.
        const std::string_view line = rest.substr(0, rest.find('\n'));
        // Drops the line and its newline; the minimum covers a last line that has none. An empty
        // line still drops one character, so the loop ends.
        rest.remove_prefix(std::min(rest.size(), line.size() + 1));
        const std::string_view key = line.substr(0, line.find('='));
        const std::size_t dot = key.rfind('.');
        if (dot == std::string_view::npos) {
            queryEverything(store, "", key);
        } else {
            // Splits at the last dot: "a.b.c=1" queries prefix "a.b" and key "c".
            queryEverything(store, key.substr(0, dot), key.substr(dot + 1));
        }
        // Unloads by the first segment, "a" in that example, so a later line "a.x=2" is looked up
        // after the unload.
        store.unload(key.substr(0, key.find('.')));
    }
    return 0;
}
