// The flight scene: the world-to-screen mapping, the drawing window around
// the player, how each kind of system object is drawn, the player's ship,
// the pointer, the backdrop and the frame's drawing order.
#include <gtest/gtest.h>

#include <vector>

#include "flight_fixture.h"

namespace {

using namespace flighttest;

class Renderer : public FlightTest {
protected:
    void SetUp() override {
        FlightTest::SetUp();
        bb_Zenthar_Variables_PlayerX = 1000;
        bb_Zenthar_Variables_PlayerY = -2000;
    }

    static int PX() { return bb_Zenthar_Variables_PlayerX; }
    static int PY() { return bb_Zenthar_Variables_PlayerY; }
};

// The window here is twice the 640 by 480 design size, so every design position doubles: (320 +
// 100 × 0.5, 240 + (−40) × 0.5) = (370, 220) becomes (740, 440). The second placing gives (320 −
// 100 × 0.25, 240 + 40 × 0.25) = (295, 250), which becomes (590, 500). The explicit scales 2 and 3
// come out unchanged. The stored scale 1.5 comes out as 3.0.
TEST_F(Renderer, PlacingMapsWorldOffsetsAroundTheDesignCentre) {
    SwitchWindow(1280, 960);
    c_Graphics::m_PlaceScaledObject(bb_Zenthar_Graphics_Planet, 100, -40, 0.5f, 2.0f, 3.0f, 0);
    // These are set only after the first placing, so just the second call can pick them up.
    bb_framework_Framework->p_ChangeScale(1.5f, 1.5f);
    bb_framework_Framework->p_ChangeRotation(30.0f);
    c_Graphics::m_PlaceObject(bb_Zenthar_Graphics_Debris, -100, 40, 0.25f, 4);
    // ImageCalls gives the recorded image draws in the order they were made, so index 0 is the
    // scaled placing.
    const std::vector<host::DrawCall> calls = ImageCalls();
    ASSERT_EQ(calls.size(), 2u);
    // (320 + 100 x 0.5, 240 - 40 x 0.5) design units, twice that in pixels.
    EXPECT_EQ(calls[0].x, 740.0f);
    EXPECT_EQ(calls[0].y, 440.0f);
    EXPECT_EQ(calls[0].scaleX, 2.0f);
    EXPECT_EQ(calls[0].scaleY, 3.0f);
    EXPECT_EQ(calls[0].rotation, 0.0f);
    // The unscaled placing uses the stored scale and rotation.
    EXPECT_EQ(calls[1].x, 590.0f);
    EXPECT_EQ(calls[1].y, 500.0f);
    EXPECT_EQ(calls[1].scaleX, 3.0f);
    EXPECT_EQ(calls[1].rotation, 30.0f);
    EXPECT_EQ(calls[1].frame, 4);
}

// The exit message is matched as a regular expression, so the brackets around the frame number 4
// are escaped.
TEST_F(Renderer, PlacingANullImageIsFatal) {
    EXPECT_EXIT(c_Graphics::m_PlaceScaledObject(nullptr, 0, 0, 1.0f, 1.0f, 1.0f, 0), testing::ExitedWithCode(255),
                "Brasco Runtime Error : FRAMEWORK>>PasteScaledImage :No image loaded");
    EXPECT_EXIT(c_Graphics::m_PlaceObject(nullptr, 0, 0, 1.0f, 4), testing::ExitedWithCode(255),
                "Brasco Runtime Error : FRAMEWORK>>PasteImage :No image loaded \\[4\\]");
}

// Offsets of 24999 are drawn and 25000 are not, on either axis. The diagonal (24999, 24999) is
// also drawn. So the window is an open square and not a circle. Running the same table at zoom 1
// and 0.25 shows that zoom shrinks the picture but not the window.
TEST_F(Renderer, ObjectsAreDrawnOnlyStrictlyInsideTheSquareAroundThePlayer) {
    struct Case {
        int dx, dy;
        bool drawn;
    };
    const Case cases[] = {
        {25000, 0, false}, {-25000, 0, false}, {0, 25000, false},  {0, -25000, false},
        {24999, 0, true},  {-24999, 0, true},  {0, 24999, true},   {0, -24999, true},
        {24999, 24999, true}, {24999, 25000, false},
    };
    for (float zoom : {1.0f, 0.25f}) {
        bb_Zenthar_Variables_ZoomLevel = zoom;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "zoom " << zoom << " dx " << c.dx << " dy " << c.dy);
            // Clearing between cases leaves exactly one sun, so CallsOf sees at most this case's
            // draw.
            bb_Zenthar_System_StarSystemList->Clear();
            // A sun with no colour set is drawn from slot 7, as the star test's empty colour
            // shows.
            AddObject(SystemSun, PX() + c.dx, PY() + c.dy);
            Render();
            const std::vector<host::DrawCall> suns = CallsOf(bb_Zenthar_Graphics_Sun[7]);
            ASSERT_EQ(suns.size(), c.drawn ? 1u : 0u);
            if (!c.drawn) continue;
            // The screen position is 320 + (player − object) × zoom. At zoom 0.25, dx 24999 lands
            // at 320 − 6249.75 = −5929.75, far off screen yet still drawn.
            EXPECT_EQ(suns[0].x, 320.0f - static_cast<float>(c.dx) * zoom);
            EXPECT_EQ(suns[0].y, 240.0f - static_cast<float>(c.dy) * zoom);
        }
    }
}

