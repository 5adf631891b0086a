#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace datagen {

// Every key of the data set, so that none is written twice and the tests can look each one up.
class KeyRegistry {
public:
    struct Key {
        std::string configuration;  // the configuration whose load makes the key visible
        std::string key;
        std::string value;  // as the client reads it back (bars of .TEXT keys as line feeds)
    };

    // Refuses a key that names the same store entry as one added before: keys are compared
    // as the store compares them (any case; A.B and A(0).B are one key).
    void add(std::string configuration, std::string key, std::string value);

    const std::vector<Key>& keys() const { return keys_; }

    // The store's name of a key: upper case, every component but the last with an index.
    static std::string canonical(std::string_view key);

private:
    std::vector<Key> keys_;
    std::map<std::string, std::size_t> byCanonical_;
};

}  // namespace datagen
