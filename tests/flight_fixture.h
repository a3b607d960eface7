// Shared set-up for the flight, scene and HUD tests: the globals as start-up
// leaves them, the framework started at 640 x 480 with the player defaults,
// small stand-in images in every picture global (so nothing needs the packs),
// a font with a blank atlas, clean input and an empty draw recording.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Zenthar.h"
#include "Zenthar_GUI.h"
#include "Zenthar_Graphics.h"
#include "Zenthar_System.h"
#include "Zenthar_Variables.h"
#include "framework/framework.h"
#include "host/App.h"
#include "host/Graphics.h"
#include "host/Input.h"
#include "host/Runtime.h"
#include "support.h"

namespace flighttest {

using support::Centred;
using support::MakeStandInFont;
using support::MakeStandInImages;
using support::TopLeft;

// One line of text as the font drew it: glyph frames turned back into
// characters at their pen positions, gaps as blanks.
struct TextLine {
    float firstX = 0.0f;
    float y = 0.0f;
    std::string text;
};

// The texts drawn with the game font since the recording was cleared, one per
// pen row, in drawing order. `advance` is the pen step in device pixels.
inline std::vector<TextLine> DrawnTexts(float advance = 12.0f) {
    const c_KorvelFontClass& font = *bb_Zenthar_Graphics_GameFont;
    std::vector<TextLine> lines;
    for (const host::DrawCall& c : host::Recorder().calls) {
        if (c.kind != host::DrawCall::kImage || c.image != font.FontImage.get()) continue;
        if (lines.empty() || lines.back().y != c.y) lines.push_back({c.x, c.y, ""});
        TextLine& line = lines.back();
        const size_t column = static_cast<size_t>((c.x - line.firstX) / advance + 0.5f);
        if (line.text.size() < column) line.text.append(column - line.text.size(), ' ');
        line.text += static_cast<char>(font.FontString[c.frame - 1]);
    }
    return lines;
}

inline std::vector<host::DrawCall> ImageCalls() {
    std::vector<host::DrawCall> out;
    for (const host::DrawCall& c : host::Recorder().calls)
        if (c.kind == host::DrawCall::kImage) out.push_back(c);
    return out;
}

// The draws of one image, in order.
inline std::vector<host::DrawCall> CallsOf(const ImagePtr& image) {
    std::vector<host::DrawCall> out;
    for (const host::DrawCall& c : host::Recorder().calls)
        if (c.kind == host::DrawCall::kImage && c.image == image.get()) out.push_back(c);
    return out;
}

inline StarSystemDataPtr AddObject(int systemType, int x, int y, float size = 1.0f) {
    auto object = c_StarSystemData::m_new();
    object->SystemType = systemType;
    object->X = x;
    object->Y = y;
    object->Size = size;
    object->Useable = true;
    bb_Zenthar_System_StarSystemList->AddLast(object);
    return object;
}

class FlightTest : public testing::Test {
protected:
    void SetUp() override {
        SetWindow(640, 480);
        host::SetDevice(nullptr);
        host::SetGraphicsBackend(nullptr);
        host::ResetInput();
        bbInit();
        testing::internal::CaptureStdout();
        bb_framework_Framework->p_Startup(640.0f, 480.0f);
        testing::internal::GetCapturedStdout();
        bb_Zenthar_SetPlayerDefaults();
        c_ZentharGUIClass::m_Initialise();
        MakeStandInImages();
        MakeStandInFont();
        bb_Zenthar_Variables_GameMode = ModeFlight;
        host::ResetDrawState();
        host::Recorder().calls.clear();
    }
    void TearDown() override {
        SetWindow(640, 480);
        host::ResetInput();
        host::ResetDrawState();
        host::Recorder().calls.clear();
    }

    static void SetWindow(int width, int height) {
        host::HeadlessDevice& dev = host::Headless();
        dev.width = width;
        dev.height = height;
        dev.fullscreen = false;
        dev.modes = {{640, 480, 24}, {1280, 960, 24}};
        dev.desktop = {640, 480, 24};
    }

    // Switches the window the way the options page does (the display keeps
    // the design size, the pixel scale follows the window).
    static void SwitchWindow(int width, int height) {
        testing::internal::CaptureStdout();
        bb_framework_Framework->Display->p_UpdateModes();
        bb_framework_Framework->Display->p_SetResolution(width, height, false, false);
        testing::internal::GetCapturedStdout();
    }

    // n flight updates through the application's update.
    void Update(int n = 1) {
        for (int i = 0; i < n; ++i) app.p_OnUpdate();
    }

    // One rendered flight frame through the application's render.
    void Render() {
        host::ResetDrawState();
        host::Recorder().calls.clear();
        host::RenderPass pass;
        c_Graphics::m_Render(0, 0, bb_Zenthar_Variables_ZoomLevel);
    }

    c_MainClass app;
};

}  // namespace flighttest
