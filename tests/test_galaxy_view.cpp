// The galaxy view: scrolling across sector edges, the drawing of grid, labels,
// links, stars and names, picking a system with the mouse, and the keys of
// the galaxy mode in the application's update.
#include <gtest/gtest.h>


#include "Zenthar_Graphics.h"
#include "galaxy_fixture.h"
#include "host/App.h"
#include "host/Graphics.h"
#include "pack_fixtures.h"

namespace {

using namespace galaxytest;
using host::DrawCall;

// The font's table: the codes 33 to 126, frame i + 1 for position i.
String FontTable() {
    std::string table;
    // The loop stops before 127, so the table holds the 94 codes 33 to 126 and a glyph of frame f
    // reads back as table[f - 1].
    for (char c = 33; c < 127; ++c) table += c;
    return String(table);
}

// A text as the font drew it: where its first glyph stands and the letters.
struct DrawnText {
    // The screen place of the first glyph of the run; later glyphs are not kept.
    float x = 0.0f;
    float y = 0.0f;
    std::string text;
    // The whole draw call of the first glyph, kept so tests can check the colour and alpha the
    // text was drawn with.
    DrawCall first;
};

class GalaxyView : public GalaxyTest {
protected:
    void SetUp() override {
        GalaxyTest::SetUp();
        // A fresh device drops any window size a previous test set, such as the 1280 by 720 one
        // below.
        host::Headless() = host::HeadlessDevice();
        // Start-up prints to the console; the capture is read and thrown away so it does not
        // clutter the test output.
        testing::internal::CaptureStdout();
        bb_framework_Framework->p_Startup(640.0f, 480.0f);
        testing::internal::GetCapturedStdout();
        // The render needs a backdrop; without one it exits, as AMissingBackdropIsFatal shows.
        bb_Zenthar_Graphics_Background = CreateImage(8, 8);
        // Each star type gets its own image, so a star's draw call tells which Sun slot it used.
        for (int i = 0; i < bb_Zenthar_Graphics_Sun.Length(); ++i) bb_Zenthar_Graphics_Sun[i] = CreateImage(4, 4);
        // The function-key bar drawn with the view.
        bb_Zenthar_Graphics_FKeyHolder = CreateImage(8, 8);
        bb_Zenthar_Graphics_FKeyHolderKeys = CreateImage(8, 8);
        auto font = c_KorvelFontClass::m_CreateFont();
        // Every glyph is drawn from this one image, which is how Texts tells glyphs from other
        // images.
        font->FontImage = CreateImage(1, 1, 96);
        font->p_SetFont(FontTable(), true);
        // The sizes set here give the 12-pixel advance Texts relies on and the height of 15 that
        // the name placement halves to 7.5.
        font->p_ChangeFontSize(12, 15);
        bb_Zenthar_Graphics_GameFont = font;
        // Setup draws nothing the tests should count, so the draw state and the record start
        // empty.
        host::ResetDrawState();
        host::Recorder().calls.clear();
    }
    void TearDown() override {
        host::Headless() = host::HeadlessDevice();
        host::ResetDrawState();
        host::Recorder().calls.clear();
    }

    // Keeps record order, so the first four lines are the grid in every render of this fixture.
    static std::vector<DrawCall> Calls(DrawCall::Kind kind) {
        std::vector<DrawCall> out;
        for (const DrawCall& c : host::Recorder().calls)
            if (c.kind == kind) out.push_back(c);
        return out;
    }
    // Matches by pointer, so two images loaded from the same item still count apart.
    static std::vector<DrawCall> ImagesOf(const ImagePtr& image) {
        std::vector<DrawCall> out;
        for (const DrawCall& c : host::Recorder().calls)
            if (c.kind == DrawCall::kImage && c.image == image.get()) out.push_back(c);
        return out;
    }
    // Runs of glyphs on one baseline, each 12 pixels after the last.
    static std::vector<DrawnText> Texts() {
        const String table = FontTable();
        const Image* fontImage = bb_Zenthar_Graphics_GameFont->FontImage.get();
        std::vector<DrawnText> out;
        float nextX = 0.0f;
        bool open = false;
        for (const DrawCall& c : host::Recorder().calls) {
            // Any other call, even another image, ends the current run.
            if (c.kind != DrawCall::kImage || c.image != fontImage) {
                open = false;
                continue;
            }
            // A new text starts when no run is open, the baseline changes or the glyph is not 12
            // pixels after the last; for example glyphs at x 243, 255, 267 and 279 on y 190 make
            // one text.
            if (!open || c.y != out.back().y || c.x != nextX) out.push_back({c.x, c.y, "", c});
            out.back().text += static_cast<char>(table[c.frame - 1]);
            nextX = c.x + 12.0f;
            open = true;
        }
        return out;
    }

