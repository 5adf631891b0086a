/*
 * Tests font lookup, measuring and drawing with the DejaVu files of a Linux system, which must be
 * installed under the path below. Most checks tell faces and styles apart by the width of a
 * measured text, since different outlines have different advances. GoogleTest builds a new fixture
 * for each test, so a file registered in one test does not affect another.
 */
#include "platform/FontLibrary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using zvt::Rect;
using zvt::platform::FontDescription;
using zvt::platform::FontLibrary;
using zvt::platform::FontSlant;
using zvt::platform::FontUnderline;
using zvt::platform::FontWeight;
using zvt::platform::Surface;
using zvt::platform::TrueTypeFont;

const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/";

struct FontLibraryTest : testing::Test {
    FontLibraryTest() : library(FontLibrary::create())
    {
        // Sans has to be registered first: the test of unknown names expects the fallback to be
        // this face. EXPECT is used because the ASSERT macros cannot return from a constructor.
        EXPECT_TRUE(library->registerFile(kDejaVu + "DejaVuSans.ttf"));
        EXPECT_TRUE(library->registerFile(kDejaVu + "DejaVuSerif.ttf"));
    }

    std::unique_ptr<TrueTypeFont> font(const std::string& face, std::int32_t height, FontWeight weight = FontWeight::Regular,
                                       FontUnderline underline = FontUnderline::None)
    {
        return library->createFont({height, weight, FontSlant::Upright, underline, face});
    }

    std::unique_ptr<FontLibrary> library;
};

// The height asked for is that of the whole text cell as measure reports it, with one pixel
// allowed for rounding.
TEST_F(FontLibraryTest, MakesTheCellTheAskedHeight)
{
    for (const std::int32_t height : {10, 12, 16, 24, 40}) {
        const std::unique_ptr<TrueTypeFont> sans = font("DejaVu Sans", height);
        ASSERT_TRUE(sans);
        EXPECT_NEAR(sans->measure(u"X").height, height, 1) << height;
    }
}

TEST_F(FontLibraryTest, PicksTheFaceByItsFullName)
{
    const std::unique_ptr<TrueTypeFont> serif = font("DejaVu Serif", 20);
    const std::unique_ptr<TrueTypeFont> sans = font("DejaVu Sans", 20);
    const std::unique_ptr<TrueTypeFont> unknown = font("No Such Face", 20);
    ASSERT_TRUE(serif && sans && unknown);
    // Without a difference between the two faces, the comparison for the unknown name would prove
    // nothing.
    EXPECT_NE(serif->measure(u"Casino").width, sans->measure(u"Casino").width);
    // An unknown name falls back to the first registered face.
    EXPECT_EQ(unknown->measure(u"Casino").width, sans->measure(u"Casino").width);
}

TEST_F(FontLibraryTest, MeasuresTheSumOfTheAdvances)
{
    const std::unique_ptr<TrueTypeFont> sans = font("DejaVu Sans", 16);
    // Widths simply add up, so a caller may measure a text in parts; kerning between the two
    // letters would break this.
    EXPECT_EQ(sans->measure(u"ab").width, sans->measure(u"a").width + sans->measure(u"b").width);
    EXPECT_EQ(sans->measure(u"").width, 0);
    EXPECT_GT(sans->measure(u"\U0001F600").width, 0);  // a surrogate pair is one glyph
}

// Order matters here: the synthesised width has to be taken before the bold file is registered,
// because the same request afterwards uses the file.
TEST_F(FontLibraryTest, SynthesisesBoldUnlessAFileOfThatStyleIsRegistered)
{
    const std::int32_t regular = font("DejaVu Sans", 20)->measure(u"Bold text").width;
    const std::int32_t synthesised = font("DejaVu Sans", 20, FontWeight::Bold)->measure(u"Bold text").width;
    EXPECT_GT(synthesised, regular);

    ASSERT_TRUE(library->registerFile(kDejaVu + "DejaVuSans-Bold.ttf"));
    // A second library holding just the bold file supplies the reference width. It is asked for
    // Regular weight, so that no emboldening is requested on top of the bold outlines.
    const std::unique_ptr<FontLibrary> boldOnly = FontLibrary::create();
    ASSERT_TRUE(boldOnly->registerFile(kDejaVu + "DejaVuSans-Bold.ttf"));
    const std::unique_ptr<TrueTypeFont> fromFile =
        boldOnly->createFont({20, FontWeight::Regular, FontSlant::Upright, FontUnderline::None, "DejaVu Sans Bold"});
    const std::int32_t boldFile = fromFile->measure(u"Bold text").width;
    // The two widths must differ, or the last check could not tell the file from the synthesised
    // style.
    EXPECT_NE(boldFile, synthesised);
    EXPECT_EQ(font("DejaVu Sans", 20, FontWeight::Bold)->measure(u"Bold text").width, boldFile);
}

// The text and its underline are wider than the clip, so both have to be cut at its right edge.
TEST_F(FontLibraryTest, DrawsOnlyInsideTheClipAndKeepsAlpha)
{
    const std::unique_ptr<TrueTypeFont> sans = font("DejaVu Sans", 20, FontWeight::Regular, FontUnderline::Underlined);
    Surface target(100, 40);
    // Half-transparent black: colour shows where something was drawn, and the alpha of 0x80 has to
    // survive even though the text colour has a zero top byte.
    target.fill(target.bounds(), 0x80000000);
    const Rect clip{0, 0, 30, 40};
    sans->draw(target, {2, 2}, u"WWWWWW", 0xFFFFFF, clip);
    int inside = 0;
    for (std::int32_t y = 0; y < 40; ++y) {
        for (std::int32_t x = 0; x < 100; ++x) {
            const std::uint32_t pixel = target.pixel(x, y);
            EXPECT_EQ(pixel >> 24, 0x80U);
            // The right edge is exclusive, so column 29 may be painted and column 30 must be
            // untouched.
            if (x >= clip.right) {
                EXPECT_EQ(pixel, 0x80000000U) << x << "," << y;
            } else if ((pixel & 0xFFFFFF) != 0) {
                ++inside;
            }
        }
    }
    // Guards against a draw that does nothing, which would pass all the checks above.
    EXPECT_GT(inside, 50);
}

// Uses its own empty library instead of the fixture. The stock font has to be available even when
// no face was registered.
TEST(FontLibrary, GivesNothingWithoutFaces)
{
    const std::unique_ptr<FontLibrary> library = FontLibrary::create();
    EXPECT_FALSE(library->createFont({12, FontWeight::Regular, FontSlant::Upright, FontUnderline::None, ""}));
    EXPECT_FALSE(library->registerFile("/no/such/font.ttf"));
    EXPECT_TRUE(library->createStockFont());
}

}  // namespace
