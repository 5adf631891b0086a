#pragma once

#include "update/CaseInsensitiveLess.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tabrina {

// The named 32-bit values that travel with a module load ("NAME", "SAVED_GAME").
class ParameterSet {
public:
    void set(std::string_view name, std::int32_t value) { values_[std::string(name)] = value; }
    std::optional<std::int32_t> get(std::string_view name) const
    {
        const auto found = values_.find(name);
        if (found == values_.end())
            return std::nullopt;
        return found->second;
    }
    // Text values (the module name) are kept beside the numbers.
    void setText(std::string_view name, std::string_view text) { texts_[std::string(name)] = text; }
    std::string text(std::string_view name) const
    {
        const auto found = texts_.find(name);
        return found == texts_.end() ? std::string() : found->second;
    }

private:
    std::map<std::string, std::int32_t, CaseInsensitiveLess> values_;
    std::map<std::string, std::string, CaseInsensitiveLess> texts_;
};

}  // namespace tabrina
