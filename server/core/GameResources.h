#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace kelvary {

// The process-wide table of server texts. Making a game module fills it anew: the shared
// "JCCOM_" texts, then the game's own. Each game derives its resources from this class and
// gives its own texts. Session thread only.
class GameResources {
public:
    using Text = std::pair<const char*, const char*>;
    using Table = std::unordered_map<std::string, std::string>;

    static constexpr const char* LANGUAGE = "EN";

    virtual ~GameResources() = default;

    // Clears the table and puts the shared texts and this game's texts.
    void init(std::string_view language);
    // The table with the shared texts only, as it is before any game was made.
    static void initShared(std::string_view language);

    // The text of `key`; empty when the key is missing.
    static std::string getString(std::string_view key);

    // Keeps the table as it is now and puts it back when it goes out of scope, so that a module
    // made only to answer one request leaves the running game's texts alone.
    class Preserved {
    public:
        Preserved() : saved_(table()) {}
        ~Preserved() { table() = std::move(saved_); }
        Preserved(const Preserved&) = delete;
        Preserved& operator=(const Preserved&) = delete;

    private:
        Table saved_;
    };

protected:
    virtual std::span<const Text> gameTexts() const = 0;

private:
    static Table& table();
};

}  // namespace kelvary