// The tint matches the atmosphere exactly. "Oxygen", "None" and the empty name miss every entry
// and stay at plain white.
TEST_F(Renderer, PlanetsAreTintedByExactAtmosphereNames) {
    struct Case {
        const char* atmosphere;
        float red, green, blue;
    };
    const Case cases[] = {
        {"NONE", 128, 128, 128},   {"OXYGEN", 128, 128, 255}, {"CYANIDE", 64, 255, 64}, {"MOLTEN", 255, 64, 64},
        {"WATER", 64, 64, 255},    {"GAS", 255, 64, 255},     {"ROCK", 255, 255, 128},  {"Oxygen", 255, 255, 255},
        {"None", 255, 255, 255},   {"", 255, 255, 255},
    };
    // The planets go in table order, so the i-th planet draw must belong to case i. This relies on
    // objects being drawn in list order.
    for (const Case& c : cases) AddObject(SystemPlanet, PX(), PY(), 1.5f)->Atmosphere = c.atmosphere;
    // The sun comes after every planet, so its colour shows whether the last tint was undone.
    AddObject(SystemSun, PX(), PY());
    Render();
    const std::vector<host::DrawCall> planets = CallsOf(bb_Zenthar_Graphics_Planet);
    ASSERT_EQ(planets.size(), std::size(cases));
    for (size_t i = 0; i < planets.size(); ++i) {
        SCOPED_TRACE(cases[i].atmosphere);
        EXPECT_EQ(planets[i].red, cases[i].red);
        EXPECT_EQ(planets[i].green, cases[i].green);
        EXPECT_EQ(planets[i].blue, cases[i].blue);
        EXPECT_EQ(planets[i].scaleX, 1.5f);
        EXPECT_EQ(planets[i].scaleY, 1.5f);
    }
    // White again after the planets.
    const std::vector<host::DrawCall> suns = CallsOf(bb_Zenthar_Graphics_Sun[7]);
    ASSERT_EQ(suns.size(), 1u);
    EXPECT_EQ(suns[0].green, 255.0f);
    EXPECT_EQ(suns[0].blue, 255.0f);
}

