// The bitmap font: table look-up, pen arithmetic, centring and its checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Zenthar.h"
#include "framework/fontsystem.h"
#include "framework/framework.h"
#include "host/Graphics.h"
#include "pack_fixtures.h"

namespace {

// The game's table: codes 33 to 126, backtick for the double quote, blank
// for the ampersand.
String GameTable() {
    // Draws text through the bitmap font and checks which atlas frames land where. A character's
    // position in the table gives its frame. Characters missing from the table, or whose frames
    // lie past the atlas, draw nothing but still move the pen, which steps by the font width times
    // the scale. The fixture sets a 640 x 480 design at pixel scale 1, a 92-frame atlas, an
    // advance of 12 and lower case on, then clears the recorder so each test sees only its own
    // calls. Separate tests cover the defaults, the position checks of p_SetChar and loading an
    // atlas from a pack.
    std::u16string table;
    for (int code = 33; code <= 126; ++code) table += static_cast<char16_t>(code);
    // Index i holds code 33 + i, so index 1 replaces the double quote and index 5 the ampersand.
    table[1] = u'`';
    table[5] = u' ';
    return String(table);
}

struct Glyph {
    int frame;
    float x, y;
    bool operator==(const Glyph&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Glyph& g) {
    return out << "{frame " << g.frame << " at " << g.x << "," << g.y << "}";
}

class Font : public testing::Test {
protected:
    void SetUp() override {
        bbInit();
        display().DesignScaleX = 640.0f;
        display().DesignScaleY = 480.0f;
        display().PixelScaleX = 1.0f;
        display().PixelScaleY = 1.0f;
        // Set up as the game does, with a blank 92-frame atlas of 14 x 15 cells.
        font.FontImage = CreateImage(14, 15, 92);
        font.p_SetFont(GameTable(), false);
        // p_SetChar leaves the table as it was, as the FontSetChar test shows, so this call only
        // checks its position.
        font.p_SetChar(2, 34);
        // Width 12 is the pen advance at scale 1; height 15 is the figure vertical centring
        // halves.
        font.p_ChangeFontSize(12, 15);
        font.LowerCase = true;
        host::Recorder().calls.clear();
    }

    static c_DisplayClass& display() { return *bb_framework_Framework->Display; }

    std::vector<Glyph> Drawn() const {
        std::vector<Glyph> glyphs;
        for (const host::DrawCall& call : host::Recorder().calls) {
            // Every recorded call must use the font atlas; a call on any other image fails the
            // test.
            EXPECT_EQ(call.image, font.FontImage.get());
            glyphs.push_back({call.frame, call.x, call.y});
        }
        return glyphs;
    }

