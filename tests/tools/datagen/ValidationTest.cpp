// The checks the generator applies while it writes: each refuses what the client would not
// read as meant.
#include "core/ConfigFile.h"
#include "core/DataFileRules.h"
#include "core/DataSetError.h"
#include "core/FileStore.h"
#include "core/KeyRegistry.h"
#include "core/KeyWriter.h"
#include "core/PrintfFormat.h"
#include "sound/SoundFiles.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using datagen::DataSetError;
using datagen::FileKind;
using Kind = datagen::PrintfFormat::Kind;

// Gives each test a fresh temporary directory with a file store over it, and a key writer on top
// that gets two configuration files, a key registry and that store. The tests write through keys()
// and files() and look only at whether a call throws DataSetError, so the keys and files of
// earlier calls in a test decide what later ones may do. The tests further down need no directory:
// they hand strings or byte vectors, built by wave() and fontWithNames(), straight to static
// checks.
class DatagenKeyWriter : public ::testing::Test {
protected:
    DatagenKeyWriter()
    {
        // mkdtemp replaces the six X in place, so the pattern has to be a writable string that
        // ends in them.
        std::string pattern = (fs::temp_directory_path() / "datagen-keys-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        files_ = std::make_unique<datagen::FileStore>(root_);
        keys_ = std::make_unique<datagen::KeyWriter>(values_, texts_, registry_, *files_);
    }
    // The body runs before the members are destroyed, so the directory is removed while the store
    // and the writer still exist.
    ~DatagenKeyWriter() override { fs::remove_all(root_); }

    datagen::KeyWriter& keys() { return *keys_; }
    datagen::FileStore& files() { return *files_; }

private:
    fs::path root_;
    datagen::ConfigFile values_{"Conf.Test.generic.nolang.txt", "Test", "Test"};
    datagen::ConfigFile texts_{"Conf.Test.generic.lang.txt", "Test", "Test"};
    datagen::KeyRegistry registry_;
    std::unique_ptr<datagen::FileStore> files_;
    // Declared last and so destroyed first, ahead of the objects handed to its constructor.
    std::unique_ptr<datagen::KeyWriter> keys_;
};

TEST_F(DatagenKeyWriter, RefusesAKeyTheStoreWouldMergeWithAnEarlierOne)
{
    keys().integer("Test.Button.Component.x", 1);
    // Differs from the first key only in letter case and in the written-out index: a part without
    // an index counts as index 0. Index 1, or a longer path below the same name, makes a separate
    // key.
    EXPECT_THROW(keys().integer("TEST.button(0).component.X", 2), DataSetError);
    EXPECT_NO_THROW(keys().integer("Test.Button(1).Component.x", 3));
    EXPECT_NO_THROW(keys().integer("Test.Button.Component.x.more", 4));
}

TEST_F(DatagenKeyWriter, RefusesKeysOutsideItsConfigurationOrOfBadForm)
{
    EXPECT_THROW(keys().integer("Other.x", 1), DataSetError);
    // Shares its first four letters with the configuration's name, so a bare prefix comparison
    // would let it through; the name has to end at the dot.
    EXPECT_THROW(keys().integer("Testing.x", 1), DataSetError);
    EXPECT_THROW(keys().integer("Test.a b", 1), DataSetError);
    EXPECT_THROW(keys().integer("Test.a=b", 1), DataSetError);
    EXPECT_THROW(keys().integer("Test." + std::string(260, 'k'), 1), DataSetError);
    // Here the key is well formed and the value is what gets refused.
    EXPECT_THROW(keys().value("Test.x", "!!!delete!!!"), DataSetError);
}

TEST_F(DatagenKeyWriter, TextsAndFormatsMustFitTheirCallers)
{
    // Plain text is held to printf rules too: "% s" reads as a conversion with a space flag.
    EXPECT_THROW(keys().text("Test.a.text", "100% sure"), DataSetError);
    EXPECT_THROW(keys().text("Test.b", "two\nlines"), DataSetError);
    // The text refused under Test.b passes here, so line breaks depend on the key's last part, in
    // either letter case. A bar is refused even under such a key.
    EXPECT_NO_THROW(keys().text("Test.c.TEXT", "two\nlines"));
    EXPECT_THROW(keys().text("Test.d.text", "a|b"), DataSetError);
    EXPECT_NO_THROW(keys().format("Test.e.text", "Round #%u\n", {Kind::Integer}));
    // The conversions must match the listed kinds in number and in kind: this has one too many,
    // the next has none, and the last takes a text where an integer is passed.
    EXPECT_THROW(keys().format("Test.f.text", "Round #%u %d", {Kind::Integer}), DataSetError);
    EXPECT_THROW(keys().format("Test.g.text", "Round", {Kind::Integer}), DataSetError);
    EXPECT_THROW(keys().format("Test.h.text", "%s", {Kind::Integer}), DataSetError);
}

TEST_F(DatagenKeyWriter, NamedFilesMustExistAsTheKindTheKeyNeeds)
{
    datagen::Audio silence(22050, 1, 0.01);
    silence.samples[0] = 0.5F;
    files().write("sounds/beep.wav", datagen::SoundFiles::wave(silence), FileKind::Sound);
    EXPECT_NO_THROW(keys().file("Test.s.Sound.file", "sounds/beep.wav", FileKind::Sound));
    // Names are compared without regard to case, so this finds sounds/beep.wav; for the same
    // reason the write at the end counts as a second file of that name and is refused.
    EXPECT_NO_THROW(keys().file("Test.t.Sound.file", "SOUNDS/Beep.WAV", FileKind::Sound));
    EXPECT_THROW(keys().file("Test.u.Bitmap.file", "sounds/beep.wav", FileKind::Image), DataSetError);
    EXPECT_THROW(keys().file("Test.v.Sound.file", "sounds/missing.wav", FileKind::Sound), DataSetError);
    EXPECT_THROW(files().write("Sounds/BEEP.wav", datagen::SoundFiles::wave(silence), FileKind::Sound), DataSetError);
}

TEST(DatagenPrintfFormat, ConversionsAsTheClientTakesThem)
{
    struct Case {
        std::string format;
        // Nothing means the format is refused, while an empty list means it is accepted and takes
        // no arguments, as with "100%%".
        std::optional<std::vector<Kind>> kinds;
    };
    const std::vector<Case> cases{
        {"plain", std::vector<Kind>{}},
        {"100%%", std::vector<Kind>{}},
        {"%s%d", std::vector<Kind>{Kind::Text, Kind::Integer}},
        {"%-8.2f %6.6d %x", std::vector<Kind>{Kind::Real, Kind::Integer, Kind::Integer}},
        {"%ld", std::nullopt},
        {"%*d", std::nullopt},
        {"%n", std::nullopt},
        {"%p", std::nullopt},
        {"%1$d", std::nullopt},
        {"%1234d", std::nullopt},
        {"ends in %", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(datagen::PrintfFormat::conversions(c.format), c.kinds) << c.format;
    }
}

// Makes a well-formed wave, then overwrites the low bytes of the header's format tag (offset 20)
// and bits per sample (offset 34). The samples stay as they were, so a case such as 8 bits changes
// only what the header declares. Tag 1 is plain PCM.
std::vector<std::uint8_t> wave(int rate, int channels, int bits, int tag = 1)
{
    datagen::Audio audio(rate, channels, 0.01);
    audio.samples[0] = 0.25F;
    std::vector<std::uint8_t> bytes = datagen::SoundFiles::wave(audio);
    bytes[20] = static_cast<std::uint8_t>(tag);
    bytes[34] = static_cast<std::uint8_t>(bits);
    return bytes;
}

TEST(DatagenFileRules, SoundsTheMixerPlays)
{
    EXPECT_NO_THROW(datagen::DataFileRules::checkSound("a", wave(22050, 1, 16)));
    EXPECT_NO_THROW(datagen::DataFileRules::checkSound("a", wave(44100, 2, 16)));
    EXPECT_NO_THROW(datagen::DataFileRules::checkSound("a", wave(11025, 1, 16)));
    EXPECT_THROW(datagen::DataFileRules::checkSound("a", wave(48000, 2, 16)), DataSetError);
    EXPECT_THROW(datagen::DataFileRules::checkSound("a", wave(22050, 1, 8)), DataSetError);
    EXPECT_THROW(datagen::DataFileRules::checkSound("a", wave(22050, 1, 16, 17)), DataSetError);
    std::vector<std::uint8_t> truncated = wave(22050, 1, 16);
    // The header still declares the full length, so the data ends 10 bytes short of it.
    truncated.resize(truncated.size() - 10);
    EXPECT_THROW(datagen::DataFileRules::checkSound("a", truncated), DataSetError);
    const std::vector<std::uint8_t> id3{'I', 'D', '3', 3, 0, 0, 0, 0, 0, 0};
    EXPECT_THROW(datagen::DataFileRules::checkSound("a", id3), DataSetError);
}

TEST(DatagenFileRules, ImagesTheBitmapLoaderDecodes)
{
    const std::vector<std::uint8_t> gif{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0};
    EXPECT_THROW(datagen::DataFileRules::checkImage("a.gif", gif), DataSetError);
    // A 1 x 1 grey PNG: the loader takes grey images only as alpha masks.
    const std::vector<std::uint8_t> grey{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                         0, 0, 0, 1, 0, 0, 0, 1, 8, 0, 0, 0, 0, 0x3A, 0x7E, 0x9B, 0x55};
    EXPECT_THROW(datagen::DataFileRules::checkImage("a.png", grey), DataSetError);
}

// A font of one "name" table with the records given, laid out as the font manager reads it.
std::vector<std::uint8_t> fontWithNames(const std::vector<std::array<std::uint16_t, 3>>& records, const std::string& name)
{
    std::vector<std::uint8_t> bytes{0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
    // Font files are big-endian, so the high byte goes first.
    const auto put16 = [&](std::uint32_t v) { bytes.push_back(static_cast<std::uint8_t>(v >> 8)); bytes.push_back(static_cast<std::uint8_t>(v)); };
    const auto put32 = [&](std::uint32_t v) { put16(v >> 16); put16(v & 0xFFFF); };
    // The 12-byte header and one 16-byte directory entry come first, so the name table starts at
    // 12 + 16 = 28.
    const std::uint32_t table = 28;
    bytes.insert(bytes.end(), {'n', 'a', 'm', 'e'});
    put32(0);
    put32(table);
    put32(0);
    put16(0);
    put16(static_cast<std::uint32_t>(records.size()));
    // Where the strings begin, counted from the table's start: 6 bytes of table header and 12 for
    // each record. Two records give 30, which is byte 58 of the file.
    put16(6 + 12 * static_cast<std::uint32_t>(records.size()));
    for (const auto& [platform, language, id] : records) {
        put16(platform);
        put16(1);
        put16(language);
        put16(id);
        put16(static_cast<std::uint32_t>(name.size() * 2));
        // Every record points at offset 0, so all share the one string written after them.
        put16(0);
    }
    for (const char c : name) {
        // Each character becomes two bytes, matching the doubled length above. Without the cast, a
        // negative char would be sign-extended and put 0xFF in the high byte.
        put16(static_cast<unsigned char>(c));
    }
    return bytes;
}

TEST(DatagenFileRules, FontsNeedTheFullNameTheFontManagerLooksFor)
{
    EXPECT_EQ(datagen::DataFileRules::checkFont("f", fontWithNames({{1, 0, 4}, {3, 1033, 4}}, "Casino Sans")), "Casino Sans");
    // One record has the right name id (4) in another language, the other the right language
    // (1033) with another id; a single record has to match on both.
    EXPECT_THROW(datagen::DataFileRules::checkFont("f", fontWithNames({{3, 1031, 4}, {3, 1033, 1}}, "Casino Sans")), DataSetError);
    EXPECT_THROW(datagen::DataFileRules::checkFont("f", fontWithNames({{3, 1033, 4}}, std::string(32, 'x'))), DataSetError);
}

}  // namespace