// The colour is upper-cased and then compared exactly, so spacing counts. "white dwarf", "Dwarf"
// and "whitedwarf" all pick slot 0. " red" with a leading space, and plain "white", fall through
// to slot 7. Zones use the same table, and a null-type object still draws the slot-7 image.
TEST_F(Renderer, StarsPickTheirImageByUpperCasedColour) {
    struct Case {
        int systemType;
        const char* colour;
        int slot;
    };
    const Case cases[] = {
        {SystemSun, "white dwarf", 0},  {SystemSun, "Dwarf", 0},          {SystemSun, "whitedwarf", 0},
        {SystemSun, "yellow", 1},       {SystemSun, "Blue", 2},           {SystemSun, "GREEN", 3},
        {SystemSun, "red", 4},          {SystemSun, "Bright White", 5},   {SystemSun, "brightwhite", 5},
        {SystemSun, "bright yellow", 6}, {SystemSun, "BRIGHTYELLOW", 6},  {SystemSun, "BLACK HOLE", 7},
        {SystemSun, "", 7},             {SystemSun, "white", 7},          {SystemSun, " red", 7},
        {SystemZone, "red", 4},         {SystemZone, "Nebula", 7},        {SystemNull, "", 7},
    };
    // At zoom 0.5 the offset (10, 20) lands at (320 − 5, 240 − 10) = (315, 230), and size 3
    // becomes scale 1.5.
    bb_Zenthar_Variables_ZoomLevel = 0.5f;
    for (const Case& c : cases) AddObject(c.systemType, PX() + 10, PY() + 20, 3.0f)->Colour = c.colour;
    Render();
    // This keeps every draw of any sun slot in drawing order, so each can be matched to its case
    // by index.
    std::vector<host::DrawCall> stars;
    for (const host::DrawCall& call : ImageCalls())
        for (int slot = 0; slot < 8; ++slot)
            if (call.image == bb_Zenthar_Graphics_Sun[slot].get()) stars.push_back(call);
    ASSERT_EQ(stars.size(), std::size(cases));
    for (size_t i = 0; i < stars.size(); ++i) {
        SCOPED_TRACE(cases[i].colour);
        EXPECT_EQ(stars[i].image, bb_Zenthar_Graphics_Sun[cases[i].slot].get());
        EXPECT_EQ(stars[i].scaleX, 1.5f);
        EXPECT_EQ(stars[i].x, 315.0f);
        EXPECT_EQ(stars[i].y, 230.0f);
        EXPECT_EQ(stars[i].rotation, 0.0f);
    }
}