    c_KorvelFontClass font;
    host::RenderPass pass;  // every test here draws text
};

TEST_F(Font, BlanksDrawNothingButAdvanceThePen) {
    font.p_DrawText(10, 20, "A bA", false, false, 1.0f, 1.0f);
    // A sits at table index 32 and draws frame 33, one more than its index. The space is not in
    // the table, so it only moves the pen by 12. With LowerCase on, b (code 98) draws frame 66 at
    // 34.
    EXPECT_EQ(Drawn(), (std::vector<Glyph>{{33, 10, 20}, {66, 34, 20}, {33, 46, 20}}));
    const host::DrawCall& first = host::Recorder().calls.at(0);
    EXPECT_EQ(first.rotation, 0.0f);
    EXPECT_EQ(first.scaleX, 1.0f);
    EXPECT_EQ(first.scaleY, 1.0f);
}

TEST_F(Font, WithoutLowerCaseLettersUseTheCapitalsGlyphs) {
    font.LowerCase = false;
    font.p_DrawText(0, 0, "ab", false, false, 1.0f, 1.0f);
    // Without LowerCase, a and b draw the frames of A and B, 33 and 34.
    EXPECT_EQ(Drawn(), (std::vector<Glyph>{{33, 0, 0}, {34, 12, 0}}));
}

TEST_F(Font, QuoteAndAmpersandAreGapsAndTheBacktickShowsFrame2) {
    font.p_DrawText(0, 0, "\"&`#", false, false, 1.0f, 1.0f);
    // The quote and ampersand are not in the table and leave gaps at 0 and 12; the backtick at
    // index 1 draws frame 2 at 24, and # draws frame 3 at 36.
    EXPECT_EQ(Drawn(), (std::vector<Glyph>{{2, 24, 0}, {3, 36, 0}}));
}

TEST_F(Font, TableEntriesBeyondTheAtlasDrawNothingAndAdvance) {
    font.p_DrawText(0, 0, "|}~{", false, false, 1.0f, 1.0f);
    // The bar, the braces and the tilde sit at indices 90 to 93, frames 91 to 94; only the left
    // brace's frame 91 fits the 92-frame atlas, drawn after three advances at 36.
    EXPECT_EQ(Drawn(), (std::vector<Glyph>{{91, 36, 0}}));
}

TEST_F(Font, CentringUsesTheAdvanceAndTruncates) {
    font.p_DrawText(320, 100, "ABCDEFGHIJ", true, true, 1.0f, 1.0f);
    ASSERT_EQ(Drawn().size(), 10u);
    EXPECT_EQ(Drawn().front(), (Glyph{33, 260, 92}));  // 320 - 10 x 12 / 2; 100 - 7.5 truncated
    // The tenth glyph, J, draws frame 42 nine advances on: 260 + 108.
    EXPECT_EQ(Drawn().back(), (Glyph{42, 368, 92}));
}

TEST_F(Font, TheIntegerPenTruncatesAFractionalAdvanceEveryStep) {
    display().PixelScaleX = 1.6f;  // an advance of 19.2 pixels
    font.p_DrawText(0, 0, "AAAA", false, false, 1.0f, 1.0f);
    // Each step adds 12 x 1.6 = 19.2 and the pen keeps only the integer part, giving 0, 19, 38 and
    // 57.
    EXPECT_EQ(Drawn(), (std::vector<Glyph>{{33, 0, 0}, {33, 19, 0}, {33, 38, 0}, {33, 57, 0}}));
    EXPECT_FLOAT_EQ(host::Recorder().calls.at(0).scaleX, 1.6f);
}

TEST_F(Font, ScaleStretchesGlyphsAndAdvanceButFontSizeOnlyTheAdvance) {
    font.p_DrawText(0, 0, "AA", false, false, 2.0f, 3.0f);
    font.p_ChangeFontSize(20, 15);
    font.p_DrawText(0, 50, "AA", false, false, 1.0f, 1.0f);
    // Scale 2 doubles the advance to 24; width 20 puts the second pair 20 apart while the glyph
    // scale stays 1.
    EXPECT_EQ(Drawn(), (std::vector<Glyph>{{33, 0, 0}, {33, 24, 0}, {33, 0, 50}, {33, 20, 50}}));
    EXPECT_EQ(host::Recorder().calls.at(0).scaleX, 2.0f);
    EXPECT_EQ(host::Recorder().calls.at(0).scaleY, 3.0f);
    EXPECT_EQ(host::Recorder().calls.at(2).scaleX, 1.0f);
}

TEST_F(Font, EmptyTextDrawsNothingEvenCentred) {
    font.p_DrawText(5, 5, "", true, true, 1.0f, 1.0f);
    EXPECT_TRUE(host::Recorder().calls.empty());
}

TEST(FontDefaults, CreatedFontHasTheDefaultTableAndNoSize) {
    bbInit();
    auto font = c_KorvelFontClass::m_CreateFont();
    // The default table holds the 64 codes 32 to 95. The quote at index 2 becomes a backtick and
    // the ampersand at index 6 a blank.
    ASSERT_EQ(font->FontString.Length(), 64);
    std::u16string want;
    for (int code = 32; code <= 95; ++code) want += static_cast<char16_t>(code);
    want[2] = u'`';
    want[6] = u' ';
    EXPECT_EQ(font->FontString, String(want));
    EXPECT_FALSE(font->FontImage);
    EXPECT_EQ(font->FontWidth, 0);
    EXPECT_EQ(font->FontHeight, 0);
    EXPECT_FALSE(font->LowerCase);
    // Drawing without an atlas ends the process with code 255 and this message.
    EXPECT_EXIT(font->p_DrawText(0, 0, "A", false, false, 1.0f, 1.0f), testing::ExitedWithCode(255),
                "Brasco Runtime Error : No font loaded please use KorvelLoadFont first");
}

TEST(FontSetChar, ChecksThePositionButNeverChangesTheTable) {
    c_KorvelFontClass font;
    font.p_SetFont(GameTable(), false);
    font.p_SetChar(2, 34);
    font.p_SetChar(0, 65);
    EXPECT_EQ(font.FontString, GameTable());
    EXPECT_EQ(font.FontString[2], '#');
    // Position 95 lies past the 94-entry table and gets the font's own message; 94 and -1 fail the
    // array bounds check instead.
    EXPECT_EXIT(font.p_SetChar(95, 65), testing::ExitedWithCode(255),
                "Brasco Runtime Error : FontString char our of array");
    EXPECT_EXIT(font.p_SetChar(94, 65), testing::ExitedWithCode(255), "Brasco Runtime Error : Array index out of range");
    EXPECT_EXIT(font.p_SetChar(-1, 65), testing::ExitedWithCode(255), "Brasco Runtime Error : Array index out of range");
}

TEST(FontLoad, TheAtlasComesFromThePackAsATopLeftStrip) {
    bbInit();
    packtest::ScratchDataDir dir;
    packwriter::Pack pack;
    // An 18 x 5 image holds three 6 x 5 cells side by side.
    pack.items.push_back(packtest::Solid("glyphs.png", 6 * 3, 5, 0x7FFFFFFF));
    dir.WritePack("f.vrx", pack);
    c_KorvelFontClass font;
    testing::internal::CaptureStdout();
    font.p_LoadFont("glyphs.png", 6, 5, 3, "f.vrx", packwriter::kDefaultKey);
    const std::string console = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(font.FontImage);
    EXPECT_EQ(font.FontImage->Frames(), 3);
    EXPECT_EQ(font.FontImage->Width(), 6);
    EXPECT_EQ(font.FontImage->Height(), 5);
    // A HandleX of 0 puts the handle at the left edge of each frame.
    EXPECT_EQ(font.FontImage->HandleX(), 0.0f);
    EXPECT_EQ(font.FontWidth, 6);
    EXPECT_EQ(font.FontHeight, 5);
    // Loading succeeds without printing any LOADFONT ERROR line.
    EXPECT_EQ(console.find("LOADFONT ERROR"), std::string::npos);
}

}  // namespace
