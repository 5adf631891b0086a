/*
 * Keeps the keys in the order added, with a map from each key's canonical form to its position.
 * add() looks up that form first, so a duplicate throws before the list changes.
 */
#include "core/KeyRegistry.h"

#include "core/DataSetError.h"

#include <cctype>

namespace datagen {

std::string KeyRegistry::canonical(std::string_view key)
{
    std::string result;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = key.find('.', start);
        std::string_view component = key.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        for (const char c : component) {
            result += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        if (dot == std::string_view::npos) {
            return result;
        }
        // An index is filled in only where none was given: "a.b(2).c" becomes "A(0).B(2).C". The
        // last component returns above without one, so "A.B" and "A.B(0)" stay different.
        if (component.find('(') == std::string_view::npos) {
            result += "(0)";
        }
        result += '.';
        start = dot + 1;
    }
}

void KeyRegistry::add(std::string configuration, std::string key, std::string value)
{
    const auto [where, inserted] = byCanonical_.emplace(canonical(key), keys_.size());
    if (!inserted) {
        throw DataSetError("key written twice: " + key + " (first as " + keys_[where->second].key + ")");
    }
    keys_.push_back({std::move(configuration), std::move(key), std::move(value)});
}

}  // namespace datagen