// Every gate in range draws a random scale pair, even the 1.0 gate that shows nothing. The
// out-of-range gate draws no numbers. Only the unstable gate adds two bolts of five draws each.
TEST_F(Renderer, GatesByKindAndTheirRandomDraws) {
    bb_Zenthar_Variables_ZoomLevel = 0.5f;
    AddObject(SystemGate, PX(), PY(), 1.0f);       // nothing drawn
    AddObject(SystemGate, PX(), PY(), 2.0f);       // stable wormhole
    AddObject(SystemGate, PX(), PY(), 3.0f);       // unstable wormhole
    AddObject(SystemGate, PX(), PY(), 4.0f);       // jump gate
    AddObject(SystemGate, PX() + 25000, PY(), 3.0f);  // out of range: no draws at all
    AddObject(SystemGate, PX(), PY(), 1.5f);       // jump gate

    // The same draws made in the expected order on a copy of the sequence.
    const uint32_t before = host::RndState();
    // The first draw is held in a local so the two calls happen in a fixed order. In a bare Rnd(r)
    // − Rnd(r) the operand order would be left unspecified.
    auto pair = [](float range) {
        const float first = Rnd(range);
        return first - Rnd(range);
    };
    std::vector<float> scales;
    struct Bolt {
        float rotation, scaleY, scaleX;
    };
    std::vector<Bolt> bolts;
    for (int gate = 0; gate < 5; ++gate) {
        scales.push_back(pair(1.0f) + 5.0f);
        // Index 2 is the third gate in range, the unstable one, so only its bolts are made after
        // its scale pair.
        if (gate != 2) continue;
        for (int b = 0; b < 2; ++b) {
            Bolt bolt;
            bolt.rotation = Rnd(360.0f);
            bolt.scaleY = pair(2.0f) + 0.1f;
            bolt.scaleX = pair(2.0f) + 0.1f;
            bolts.push_back(bolt);
        }
    }
    const uint32_t after = host::RndState();
    host::SeedRnd(before);

    Render();
    EXPECT_EQ(host::RndState(), after);  // 2 per gate in range, 10 more for the unstable one
    // Every gate in range overwrites the one shared scale, so the last in range, the 1.5 gate,
    // leaves its value.
    EXPECT_EQ(bb_Zenthar_Graphics_WormholeScale, scales.back());

    const std::vector<host::DrawCall> wormholes = CallsOf(bb_Zenthar_Graphics_Wormhole);
    ASSERT_EQ(wormholes.size(), 2u);
    // The stable wormhole shows 5 × 0.5 = 2.5 and ignores its random scale. Its rotation is the
    // shared angle after one frame.
    EXPECT_EQ(wormholes[0].scaleX, 2.5f);
    EXPECT_EQ(wormholes[0].rotation, 2.0f);
    // The unstable wormhole uses its own random scale, taken from the third pair, times the zoom.
    EXPECT_EQ(wormholes[1].scaleX, scales[2] * 0.5f);
    EXPECT_EQ(wormholes[1].scaleY, scales[2] * 0.5f);
    EXPECT_EQ(wormholes[1].rotation, 2.0f);

    const std::vector<host::DrawCall> lightning = CallsOf(bb_Zenthar_Graphics_Lightning);
    ASSERT_EQ(lightning.size(), 2u);
    for (int b = 0; b < 2; ++b) {
        // Bolt fields are listed in draw order (rotation, then Y scale, then X scale) so each one
        // matches the sequence.
        EXPECT_EQ(lightning[b].rotation, bolts[b].rotation);
        EXPECT_EQ(lightning[b].scaleX, bolts[b].scaleX * 0.5f);
        EXPECT_EQ(lightning[b].scaleY, bolts[b].scaleY * 0.5f);
        // The gate sits on the player, so its bolts are drawn at the screen centre.
        EXPECT_EQ(lightning[b].x, 320.0f);
        EXPECT_EQ(lightning[b].y, 240.0f);
    }

    const std::vector<host::DrawCall> gates = CallsOf(bb_Zenthar_Graphics_Jumpgate);
    ASSERT_EQ(gates.size(), 2u);
    for (const host::DrawCall& g : gates) {
        EXPECT_EQ(g.scaleX, 2.5f);
        EXPECT_EQ(g.rotation, 2.0f);
    }
    EXPECT_EQ(bb_framework_Framework->DrawRotation, 0.0f);
}

// The angle is one shared value that each Render raises by 2 and keeps across frames, so frame 3
// draws at 6.
TEST_F(Renderer, WormholeAngleGrowsByTwoEveryFrame) {
    AddObject(SystemGate, PX(), PY(), 2.0f);
    for (int frame = 1; frame <= 3; ++frame) {
        Render();
        const std::vector<host::DrawCall> wormholes = CallsOf(bb_Zenthar_Graphics_Wormhole);
        ASSERT_EQ(wormholes.size(), 1u);
        EXPECT_EQ(wormholes[0].rotation, 2.0f * static_cast<float>(frame));
    }
    EXPECT_EQ(bb_Zenthar_Graphics_WormholeAngle, 6.0f);
}