    // A system of sector (gx, gy) at (sx, sy) inside it.
    static std::shared_ptr<c_StarSystemClass> AddSystem(const char* name, int gx, int gy, int sx, int sy,
                                                        int primary = 0) {
        // Appends straight to the system list without generating a sector, so the list holds only
        // what the test added.
        auto s = c_StarSystemClass::m_new();
        s->Name = name;
        s->GalaxyX = gx;
        s->GalaxyY = gy;
        s->SectorX = sx;
        s->SectorY = sy;
        s->Primary = primary;
        Galaxy().SystemList->AddLast(s);
        return s;
    }

    // Clears the record first, so calls hold exactly one frame; the pass object stays alive for
    // the whole p_Render call.
    static void Render() {
        host::Recorder().calls.clear();
        host::RenderPass pass;
        Galaxy().p_Render(1);
    }
};

// Offsets stay within 0 to 479 of a 480-unit sector; for example 477 + 5 = 482 moves one sector
// right with offset 2, and 3 - 5 = -2 moves one left with offset 478.
TEST_F(GalaxyView, MovingAndWrapping) {
    struct Case {
        const char* name;
        int offX, offY, dx, dy;
        int viewX, viewY, newOffX, newOffY;
        bool regenerated;
    };
    const Case cases[] = {
        {"inside the sector", 79, 34, 5, -5, 0, 0, 84, 29, false},
        {"to the last unit of the sector", 474, 34, 5, 0, 0, 0, 479, 34, false},
        {"right over the edge", 477, 34, 5, 0, 1, 0, 2, 34, true},
        {"left over the edge", 3, 34, -5, 0, -1, 0, 478, 34, true},
        {"up over the edge", 79, 0, 0, -50, 0, -1, 79, 430, true},
        {"down over the edge", 79, 477, 0, 5, 0, 1, 79, 2, true},
        {"both axes in one move", 477, 477, 5, 5, 1, 1, 2, 2, true},
        {"80 left from the start", 79, 34, -80, 0, -1, 0, 479, 34, true},
        {"79 left from the start", 79, 34, -79, 0, 0, 0, 0, 34, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from reset globals, so the view sector begins at (0, 0).
        bbInit();
        bb_Zenthar_Variables_GalaxyViewOffsetX = c.offX;
        bb_Zenthar_Variables_GalaxyViewOffsetY = c.offY;
        auto marker = AddSystem("Marker", 0, 0, 0, 0);
        Galaxy().p_MoveGalaxy(c.dx, c.dy);
        EXPECT_EQ(bb_Zenthar_Variables_GalaxyViewX, c.viewX);
        EXPECT_EQ(bb_Zenthar_Variables_GalaxyViewY, c.viewY);
        EXPECT_EQ(bb_Zenthar_Variables_GalaxyViewOffsetX, c.newOffX);
        EXPECT_EQ(bb_Zenthar_Variables_GalaxyViewOffsetY, c.newOffY);
        // The list is read before it is rebuilt, so the comparison shows the move produced exactly
        // the nine generated sectors.
        const auto after = Describe(Systems());
        if (c.regenerated) {
            // The nine sectors round the new view sector, nothing else.
            Galaxy().SystemList->Clear();
            for (int y = c.viewY - 1; y <= c.viewY + 1; ++y)
                for (int x = c.viewX - 1; x <= c.viewX + 1; ++x) Galaxy().p_GenerateSector(x, y);
            EXPECT_EQ(after, Describe(Systems()));
        } else {
            ASSERT_EQ(Systems().size(), 1u);
            EXPECT_EQ(Systems()[0], marker);
        }
    }
}

TEST_F(GalaxyView, GridAndSectorLabels) {
    Render();
    const auto lines = Calls(DrawCall::kLine);
    ASSERT_GE(lines.size(), 4u);
    struct Line {
        float x1, y1, x2, y2;
    };
    const Line grid[] = {{241, -100, 241, 680}, {721, -100, 721, 680}, {-100, 206, 740, 206}, {-100, 686, 740, 686}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Lines run from -100 to 740 across and -100 to 680 down, past the edges of the 640 by 480
        // screen.
        EXPECT_EQ(lines[i].x, grid[i].x1);
        EXPECT_EQ(lines[i].y, grid[i].y1);
        EXPECT_EQ(lines[i].x2, grid[i].x2);
        EXPECT_EQ(lines[i].y2, grid[i].y2);
        EXPECT_EQ(lines[i].red, 0.0f);
        EXPECT_EQ(lines[i].green, 255.0f);
        EXPECT_EQ(lines[i].blue, 0.0f);
        EXPECT_EQ(lines[i].alpha, 0.25f);
    }
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 4u);
    const struct {
        const char* text;
        float x, y;
    } labels[] = {{"0:-1", 243, 190}, {"1:-1", 723, 190}, {"0:0", 243, 670}, {"1:0", 723, 670}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(labels[i].text);
        EXPECT_EQ(texts[i].text, labels[i].text);
        EXPECT_EQ(texts[i].x, labels[i].x);
        EXPECT_EQ(texts[i].y, labels[i].y);
        EXPECT_EQ(texts[i].first.green, 255.0f);
        EXPECT_EQ(texts[i].first.red, 0.0f);
        EXPECT_EQ(texts[i].first.alpha, 0.25f);
    }

    // Elsewhere the labels follow the view sector.
    bb_Zenthar_Variables_GalaxyViewX = -3;
    bb_Zenthar_Variables_GalaxyViewY = 7;
    Render();
    std::vector<std::string> names;
    for (const DrawnText& t : Texts()) names.push_back(t.text);
    EXPECT_EQ(names, (std::vector<std::string>{"-3:6", "-2:6", "-3:7", "-2:7"}));
}

TEST_F(GalaxyView, LinksThenStarsAndNames) {
    // Jump links are offsets from their owner's place: Hub draws at (320, 240), so 100,-50 ends at
    // (420, 190); East at sector 1, offset (10, 20) draws at 480 + 10 - 79 + 320 = 731 and 20 - 34
    // + 240 = 226.
    ParseMap(
        "<SYSTEM>\nNAME=Hub\nX=0\nY=0\nOFFSETX=79\nOFFSETY=34\nPRIMARY=RED\nJUMPLINK=100,-50\nJUMPLINK=-480,0\n"
        "</SYSTEM>\n<SYSTEM>\nNAME=East\nX=1\nY=0\nOFFSETX=10\nOFFSETY=20\nPRIMARY=BLACK HOLE\nJUMPLINK=5,6\n"
        "</SYSTEM>\n");
    Galaxy().p_GenerateBlock(0, 0);
    const auto systems = Systems();
    Render();

    const auto& calls = host::Recorder().calls;
    // The backdrop first, unrotated at scale 1, at the design centre.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].image, bb_Zenthar_Graphics_Background.get());
    EXPECT_EQ(calls[0].x, 320.0f);
    EXPECT_EQ(calls[0].y, 240.0f);
    EXPECT_EQ(calls[0].scaleX, 1.0f);
    EXPECT_EQ(calls[0].rotation, 0.0f);

    // Links: after the grid, grey, from each owner's own place.
    const auto lines = Calls(DrawCall::kLine);
    // The four grid lines come first, then the three links in list order.
    ASSERT_EQ(lines.size(), 4u + 3u);
    const float links[3][4] = {{320, 240, 420, 190}, {320, 240, -160, 240}, {731, 226, 736, 232}};
    for (int i = 0; i < 3; ++i) {
        const DrawCall& l = lines[4 + i];
        SCOPED_TRACE(i);
        EXPECT_EQ((std::vector<float>{l.x, l.y, l.x2, l.y2}),
                  (std::vector<float>{links[i][0], links[i][1], links[i][2], links[i][3]}));
        EXPECT_EQ(l.red, 128.0f);
        EXPECT_EQ(l.alpha, 1.0f);
    }
    // Every link comes before the first star.
    size_t lastLine = 0, firstStar = calls.size();
    // A call is a star when its image is any of the Sun slots.
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].kind == DrawCall::kLine) lastLine = i;
        for (int k = 0; k < bb_Zenthar_Graphics_Sun.Length(); ++k)
            if (calls[i].image == bb_Zenthar_Graphics_Sun[k].get()) firstStar = std::min(firstStar, i);
    }
    EXPECT_LT(lastLine, firstStar);

    // One star per listed system, in list order, its image by star type, at
    // a fifth of its size, with its name beside it.
    std::vector<DrawCall> stars;
    // Collects every non-font image from the first star on; their number must equal the number of
    // systems.
    for (size_t i = firstStar; i < calls.size(); ++i)
        if (calls[i].kind == DrawCall::kImage && calls[i].image != bb_Zenthar_Graphics_GameFont->FontImage.get())
            stars.push_back(calls[i]);
    ASSERT_EQ(stars.size(), systems.size());
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 4u + systems.size());
    for (size_t i = 0; i < systems.size(); ++i) {
        const c_StarSystemClass& s = *systems[i];
        SCOPED_TRACE(s.Name.ToUtf8());
        // The screen place is the galaxy place, sector times 480 plus offset, less the view
        // offset, plus the screen centre.
        const float x = static_cast<float>(s.GalaxyX * 480 + s.SectorX - 79 + 320);
        const float y = static_cast<float>(s.GalaxyY * 480 + s.SectorY - 34 + 240);
        EXPECT_EQ(stars[i].image, bb_Zenthar_Graphics_Sun[s.Primary].get());
        EXPECT_EQ(stars[i].x, x);
        EXPECT_EQ(stars[i].y, y);
        EXPECT_FLOAT_EQ(stars[i].scaleX, 0.2f);
        EXPECT_FLOAT_EQ(stars[i].scaleY, 0.2f);
        EXPECT_EQ(stars[i].red, 255.0f);
        EXPECT_EQ(stars[i].green, 255.0f);
        // Centred on y: half the 15-unit font height above the star.
        EXPECT_EQ(texts[4 + i].text, s.Name.ToUtf8());
        EXPECT_EQ(texts[4 + i].x, x + 10.0f);
        // The name's y is y minus half the height of 15, passed through FloatToInt; for Hub at y
        // 240 that is FloatToInt(232.5).
        EXPECT_EQ(texts[4 + i].y, static_cast<float>(FloatToInt(y - 7.5f)));
    }
    size_t east = 0;
    while (east < systems.size() && systems[east]->Name != "East") ++east;
    ASSERT_LT(east, systems.size());
    EXPECT_EQ(stars[east].image, bb_Zenthar_Graphics_Sun[StarBlackHole].get());

    // The draw state is left white, opaque and unrotated.
    const host::DrawState& state = host::CurrentDrawState();
    EXPECT_EQ(state.red, 255.0f);
    EXPECT_EQ(state.blue, 255.0f);
    EXPECT_EQ(state.alpha, 1.0f);
    EXPECT_EQ(bb_framework_Framework->DrawRotation, 0.0f);
}

