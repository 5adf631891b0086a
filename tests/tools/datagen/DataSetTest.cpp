// The generated data set, read back as the client reads it.
#include "base/CheckedFormat.h"
#include "base/ConfigStore.h"
#include "core/DataFileRules.h"
#include "DataSet.h"
#include "core/KeyRegistry.h"
#include "base/LineHash.h"
#include "nog/NogDecoder.h"
#include "nog/NogMemoryInput.h"
#include "platform/PngReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The configurations the client loads for the screens of the set, in its order.
const std::vector<std::string> kConfigurations{"main", "ZVT", "login", "MainMenu", "BlackJack", "Roulette", "Sicbo"};

// mkdtemp replaces the six X characters in place, so the string must be writable and holds the
// real name afterwards. Each call makes a new directory, which lets two generated sets exist side
// by side.
fs::path freshDirectory()
{
    std::string pattern = (fs::temp_directory_path() / "datagen-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    return pattern;
}

// A file that cannot be opened gives an empty vector rather than an error, so callers that need
// the file must check for that.
std::vector<std::uint8_t> readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lambda takes unsigned char because toupper is undefined for negative values, which a plain
// char above 127 can have.
std::string upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Ignores case on both sides, so "LOGO.PNG" ends with ".png". The length is tested first because
// the unsigned subtraction would wrap for a text shorter than the suffix.
bool endsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && upper(text.substr(text.size() - suffix.size())) == upper(suffix);
}

// Every regular file below `root`, relative, with '/' separators.
std::set<std::string> filesBelow(const fs::path& root)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            names.insert(fs::relative(entry.path(), root).generic_string());
        }
    }
    return names;
}

// Switches the process's working directory for one scope and puts the old one back in the
// destructor, which also runs when an ASSERT leaves the function early. The directory belongs to
// the whole process, so nothing else may rely on it meanwhile. A copy would restore it a second
// time, hence no copying.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const fs::path& path) : previous_(fs::current_path()) { fs::current_path(path); }
    ~WorkingDirectory() { fs::current_path(previous_); }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    fs::path previous_;
};