// A station's Type picks its frame and its Angle its rotation. A module that is not Useable is
// drawn all the same. At zoom 0.5, offset (−100, 40) lands at (320 + 50, 240 − 20) = (370, 220).
TEST_F(Renderer, StationsShowTheirTypesFrameTurnedByTheirAngle) {
    bb_Zenthar_Variables_ZoomLevel = 0.5f;
    auto station = AddObject(SystemStation, PX() - 100, PY() + 40);
    station->Type = 5;
    station->Angle = 30.0f;
    auto module = AddObject(SystemStation, PX() - 100, PY() + 40);
    module->Type = 14;
    module->Angle = -12.5f;
    module->Useable = false;
    auto broken = AddObject(SystemStation, PX(), PY());
    broken->Type = 16;  // past the strip's last frame: left out
    AddObject(SystemSun, PX(), PY());
    Render();

    const std::vector<host::DrawCall> stations = CallsOf(bb_Zenthar_Graphics_SpaceStation);
    ASSERT_EQ(stations.size(), 2u);
    EXPECT_EQ(stations[0].frame, 5);
    EXPECT_EQ(stations[0].rotation, 30.0f);
    EXPECT_EQ(stations[1].frame, 14);
    EXPECT_EQ(stations[1].rotation, -12.5f);
    for (const host::DrawCall& s : stations) {
        EXPECT_EQ(s.scaleX, 1.0f);  // twice the size at half zoom
        EXPECT_EQ(s.x, 370.0f);
        EXPECT_EQ(s.y, 220.0f);
    }
    // The sun drawn after the turned stations comes out unrotated, so each station's rotation is
    // undone before the next object.
    const std::vector<host::DrawCall> suns = CallsOf(bb_Zenthar_Graphics_Sun[7]);
    ASSERT_EQ(suns.size(), 1u);
    EXPECT_EQ(suns[0].rotation, 0.0f);
}

// The ship's scale is the zoom times the window factor. That gives 0.5 in the design window, and
// 0.5 × 2 = 1.0 at the centre (640, 480) of the doubled window.
TEST_F(Renderer, ShipSitsAtTheCentreTurnedByTheHeading) {
    bb_Zenthar_Variables_PlayerAngle = 37.0f;
    bb_Zenthar_Variables_ZoomLevel = 0.5f;
    Render();
    std::vector<host::DrawCall> ship = CallsOf(bb_Zenthar_Graphics_Ship);
    ASSERT_EQ(ship.size(), 1u);
    EXPECT_EQ(ship[0].x, 320.0f);
    EXPECT_EQ(ship[0].y, 240.0f);
    EXPECT_EQ(ship[0].rotation, 37.0f);
    EXPECT_EQ(ship[0].scaleX, 0.5f);
    EXPECT_EQ(ship[0].scaleY, 0.5f);
    // The frame leaves the stored rotation and scale reset.
    EXPECT_EQ(bb_framework_Framework->DrawRotation, 0.0f);
    EXPECT_EQ(bb_framework_Framework->DrawScaleX, 1.0f);

    SwitchWindow(1280, 960);
    Render();
    ship = CallsOf(bb_Zenthar_Graphics_Ship);
    ASSERT_EQ(ship.size(), 1u);
    EXPECT_EQ(ship[0].x, 640.0f);
    EXPECT_EQ(ship[0].y, 480.0f);
    EXPECT_EQ(ship[0].scaleX, 1.0f);
}