TEST_F(GalaxyView, TheBackdropStaysCentredInALargerWindow) {
    // The window is 1280 by 720 against a 640 by 480 design, so the backdrop scales 2 across and
    // 1.5 down.
    host::Headless().SetWindow(1280, 720, false);
    // Rotation is set both before and after the resolution change, and the backdrop is still drawn
    // unrotated.
    bb_framework_Framework->p_ChangeRotation(30.0f);
    testing::internal::CaptureStdout();
    bb_framework_Framework->p_ChangeResolution(1280.0f, 720.0f);
    testing::internal::GetCapturedStdout();
    bb_framework_Framework->p_ChangeRotation(30.0f);
    Render();
    const auto backdrop = ImagesOf(bb_Zenthar_Graphics_Background);
    ASSERT_EQ(backdrop.size(), 1u);
    EXPECT_EQ(backdrop[0].x, 640.0f);
    EXPECT_EQ(backdrop[0].y, 360.0f);
    EXPECT_EQ(backdrop[0].scaleX, 2.0f);
    EXPECT_EQ(backdrop[0].scaleY, 1.5f);
    EXPECT_EQ(backdrop[0].rotation, 0.0f);
}

TEST_F(GalaxyView, WormholesKeepTurning) {
    // Two renders take the angle from 10 to 14, so each render adds 2.
    bb_Zenthar_Graphics_WormholeAngle = 10.0f;
    Render();
    Render();
    EXPECT_EQ(bb_Zenthar_Graphics_WormholeAngle, 14.0f);
}