// A data set made into a fresh directory, removed again at the end.
class GeneratedDirectory {
public:
    // path_ is declared before dataSet_ and so is initialized first; the data set is built from
    // it.
    GeneratedDirectory() : path_(freshDirectory()), dataSet_(path_) { dataSet_.generate(); }
    ~GeneratedDirectory()
    {
        // The overload with an error code keeps a failing removal from throwing out of the
        // destructor.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    GeneratedDirectory(const GeneratedDirectory&) = delete;
    GeneratedDirectory& operator=(const GeneratedDirectory&) = delete;

    const fs::path& path() const { return path_; }
    const std::vector<datagen::KeyRegistry::Key>& claimedKeys() const { return dataSet_.keys().keys(); }

private:
    fs::path path_;
    datagen::DataSet dataSet_;
};

// Loads the configurations by bare name from inside the set, then looks up each key the generator
// claimed and compares the value. It covers the direction from registry to files;
// expectNoKeyAppearsTwiceInTheWrittenFiles counts the keys in the files themselves.
void expectTheClientsStoreFindsEveryKeyWithItsValue(const GeneratedDirectory& set)
{
    const WorkingDirectory inside(set.path());
    zvt::ConfigStore store;
    for (const std::string& name : kConfigurations) {
        store.load(name);
    }
    // Without a lower bound, a generator that claimed nothing would pass, since the loop would
    // have no key to check.
    ASSERT_GT(set.claimedKeys().size(), 1000U);
    for (const datagen::KeyRegistry::Key& key : set.claimedKeys()) {
        const char* value = nullptr;
        // This has to be an ASSERT: after a failed lookup value may still be null, and building a
        // std::string from null is undefined.
        ASSERT_TRUE(store.lookup(key.key, "", &value)) << key.key;
        EXPECT_EQ(std::string(value), key.value) << key.key;
    }
}

void expectUnloadingAScreenTakesAllItsKeysAndOnlyThem(const GeneratedDirectory& set)
{
    const WorkingDirectory inside(set.path());
    zvt::ConfigStore store;
    for (const std::string& name : kConfigurations) {
        store.load(name);
    }
    store.unload("BlackJack");
    for (const datagen::KeyRegistry::Key& key : set.claimedKeys()) {
        // One comparison checks both directions: a key claimed for BlackJack must be gone, and a
        // key claimed for Roulette must still be found.
        EXPECT_EQ(store.lookup(key.key, ""), key.configuration != "BlackJack") << key.key;
    }
}

void expectEveryNamedFileIsOneTheClientReads(const GeneratedDirectory& set)
{
    std::size_t images = 0;
    std::size_t sounds = 0;
    for (const datagen::KeyRegistry::Key& key : set.claimedKeys()) {
        if (!endsWith(key.key, ".file") || key.value.empty()) {
            continue;
        }
        const std::vector<std::uint8_t> bytes = readFile(set.path() / key.value);
        ASSERT_FALSE(bytes.empty()) << key.key << " names " << key.value;
        if (endsWith(key.value, ".png")) {
            EXPECT_TRUE(zvt::platform::PngReader::read(bytes).has_value()) << key.value;
            ++images;
        } else if (endsWith(key.value, ".ttf")) {
            // The rule checkers report a bad file by throwing, so coming back normally is the
            // success.
            EXPECT_NO_THROW(datagen::DataFileRules::checkFont(key.value, bytes)) << key.value;
        } else {
            EXPECT_NO_THROW(datagen::DataFileRules::checkSound(key.value, bytes)) << key.value;
            ++sounds;
        }
    }
    // These lower bounds catch a set that lost many of its files while the remaining ones still
    // read well.
    EXPECT_GT(images, 300U);
    EXPECT_GT(sounds, 40U);
}

void expectNogFilesDecodeToTheirWholeLength(const GeneratedDirectory& set)
{
    std::size_t decoded = 0;
    for (const std::string& name : filesBelow(set.path())) {
        if (!endsWith(name, ".nog")) {
            continue;
        }
        const std::vector<std::uint8_t> bytes = readFile(set.path() / name);
        const std::unique_ptr<zvt::NogDecoder> decoder = zvt::NogDecoder::open(std::make_unique<zvt::NogMemoryInput>(bytes));
        ASSERT_NE(decoder, nullptr) << name;
        std::size_t frames = 0;
        // A block holds the samples of all channels, so its size is divided by the channel count:
        // 2048 floats in two channels add 1024 frames.
        for (std::span<const float> block = decoder->read(4096); !block.empty(); block = decoder->read(4096)) {
            frames += block.size() / static_cast<std::size_t>(decoder->channels());
        }
        // An empty block ends the loop whatever the reason, so the status and the frame count
        // together tell a full decode from one that stopped early.
        EXPECT_EQ(decoder->status(), zvt::NogStatus::Ok) << name;
        EXPECT_EQ(frames, decoder->frameCount()) << name;
        EXPECT_GT(frames, 44100U) << name;
        ++decoded;
    }
    EXPECT_GE(decoded, 2U);
}

// The client hands texts to printf: the formats must pass its own check with their callers'
// arguments, and every other text must pass it with none.
void expectTextsPassTheClientsFormatCheck(const GeneratedDirectory& set)
{
    using Kind = zvt::CheckedFormat::Kind;
    // The names are in upper case because the loop looks them up through upper(key.key); an entry
    // in mixed case would never match.
    const std::map<std::string, std::vector<Kind>> formats{
        {"ZVT.GLOBALS.STRINGS.ROUNDID.TEXT", {Kind::Integer}},
        {"BLACKJACK.DATA.STRINGS.DOLLARFORMAT.TEXT", {Kind::Real}},
        {"MAINMENU.STRINGS.SAVEDGAME.TEXT", {Kind::Text, Kind::Integer}},
        {"MAINMENU.STRINGS.DOWNLOADSAVEDGAME.TEXT", {Kind::Text, Kind::Integer}},
    };
    std::size_t found = 0;
    for (const datagen::KeyRegistry::Key& key : set.claimedKeys()) {
        const auto format = formats.find(upper(key.key));
        if (format != formats.end()) {
            EXPECT_TRUE(zvt::CheckedFormat::accepts(key.value, format->second)) << key.key;
            // Being refused without arguments proves that the text really contains a conversion
            // and is not just plain text that would fit any caller.
            EXPECT_FALSE(zvt::CheckedFormat::accepts(key.value, {})) << key.key << " must use its arguments";
            ++found;
        } else {
            // Stricter than the format check: even an escaped "%%" fails in a text that is not a
            // format.
            EXPECT_EQ(key.value.find('%'), std::string::npos) << key.key;
        }
    }
    // A format key that is renamed or no longer claimed would otherwise go unnoticed, as the loop
    // visits just the claimed ones.
    EXPECT_EQ(found, formats.size());
}

// Reads the written configuration files line by line, without the client's store, and gathers
// their keys in canonical form, so two spellings with the same canonical form count as one key.
// Names are relative to the set's root, so the prefix test looks at the start of the whole path.
void expectNoKeyAppearsTwiceInTheWrittenFiles(const GeneratedDirectory& set)
{
    std::map<std::string, std::string> seen;
    for (const std::string& name : filesBelow(set.path())) {
        if (!(name.starts_with("Conf.") || name == "casino.ini")) {
            continue;
        }
        std::ifstream in(set.path() / name);
        for (std::string line; std::getline(in, line);) {
            const std::size_t equals = line.find('=');
            // The empty test comes first because line[0] is read next. Only the first '=' splits
            // the line, so a value may contain more of them.
            if (line.empty() || line[0] == '#' || equals == std::string::npos) {
                continue;
            }
            const std::string key = datagen::KeyRegistry::canonical(line.substr(0, equals));
            // emplace leaves an existing entry alone, so on a duplicate the message names both the
            // current file and the one that had the key first.
            const auto [where, inserted] = seen.emplace(key, name);
            EXPECT_TRUE(inserted) << key << " in " << name << " and " << where->second;
        }
    }
    // Equal counts mean that no line adds a key beyond the claimed number and no claimed key is
    // left unwritten.
    EXPECT_EQ(seen.size(), set.claimedKeys().size());
}

// Parses the manifest: one line per file with eight characters, a separator and the path, each
// ended by CR LF, then a line with a single dot, then the stamp. The stamp is recomputed from the
// lines, and the listed paths must equal the files on disk.
void expectManifestListsEveryFileAndItsStamp(const GeneratedDirectory& set)
{
    const std::vector<std::uint8_t> bytes = readFile(set.path() / "manifest.txt");
    const std::string text(bytes.begin(), bytes.end());
    const std::size_t end = text.rfind(".\r\n");
    ASSERT_NE(end, std::string::npos);
    std::set<std::string> listed;
    std::uint32_t stamp = 0;
    std::istringstream lines(text.substr(0, end));
    for (std::string line; std::getline(lines, line);) {
        ASSERT_TRUE(line.ends_with('\r')) << line;
        // getline removes the LF only; the CR has to go before hashing and before the path is
        // compared with a file name.
        line.pop_back();
        // Guarantees at least one character of path after the nine leading ones, which the offsets
        // below rely on.
        ASSERT_GT(line.size(), 9U);
        EXPECT_NE(line.substr(0, 8), "00000000") << line;
        std::string lowered = line;
        // Only the path is lowered for the hash; the eight leading characters keep their case, and
        // the listed name keeps its own for the comparison with the disk.
        std::transform(lowered.begin() + 9, lowered.end(), lowered.begin() + 9, [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // The unsigned sum wraps at 32 bits and does not depend on the order of the lines.
        stamp += zvt::LineHash::of(lowered);
        listed.insert(line.substr(9));
    }
    char expected[16];
    std::snprintf(expected, sizeof expected, "%8.8X", stamp);
    // Compares all that follows the dot line, so even a line break after the stamp fails. A sum of
    // 0x1A2B must read 00001A2B.
    EXPECT_EQ(text.substr(end + 3), expected);
    std::set<std::string> present = filesBelow(set.path());
    // The manifest does not list itself.
    present.erase("manifest.txt");
    EXPECT_EQ(listed, present);
    EXPECT_TRUE(listed.contains("Conf.BlackJack.generic.nolang.txt"));
}

// Real play carries the player's name and password: the set sends them through TLS and does not
// allow plain text.
void expectRealPlayGoesThroughTls(const GeneratedDirectory& set)
{
    const WorkingDirectory inside(set.path());
    zvt::ConfigStore store;
    store.load("main");
    bool tls = false;
    EXPECT_TRUE(store.getBool("MAIN.MMS.REAL", "SSL", tls));
    EXPECT_TRUE(tls);
    // Starts as false and the lookup's result is not checked, so a set without this key passes
    // just like one that says no.
    bool plainText = false;
    store.getBool("MAIN.MMS.REAL", "ALLOWPLAINTEXT", plainText);
    EXPECT_FALSE(plainText);
}

// Both sets exist at once in different directories, so a file that contained its own output path
// would differ as well. The name lists are compared first, which also catches a file that only the
// second run makes.
TEST(DatagenSet, ASecondRunWritesTheSameBytes)
{
    const GeneratedDirectory first;
    const GeneratedDirectory second;
    const std::set<std::string> names = filesBelow(first.path());
    EXPECT_EQ(filesBelow(second.path()), names);
    for (const std::string& name : names) {
        // Comparing inside EXPECT_TRUE makes a failure print the file's name instead of both
        // files' bytes.
        EXPECT_TRUE(readFile(first.path() / name) == readFile(second.path() / name)) << name;
    }
}

// One set, made once, read back in every way the client reads it.
TEST(DatagenSet, ReadsBackAsTheClientReadsIt)
{
    // An ASSERT that fails in one of these helpers returns from that helper only, so the later
    // checks still run and report.
    const GeneratedDirectory set;
    expectTheClientsStoreFindsEveryKeyWithItsValue(set);
    expectUnloadingAScreenTakesAllItsKeysAndOnlyThem(set);
    expectEveryNamedFileIsOneTheClientReads(set);
    expectNogFilesDecodeToTheirWholeLength(set);
    expectTextsPassTheClientsFormatCheck(set);
    expectNoKeyAppearsTwiceInTheWrittenFiles(set);
    expectManifestListsEveryFileAndItsStamp(set);
    expectRealPlayGoesThroughTls(set);
}

}  // namespace
