/*
 * Checks how fonts are loaded, shared and released, how face names are read from TrueType files,
 * and how text is split into lines. Acquiring a font either creates a cache entry or hands out the
 * existing one, so the tests compare pointers to tell whether two requests mean the same font.
 * Every acquire needs its own release, and shutdown reports what is left over. The layout tests
 * build on the same font fixture and derive their widths from the font itself, so they hold no
 * fixed pixel numbers.
 */
#include "GuiTestSupport.h"
#include "gui/Font.h"
#include "gui/FontManager.h"
#include "gui/TextLayout.h"
#include "gui/TrueTypeNames.h"

#include <gtest/gtest.h>

namespace {

using zvt::Font;
using zvt::FontManager;
using zvt::FontStyle;
using zvt::FontUnderline;
using zvt::FontWeight;
using zvt::LineSpan;
using zvt::TextLayout;
using zvt_test::Configuration;
using zvt_test::DejaVuFonts;
using zvt_test::LogCapture;
using zvt_test::WorkingDirectory;

// The log is declared before the fonts so that it already captures what loading them reports. One
// test relies on this when it expects no "Nonfatal" entry.
struct FontManagerTest : testing::Test {
    WorkingDirectory directory;
    LogCapture log{directory};
    DejaVuFonts fonts{directory};
};

TEST_F(FontManagerTest, ReadsTheFaceNamesFromTheFiles)
{
    EXPECT_EQ(FontManager::faceName(FontManager::FIXED), "DejaVu Sans Mono");
    EXPECT_EQ(FontManager::faceName(FontManager::SERIF), "DejaVu Serif");
    EXPECT_EQ(FontManager::faceName(FontManager::SANS), "DejaVu Sans");
    EXPECT_EQ(FontManager::faceName(FontManager::LED), "DejaVu Sans Mono Bold");
    EXPECT_FALSE(log.contains("Nonfatal"));
}

TEST_F(FontManagerTest, SharesFontsUntilTheLastRelease)
{
    // Counts are taken relative to this value, so fonts already in the cache do not disturb the
    // test.
    const std::size_t before = FontManager::cachedFontCount();
    Font* first = FontManager::acquireFont(FontManager::SANS, 14, {FontWeight::Bold});
    Font* second = FontManager::acquireFont(FontManager::SANS, 14, {FontWeight::Bold});
    EXPECT_EQ(first, second);
    EXPECT_EQ(FontManager::cachedFontCount(), before + 1);
    // Two acquires of one font need two releases. After the first, the entry must still be there
    // for the other holder.
    FontManager::releaseFont(first);
    EXPECT_EQ(FontManager::cachedFontCount(), before + 1);
    FontManager::releaseFont(second);
    EXPECT_EQ(FontManager::cachedFontCount(), before);
}

TEST_F(FontManagerTest, KeepsFontsThatDifferInOneAttributeApart)
{
    Font* plain = FontManager::acquireFont(FontManager::SANS, 14, {});
    // Differs from the plain font in the underline alone, as the serif one does in the face alone.
    Font* underlined = FontManager::acquireFont(FontManager::SANS, 14, {FontWeight::Regular, zvt::FontSlant::Upright, FontUnderline::Underlined});
    Font* serif = FontManager::acquireFont(FontManager::SERIF, 14, {});
    EXPECT_NE(plain, underlined);
    EXPECT_NE(plain, serif);
    for (Font* font : {plain, underlined, serif}) {
        FontManager::releaseFont(font);
    }
}

TEST_F(FontManagerTest, MakesThePointSizeTheLineHeight)
{
    for (const std::int32_t size : {9, 12, 14, 20, 32}) {
        Font* font = FontManager::acquireFont(FontManager::SANS, size, {});
        // The size asked for is the full line height in pixels, exactly and without rounding
        // differences.
        EXPECT_EQ(FontManager::measureText(font, u"X").height, size);
        FontManager::releaseFont(font);
    }
}

TEST_F(FontManagerTest, ReadsTheFaceFromConfiguration)
{
    // A face may be given by name or by number. Names are case sensitive, and an unknown name or a
    // number out of range, such as "9", falls back to FIXED.
    const std::pair<std::string_view, std::int32_t> cases[] = {
        {"FontFace_LED", FontManager::LED}, {"3", FontManager::LED}, {"9", FontManager::FIXED},
        {"fontface_led", FontManager::FIXED}, {"FontFace_SERIF", FontManager::SERIF},
    };
    for (const auto& [value, face] : cases) {
        const std::string line = "test.label.font.face=" + std::string(value);
        const Configuration configuration(directory, {line, "test.label.font.pointsize=12"}, {"test"});
        Font* configured = FontManager::acquireConfiguredFont("test.label");
        Font* direct = FontManager::acquireFont(face, 12, {});
        // Equal pointers prove that face, size and style all came out the same, because equal
        // requests share one cache entry.
        EXPECT_EQ(configured, direct) << value;
        FontManager::releaseFont(configured);
        FontManager::releaseFont(direct);
    }
}

TEST_F(FontManagerTest, DescribesAFontWithoutKeysAsFixedTwelvePointRegular)
{
    // None of the font keys exist under this name, so face, size and style all come from the
    // defaults.
    Font* configured = FontManager::acquireConfiguredFont("test.nothing");
    Font* direct = FontManager::acquireFont(FontManager::FIXED, FontManager::kDefaultPointSize, {});
    EXPECT_EQ(configured, direct);
    FontManager::releaseFont(configured);
    FontManager::releaseFont(direct);
}

TEST_F(FontManagerTest, ReportsFontsLeftAtShutdown)
{
    // The result is dropped on purpose: this is the leak that shutdown has to report and clear.
    FontManager::acquireFont(FontManager::SERIF, 30, {});
    FontManager::shutdown();
    // Checked in two pieces because a number that the test does not fix stands between the
    // parentheses.
    EXPECT_TRUE(log.contains("Nonfatal Error: zvt/src/FontManager("));
    EXPECT_TRUE(log.contains("): resource leak. someone forgot to release a font."));
    EXPECT_EQ(FontManager::cachedFontCount(), 0U);
    // Starts the manager again, so the fixture is taken down in the state it was set up in.
    FontManager::initialize();
}

TEST(FontManagerFallback, ReportsMissingEntriesAndFiles)
{
    WorkingDirectory directory;
    LogCapture log(directory);
    // Only entry 1 is configured, and its file does not exist. Entry 0 is missing altogether, so
    // the manager reports the missing key and then tries a default file name.
    const Configuration configuration(directory, {"zvt.fonts(1).ttf.FILE=Fonts\\Missing.ttf"}, {"zvt"});
    FontManager::initialize();
    const std::string text = log.text();
    EXPECT_NE(text.find("Couldn't find zvt.fonts(0).ttf.FILE entry in zvt.xml"), std::string::npos);
    EXPECT_NE(text.find("Windows would not load font Resources/zvt/font0.ttf"), std::string::npos);
    EXPECT_NE(text.find("Windows would not load font Fonts\\Missing.ttf"), std::string::npos);
    EXPECT_NE(text.find("Could not load or could not find facename in file Fonts\\Missing.ttf"), std::string::npos);
    EXPECT_EQ(FontManager::faceName(1), "");
    // Without any face the stock font still measures text.
    EXPECT_GT(FontManager::measureText(nullptr, u"Casino").width, 0);
    FontManager::shutdown();
}

// A file of just a table directory entry for "name" and a name table of one record.
std::string nameTableFile(std::uint16_t platform, std::uint16_t language, std::uint16_t nameId, std::u16string_view name,
                          std::string_view lead = "")
{
    // Bytes in `lead` come before the tag and shift everything behind them.
    std::string file(lead);
    // TrueType numbers are big-endian, so the high byte goes first.
    const auto put16 = [&](std::uint32_t value) {
        file += static_cast<char>(value >> 8);
        file += static_cast<char>(value);
    };
    const auto put32 = [&](std::uint32_t value) {
        put16(value >> 16);
        put16(value & 0xFFFF);
    };
    file += "name";
    put32(0);  // checksum
    // Counts from the start of the file. Without a lead, tag and checksum take 8 bytes, and the
    // offset and length fields still to come take 8 more, so the table starts at 16.
    const auto tableOffset = static_cast<std::uint32_t>(file.size() + 8);
    put32(tableOffset);
    put32(0);  // length
    put16(0);
    put16(1);
    // Start of the name characters within the table: a header of 6 bytes plus one record of 12.
    put16(6 + 12);
    // The record holds platform, encoding, language, name id, length in bytes and offset. "Casino
    // Face" has 11 units of two bytes, so its length is 22.
    for (const std::uint32_t field : {std::uint32_t{platform}, 1U, std::uint32_t{language}, std::uint32_t{nameId},
                                      static_cast<std::uint32_t>(2 * name.size()), 0U}) {
        put16(field);
    }
    for (const char16_t unit : name) {
        put16(unit);
    }
    return file;
}

TEST(TrueTypeNames, ReadsTheUsEnglishFullNameOfTheWindowsPlatform)
{
    WorkingDirectory directory;
    // Platform 3 is Windows, 1033 is US English and name id 4 is the full name. Each of the next
    // two files changes just one of these and must be refused.
    directory.write("good.ttf", nameTableFile(3, 1033, 4, u"Casino Face"));
    directory.write("mac.ttf", nameTableFile(1, 1033, 4, u"Casino Face"));
    directory.write("family.ttf", nameTableFile(3, 1033, 1, u"Casino Face"));
    directory.write("long.ttf", nameTableFile(3, 1033, 4, u"A face name that is much longer than the slot"));
    // After an "n" that does not begin the tag, the scan goes on behind the three bytes it
    // compared, so the tag right behind "n" is missed.
    directory.write("quirk.ttf", nameTableFile(3, 1033, 4, u"Hidden", "n"));
    EXPECT_EQ(zvt::TrueTypeNames::readFaceName("good.ttf"), "Casino Face");
    EXPECT_FALSE(zvt::TrueTypeNames::readFaceName("mac.ttf"));
    EXPECT_FALSE(zvt::TrueTypeNames::readFaceName("family.ttf"));
    // The name is cut after 31 characters, which here falls right behind "longer".
    EXPECT_EQ(zvt::TrueTypeNames::readFaceName("long.ttf"), "A face name that is much longer");
    // The file starts with "nname". The first "n" is followed by "nam" rather than "ame", and the
    // scan resumes at the "e", past the real tag.
    EXPECT_FALSE(zvt::TrueTypeNames::readFaceName("quirk.ttf"));
    EXPECT_FALSE(zvt::TrueTypeNames::readFaceName("missing.ttf"));
}

// Adds one font to the fixture. It is acquired after the base class has loaded the faces and
// released before the base class goes away.
struct TextLayoutTest : FontManagerTest {
    TextLayoutTest() : font(FontManager::acquireFont(FontManager::SANS, 16, {})) {}
    ~TextLayoutTest() override { FontManager::releaseFont(font); }