// The pointer sits at the mouse position as given in device pixels and stays at scale 1 even in
// the doubled window. Any mode outside the three known ones falls back to the normal pointer. Only
// steering turns it, by SelectedAngle.
TEST_F(Renderer, PointerByModeInDevicePixels) {
    SwitchWindow(1280, 960);
    host::SetMousePosition(700.0f, 123.0f);
    bb_Zenthar_Variables_SelectedAngle = -75.0f;
    struct Case {
        int mode;
        const ImagePtr* image;
        float rotation;
    };
    const Case cases[] = {
        {PointerNormal, &bb_Zenthar_Graphics_Pointer, 0.0f},
        {PointerFiring, &bb_Zenthar_Graphics_WeaponCursor, 0.0f},
        {PointerSteering, &bb_Zenthar_Graphics_TurnPointer, -75.0f},
        {7, &bb_Zenthar_Graphics_Pointer, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        bb_Zenthar_Variables_PointerMode = c.mode;
        // The result of this first call is ignored, so the check after Render reflects only this
        // frame.
        host::TakeOwnPointer();
        Render();
        EXPECT_TRUE(host::TakeOwnPointer());  // so the system's cursor hides
        const std::vector<host::DrawCall> calls = ImageCalls();
        ASSERT_FALSE(calls.empty());
        const host::DrawCall& pointer = calls.back();  // drawn last
        EXPECT_EQ(pointer.image, c.image->get());
        EXPECT_EQ(pointer.x, 700.0f);
        EXPECT_EQ(pointer.y, 123.0f);
        EXPECT_EQ(pointer.rotation, c.rotation);
        EXPECT_EQ(pointer.scaleX, 1.0f);
        EXPECT_EQ(pointer.scaleY, 1.0f);
        EXPECT_EQ(bb_framework_Framework->DrawRotation, 0.0f);
    }
}

// The backdrop is placed at the design centre and scaled by the window factor. It stays 1 at 640
// by 480 and doubles to 2 at 1280 by 960.
TEST_F(Renderer, BackdropIsCentredOnTheDesignCentreInAnyWindow) {
    Render();
    std::vector<host::DrawCall> backdrop = CallsOf(bb_Zenthar_Graphics_Background);
    ASSERT_EQ(backdrop.size(), 1u);
    EXPECT_EQ(backdrop[0].x, 320.0f);
    EXPECT_EQ(backdrop[0].y, 240.0f);
    EXPECT_EQ(backdrop[0].scaleX, 1.0f);

    SwitchWindow(1280, 960);
    Render();
    backdrop = CallsOf(bb_Zenthar_Graphics_Background);
    ASSERT_EQ(backdrop.size(), 1u);
    EXPECT_EQ(backdrop[0].x, 640.0f);
    EXPECT_EQ(backdrop[0].y, 480.0f);
    EXPECT_EQ(backdrop[0].scaleX, 2.0f);
    EXPECT_EQ(backdrop[0].scaleY, 2.0f);
}

// The order runs backdrop, planets, suns, ship, key holder and keys. Then come the locators in
// list order, four bars, and the pointer last. The RED sun uses slot 4.
TEST_F(Renderer, FrameDrawsInItsFixedOrder) {
    AddObject(SystemPlanet, PX() + 5, PY());
    AddObject(SystemSun, PX() - 5, PY())->Colour = "RED";
    // At 100000 away the sun is outside the 25000 square, so only its locator shows.
    AddObject(SystemSun, PX() + 100000, PY());  // out of range, still gets a locator
    // A drawing state left over from elsewhere does not leak into the frame.
    bb_framework_Framework->p_ChangeRotation(45.0f);
    bb_framework_Framework->p_ChangeScale(3.0f, 3.0f);
    Render();
    std::vector<const Image*> order;
    for (const host::DrawCall& c : ImageCalls()) order.push_back(c.image);
    // Two sun locators follow the planet's: one for the drawn sun and one for the far sun.
    const std::vector<const Image*> expected = {
        bb_Zenthar_Graphics_Background.get(), bb_Zenthar_Graphics_Planet.get(),
        bb_Zenthar_Graphics_Sun[4].get(),     bb_Zenthar_Graphics_Ship.get(),
        bb_Zenthar_Graphics_FKeyHolder.get(), bb_Zenthar_Graphics_FKeyHolderKeys.get(),
        bb_Zenthar_GUI_PlanetLocator.get(),   bb_Zenthar_GUI_SunLocator.get(),
        bb_Zenthar_GUI_SunLocator.get(),      bb_Zenthar_GUI_Bars.get(),
        bb_Zenthar_GUI_Bars.get(),            bb_Zenthar_GUI_Bars.get(),
        bb_Zenthar_GUI_Bars.get(),            bb_Zenthar_Graphics_Pointer.get(),
    };
    EXPECT_EQ(order, expected);
    // The first draw is unturned and unscaled despite the 45 and 3 set above, so the frame resets
    // the stored state before drawing.
    EXPECT_EQ(ImageCalls()[0].rotation, 0.0f);
    EXPECT_EQ(ImageCalls()[0].scaleX, 1.0f);
}

// The MouseFlight flag drives the flight lock text. Each line is centred by starting half its
// width to the left of 320, at 12 device pixels a character. "Flight lock active" has 18
// characters and starts at 320 − 108 = 212.
TEST_F(Renderer, LockTextNamesTheLocksInForce) {
    struct Case {
        bool flight, velocity;
        const char* text;  // "" for none
    };
    const Case cases[] = {
        {false, false, ""},
        {true, false, "Flight lock active"},
        {false, true, "Velocity lock active"},
        {true, true, "Flight and Velocity locks active"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        bb_Zenthar_Variables_MouseFlight = c.flight;
        bb_Zenthar_Variables_VelocityLock = c.velocity;
        Render();
        const std::vector<TextLine> texts = DrawnTexts();
        // With no lock in force no text is drawn at all, not even an empty line.
        if (*c.text == 0) {
            EXPECT_TRUE(texts.empty());
            continue;
        }
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, c.text);
        // Centred on (320, 424) in device pixels.
        EXPECT_EQ(texts[0].firstX, 320.0f - 6.0f * static_cast<float>(texts[0].text.size()));
        EXPECT_EQ(texts[0].y, 416.0f);
    }
}

// Only Render counts the warning down, one per frame. It shows for frames 1 to 50 and is gone on
// the 51st. The warning line sits 20 pixels below the lock line. Its 28 characters start at 320 −
// 168 = 152.
TEST_F(Renderer, WarningShowsForFiftyRenderedFrames) {
    bb_Zenthar_Variables_PlayerSpeed = 10.0f;
    // 74 is the code of the letter J.
    host::SetKey(74, true);  // J below full speed
    Update();
    host::SetKey(74, false);
    Update(20);  // updates do not run the warning down
    ASSERT_EQ(bb_Zenthar_Variables_WarningTimer, 50);
    bb_Zenthar_Variables_VelocityLock = true;
    for (int frame = 1; frame <= 50; ++frame) {
        Render();
        const std::vector<TextLine> texts = DrawnTexts();
        ASSERT_EQ(texts.size(), 2u) << "frame " << frame;
        EXPECT_EQ(texts[0].text, "Velocity lock active");
        EXPECT_EQ(texts[1].text, "Jumpdrive is velocity locked");
        EXPECT_EQ(texts[1].firstX, 320.0f - 6.0f * 28.0f);
        EXPECT_EQ(texts[1].y, 436.0f);
    }
    EXPECT_EQ(bb_Zenthar_Variables_WarningTimer, 0);
    Render();
    const std::vector<TextLine> texts = DrawnTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Velocity lock active");
}

// Sprite positions double in this window, but the text lines keep their distance from the bottom
// edge, 56 and 36 device pixels. The glyphs double to 24 pixels, so 18 characters start at 640 −
// 216 = 424. A timer of 1 keeps the warning up for exactly this frame.
TEST_F(Renderer, TextsSitAtDevicePositionsInABiggerWindow) {
    SwitchWindow(1280, 960);
    bb_Zenthar_Variables_MouseFlight = true;
    bb_Zenthar_Variables_WarningText = "Weapons are velocity locked";
    bb_Zenthar_Variables_WarningTimer = 1;
    Render();
    const std::vector<TextLine> texts = DrawnTexts(24.0f);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Flight lock active");
    EXPECT_EQ(texts[0].firstX, 640.0f - 12.0f * 18.0f);
    EXPECT_EQ(texts[0].y, 960.0f - 56.0f - 15.0f);
    EXPECT_EQ(texts[1].text, "Weapons are velocity locked");
    EXPECT_EQ(texts[1].y, 960.0f - 36.0f - 15.0f);
}

}  // namespace
