/*
 * Gives static access to one ConfigStore: the functions below obtain it from store() and pass
 * their arguments on unchanged. The class has no data of its own, so a load made in one place
 * changes what later reads see everywhere. Callers load the layers first and read afterwards; a
 * read before that finds nothing. Returned texts point into the shared store, so a load or unload
 * elsewhere can end their life.
 */
#pragma once

#include "base/ConfigStore.h"

namespace zvt {

// The client's one configuration store, for the whole process. Every operation is that of
// ConfigStore on the one store; see there.
class ConfigManager {
public:
    // There is no instance to create; everything goes through the static functions.
    ConfigManager() = delete;

    // For code that needs the store object itself, such as a ConfigMissRecorder, which is built on
    // a ConfigStore reference.
    static ConfigStore& store();

    static bool load(std::string_view name) { return store().load(name); }
    static void loadFile(std::string_view path) { store().loadFile(path); }
    static void unload(std::string_view name) { store().unload(name); }

    static bool lookup(std::string_view prefix, std::string_view key, const char** out = nullptr)
    {
        return store().lookup(prefix, key, out);
    }
    static bool exists(std::string_view prefix) { return store().exists(prefix); }
    static const char* getString(std::string_view prefix, std::string_view key) { return store().getString(prefix, key); }
    // With prefix "X.Item", key "Name" and index 2 this asks for X.Item(2).Name.
    static bool lookupIndexed(std::string_view prefix, std::string_view key, std::int32_t index,
                              const char** out = nullptr)
    {
        return store().lookupIndexed(prefix, key, index, out);
    }
    static const char* getIndexedString(std::string_view prefix, std::string_view key, std::int32_t index)
    {
        return store().getIndexedString(prefix, key, index);
    }

    static bool getBool(std::string_view prefix, std::string_view key, bool& out) { return store().getBool(prefix, key, out); }
    static bool getInt(std::string_view prefix, std::string_view key, std::int32_t& out)
    {
        return store().getInt(prefix, key, out);
    }
    // The same 32-bit read as getInt.
    static bool getLong(std::string_view prefix, std::string_view key, std::int32_t& out)
    {
        return store().getLong(prefix, key, out);
    }
    static bool getShort(std::string_view prefix, std::string_view key, std::int16_t& out)
    {
        return store().getShort(prefix, key, out);
    }
    static bool getFloat(std::string_view prefix, std::string_view key, float& out)
    {
        return store().getFloat(prefix, key, out);
    }
    static bool getFixed(std::string_view prefix, std::string_view key, Fixed& out)
    {
        return store().getFixed(prefix, key, out);
    }
    static bool getFixedTriple(std::string_view prefix, std::string_view key, FixedTriple& out)
    {
        return store().getFixedTriple(prefix, key, out);
    }
    static bool getColor(std::string_view prefix, std::string_view key, Color& out)
    {
        return store().getColor(prefix, key, out);
    }
    static bool getTextAlignment(std::string_view prefix, std::string_view key, TextAlignment& out)
    {
        return store().getTextAlignment(prefix, key, out);
    }
    // Returns true once the prefix exists, even when no triple was read, so `out` must hold usable
    // defaults beforehand.
    static bool getThreeDeePosition(std::string_view prefix, std::string_view key, ThreeDeePosition& out)
    {
        return store().getThreeDeePosition(prefix, key, out);
    }
};

}  // namespace zvt
