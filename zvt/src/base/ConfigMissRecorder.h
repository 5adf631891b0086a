#pragma once

#include <set>
#include <string>
#include <string_view>

namespace zvt {

class ConfigStore;

// Notes, while it lives, every lookup of one store that finds no value. A key read under a
// name that no layer writes silently gives the reader's default; building the screens over
// the real data set with a recorder installed turns such misspellings into a list. Without a
// recorder the store pays one pointer test per miss and nothing else.
//
// Like the store, for the thread that uses the store.
class ConfigMissRecorder {
public:
    // One missed key, upper-cased as the store keeps keys: the configuration name (the first
    // component of the joined key) and the rest ("" for a lookup of the name alone).
    struct Miss {
        std::string configuration;
        std::string key;

        auto operator<=>(const Miss&) const = default;
    };

    // Installs itself on `store` until destroyed; then the recorder it replaced is back, so
    // recorders nest.
    explicit ConfigMissRecorder(ConfigStore& store);
    ~ConfigMissRecorder();
    ConfigMissRecorder(const ConfigMissRecorder&) = delete;
    ConfigMissRecorder& operator=(const ConfigMissRecorder&) = delete;

    // Called by the store with the missed lookup's prefix and key, joined as the store joins them.
    void record(std::string_view prefix, std::string_view key);

    const std::set<Miss>& misses() const { return misses_; }
    // Whether the key of that configuration was missed; any case.
    bool missed(std::string_view configuration, std::string_view key) const;
    void clear() { misses_.clear(); }

private:
    ConfigStore& store_;
    ConfigMissRecorder* const previous_;
    std::set<Miss> misses_;
};

}  // namespace zvt
