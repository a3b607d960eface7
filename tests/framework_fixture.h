// Shared set-up for the framework tests: a fresh root object, a 640 x 480
// headless window with a settable mode list, clean input and an empty
// draw recording.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/framework.h"
#include "host/App.h"
#include "host/Graphics.h"
#include "host/Input.h"

class FrameworkTest : public testing::Test {
protected:
    void SetUp() override {
        ResetDevice();
        host::SetDevice(nullptr);
        host::ResetInput();
        host::ResetDrawState();
        bb_framework_Framework = c_FrameworkClass::m_new();
        host::Recorder().calls.clear();
    }
    void TearDown() override {
        ResetDevice();
        host::ResetDrawState();
        host::Recorder().calls.clear();
    }

    static void ResetDevice() {
        host::HeadlessDevice& dev = host::Headless();
        dev.width = 640;
        dev.height = 480;
        dev.fullscreen = false;
        dev.modes = {{640, 480, 24}};
        dev.desktop = {640, 480, 24};
    }

    // The listed modes the display will fetch with p_UpdateModes.
    static void SetModes(std::vector<host::ModeInfo> modes) { host::Headless().modes = std::move(modes); }

    c_FrameworkClass& Fw() { return *bb_framework_Framework; }
    c_DisplayClass& Display() { return *bb_framework_Framework->Display; }

    // The game's start-up of the framework, without its console block.
    void StartQuietly(float width = 640.0f, float height = 480.0f) {
        testing::internal::CaptureStdout();
        Fw().p_Startup(width, height);
        testing::internal::GetCapturedStdout();
    }

    static std::vector<host::DrawCall> Images() {
        std::vector<host::DrawCall> out;
        for (const host::DrawCall& c : host::Recorder().calls)
            if (c.kind == host::DrawCall::kImage) out.push_back(c);
        return out;
    }
};

// Runs statement and returns what it printed on standard output.
template <typename F>
std::string CaptureOut(F&& statement) {
    testing::internal::CaptureStdout();
    statement();
    return testing::internal::GetCapturedStdout();
}