TEST_F(GalaxyView, ClickingASystem) {
    // With the view at (79, 34) of sector (0, 0) these stand at x 320 and 326
    // of y 240, and at x 320 of y 260.
    AddSystem("Near", 0, 0, 79, 34);
    AddSystem("Close", 0, 0, 85, 34);
    AddSystem("Below", 0, 0, 79, 54);
    struct Case {
        const char* name;
        int clickX, clickY, before, after;
    };
    // A system is hit only when the click is less than 10 away on both axes; a later system in the
    // list replaces an earlier hit, and a miss leaves the selection as it was, shown by the 5 that
    // stays 5.
    const Case cases[] = {
        {"within 10 of two: the later wins", 323, 240, -1, 1},
        {"only the first", 315, 242, -1, 0},
        {"exactly 10 away on x selects nothing", 310, 240, 5, 5},
        {"exactly 10 away on y selects nothing", 320, 250, 5, 5},
        {"within on x, outside on y", 322, 275, 5, 5},
        {"the third", 319, 259, -1, 2},
        {"button up", -1, -1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bb_Zenthar_Galaxy_MouseSystem = c.before;
        bb_Zenthar_Variables_MouseClickX = c.clickX;
        bb_Zenthar_Variables_MouseClickY = c.clickY;
        Render();
        EXPECT_EQ(bb_Zenthar_Galaxy_MouseSystem, c.after);
    }
}

TEST_F(GalaxyView, AMissingBackdropIsFatal) {
    bb_Zenthar_Graphics_Background.reset();
    // The exit happens in a child process; the message is matched as a regular expression, hence
    // the escaped brackets.
    EXPECT_EXIT(Galaxy().p_Render(1), testing::ExitedWithCode(255),
                "Brasco Runtime Error : FRAMEWORK>>PasteImage :No image loaded \\[Background\\]");
}

// The galaxy mode of the application's update.
class GalaxyMode : public GalaxyView {
protected:
    // Builds a fresh application after the host reset and puts it in galaxy mode, so every update
    // runs the galaxy keys.
    void SetUp() override {
        GalaxyView::SetUp();
        host::ResetApp();
        app_ = c_MainClass::m_new();
        bb_Zenthar_Variables_GameMode = ModeGalaxyView;
    }
    void TearDown() override {
        // The application is dropped before the host reset, the reverse of SetUp.
        app_.reset();
        host::ResetApp();
        GalaxyView::TearDown();
    }
    std::shared_ptr<c_MainClass> app_;
};

TEST_F(GalaxyMode, ArrowKeysScrollAndF1ReturnsToFlight) {
    struct Case {
        const char* name;
        std::vector<int> keys;
        int dx, dy;
    };
    // One update scrolls 5 per arrow, 50 with shift; opposite arrows cancel and shift alone does
    // nothing.
    const Case cases[] = {
        {"left and up", {KEY_LEFT, KEY_UP}, -5, -5},
        {"right and down", {KEY_RIGHT, KEY_DOWN}, 5, 5},
        {"left and up with shift", {KEY_SHIFT, KEY_LEFT, KEY_UP}, -50, -50},
        {"left and right cancel", {KEY_LEFT, KEY_RIGHT}, 0, 0},
        {"shift alone", {KEY_SHIFT}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bb_Zenthar_Variables_GalaxyViewOffsetX = 200;
        bb_Zenthar_Variables_GalaxyViewOffsetY = 200;
        // Keys from the previous case are cleared before the new ones are pressed.
        host::ResetInput();
        for (int key : c.keys) host::SetKey(key, true);
        app_->p_OnUpdate();
        // Two updates double the step, so the expected offset is 200 plus twice the move.
        app_->p_OnUpdate();
        EXPECT_EQ(bb_Zenthar_Variables_GalaxyViewOffsetX, 200 + 2 * c.dx);
        EXPECT_EQ(bb_Zenthar_Variables_GalaxyViewOffsetY, 200 + 2 * c.dy);
        EXPECT_EQ(bb_Zenthar_Variables_GameMode, ModeGalaxyView);
    }

    // A scroll over the top-left corner crosses both edges in one update.
    host::ResetInput();
    // 2 - 5 = -3 on both axes, so one update wraps into sector (-1, -1) and regenerates the list
    // round it.
    bb_Zenthar_Variables_GalaxyViewOffsetX = 2;
    bb_Zenthar_Variables_GalaxyViewOffsetY = 2;
    host::SetKey(KEY_LEFT, true);
    host::SetKey(KEY_UP, true);
    app_->p_OnUpdate();
    EXPECT_EQ(bb_Zenthar_Variables_GalaxyViewX, -1);
    EXPECT_EQ(bb_Zenthar_Variables_GalaxyViewY, -1);
    EXPECT_FALSE(Galaxy().SystemList->IsEmpty());

    host::ResetInput();
    // After the corner scroll the x offset is 477; F1 switches to flight, yet the right arrow
    // still scrolls in that update, 477 + 5 = 482, wrapping to 2.
    host::SetKey(KEY_F1, true);
    host::SetKey(KEY_RIGHT, true);
    app_->p_OnUpdate();
    EXPECT_EQ(bb_Zenthar_Variables_GameMode, ModeFlight);
    EXPECT_EQ(bb_Zenthar_Variables_GalaxyViewOffsetX, 482 - 480);
}

TEST_F(GalaxyMode, ARenderDrawsTheMapUnderItsLabel) {
    AddSystem("Near", 0, 0, 79, 34);
    host::Recorder().calls.clear();
    host::RenderFrame(*app_);
    const auto texts = Texts();
    // The four grid labels come first, then the system's name, then the mode label at (10, 10).
    ASSERT_GE(texts.size(), 6u);
    EXPECT_EQ(texts[4].text, "Near");
    EXPECT_EQ(texts[5].text, "Galaxy");
    EXPECT_EQ(texts[5].x, 10.0f);
    EXPECT_EQ(texts[5].y, 10.0f);
}

// The whole start-up on the game's packs reads the map; the view of the
// start sector then shows the start system at the centre.
TEST_F(GalaxyMode, StartUpReadsTheMapAndTheViewOpensOnAradis) {
    // The test is skipped when the game's packs were not built.
    if (!packtest::GamePacksDir::Built()) GTEST_SKIP() << "packs not built";
    const packtest::GamePacksDir packs;
    bbInit();
    testing::internal::CaptureStdout();
    app_->p_OnCreate();
    const auto lines = SplitLines(testing::internal::GetCapturedStdout());
    // A line that is absent maps to lines.size(), after every line that is present.
    const auto at = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    EXPECT_LT(at("    >>Unpacking data"), at("Pre-Loaded:Aradis   Primary is:4"));
    EXPECT_LT(at("Pre-Loaded:Aradis   Primary is:4"), at("Loading system..."));
    EXPECT_FALSE(Galaxy().PreLoadedSystem->IsEmpty());

    // The player's sector and its neighbours are generated, so the start system is in the list
    // when the frame is drawn.
    Galaxy().p_GenerateBlock(bb_Zenthar_Variables_PlayerGalaxyX, bb_Zenthar_Variables_PlayerGalaxyY);
    bb_Zenthar_Variables_GameMode = ModeGalaxyView;
    host::Recorder().calls.clear();
    host::RenderFrame(*app_);
    const auto centre = ImagesOf(bb_Zenthar_Graphics_Sun[StarRedDwarf]);
    bool aradisAtCentre = false;
    // The start system is found as a red dwarf image drawn at the screen centre, (320, 240).
    for (const DrawCall& c : centre) aradisAtCentre |= c.x == 320.0f && c.y == 240.0f;
    EXPECT_TRUE(aradisAtCentre);
}

}  // namespace