    // Spans are start and length within the text, so the same text must be passed that was split.
    std::vector<std::u16string> lines(const std::vector<LineSpan>& spans, std::u16string_view text) const
    {
        std::vector<std::u16string> result;
        for (const LineSpan& span : spans) {
            result.emplace_back(text.substr(span.start, span.length));
        }
        return result;
    }
    std::vector<std::u16string> button(std::u16string_view text, std::int32_t width) const
    {
        return lines(TextLayout::buttonLines(*font, text, width), text);
    }
    std::vector<std::u16string> label(std::u16string_view text, std::int32_t width) const
    {
        return lines(TextLayout::labelLines(*font, text, width), text);
    }
    std::int32_t width(std::u16string_view text) const { return font->width(text); }

    Font* font;
};

using Lines = std::vector<std::u16string>;

TEST_F(TextLayoutTest, ButtonWrappingBreaksAfterBlanksAndAtBars)
{
    EXPECT_EQ(button(u"ab|cd", 1000), (Lines{u"ab", u"cd"}));
    EXPECT_EQ(button(u"ab\ncd", 1000), (Lines{u"ab", u"cd"}));
    EXPECT_EQ(button(u"x", 1000), (Lines{u"x"}));
    // An empty button text has no lines at all, while an empty label below has one empty line.
    EXPECT_EQ(button(u"", 1000), (Lines{}));
    // Button lines must be narrower than the given width, hence the extra pixel to make "Hello "
    // fit.
    const std::int32_t fitsHello = width(u"Hello ") + 1;
    // Makes sure the whole text does not fit; otherwise the next check would not test a break.
    ASSERT_LT(fitsHello, width(u"Hello world"));
    // The blank stays at the end of the first line, unlike in a label.
    EXPECT_EQ(button(u"Hello world", fitsHello), (Lines{u"Hello ", u"world"}));
    EXPECT_EQ(button(u"one two three", width(u"one two ") + 1), (Lines{u"one two ", u"three"}));
}

TEST_F(TextLayoutTest, ButtonWrappingBreaksAWordWiderThanTheWidth)
{
    const std::int32_t narrow = width(u"abc") + 1;
    const Lines pieces = button(u"abcdefghij", narrow);
    ASSERT_GT(pieces.size(), 1U);
    std::u16string joined;
    for (const std::u16string& piece : pieces) {
        EXPECT_FALSE(piece.empty());
        // A single character may be wider than the limit, since a line has to take at least one
        // for the split to move on.
        EXPECT_TRUE(width(piece) < narrow || piece.size() == 1) << piece.size();
        joined += piece;
    }
    // Joined again, the pieces must give the whole word, with no character lost or repeated.
    EXPECT_EQ(joined, u"abcdefghij");
}

TEST_F(TextLayoutTest, LabelWrappingDropsTheBlankAtABreak)
{
    const std::int32_t fitsHello = width(u"Hello ") + 1;
    EXPECT_EQ(label(u"Hello world", fitsHello), (Lines{u"Hello", u"world"}));
    // Each bar ends a line, so two in a row leave an empty line between them and one at the end
    // leaves an empty last line.
    EXPECT_EQ(label(u"a||b", 1000), (Lines{u"a", u"", u"b"}));
    EXPECT_EQ(label(u"ab|", 1000), (Lines{u"ab", u""}));
    EXPECT_EQ(label(u"", 1000), (Lines{u""}));
    // No extra pixel here: a label line may be exactly as wide as the limit.
    for (const std::u16string& piece : label(u"abcdefghij", width(u"abc"))) {
        EXPECT_LE(width(piece), width(u"abc"));
    }
}

TEST_F(TextLayoutTest, MeasuresHeightsAndTheWidestLine)
{
    const std::int32_t lineHeight = font->lineHeight();
    EXPECT_EQ(FontManager::wrappedHeight(font, u"ab|cd|ef", 1000), 3 * lineHeight);
    EXPECT_EQ(FontManager::labelTextHeight(font, u"a||b", 1000), 3 * lineHeight);
    // Lines are measured one by one, so the result is the width of "cdef" and not that of the
    // whole text.
    EXPECT_EQ(FontManager::widestLine(font, u"ab|cdef"), width(u"cdef"));
    EXPECT_EQ(FontManager::widestLine(font, u""), 0);
    // The entry already in the list shows that splitLines appends. It returns only the number it
    // added, 2, and the blank at index 1 belongs to neither new span.
    std::vector<LineSpan> spans{{99, 1}};
    EXPECT_EQ(FontManager::splitLines(font, u"a b", width(u"a") + 1, spans), 2U);
    EXPECT_EQ(spans, (std::vector<LineSpan>{{99, 1}, {0, 1}, {2, 1}}));
}

}  // namespace
