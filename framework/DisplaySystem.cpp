/*
 * Keeps the scale from design units to device pixels and picks window sizes from the list of
 * display modes. p_SetDesignScale stores the design size and derives the pixel scale from the
 * device size; p_ScaledX and p_ScaledY multiply by that scale. p_UpdateModes must fill DisplayRes
 * before p_SetResolution, p_NextAvailableMode or p_ChangeResolution2 can pick a mode; with an
 * empty list they print the no-modes line and change nothing. p_NextMode cycles NextDesiredMode
 * through the list, and p_ChangeResolution2 switches the window to that mode.
 */
#include "framework/DisplaySystem.h"

#include "framework/framework.h"
#include "host/Runtime.h"

namespace {

const char* const kRule = "-------------------------------------------";
const char* const kNoModes = "Framework>>Display>>SetResolution: No resolutions loaded";

void PrintScaleBlock(const char* title, float pixelX, float pixelY) {
    Print(kRule);
    Print(title);
    Print("Width:" + String(DeviceWidth()) + " Height:" + String(DeviceHeight()));
    Print("Pixel Width:" + String(pixelX) + "  Pixel Height:" + String(pixelY));
    Print(kRule);
}

// Switches the window and lets the framework record the new size (which
// also recomputes the pixel scale from the new window).
void SwitchWindow(int width, int height, bool fullscreen) {
    SetDeviceWindow(width, height, fullscreen ? 1 : 0);
    bb_framework_Framework->p_ChangeResolution(static_cast<float>(width), static_cast<float>(height));
}

}  // namespace

void c_DisplayClass::p_SetDesignScale(float X, float Y) {
    DesignScaleX = X;
    DesignScaleY = Y;
    // Example: a device 1280 pixels wide with a design width of 640 gives PixelScaleX 2, so
    // p_ScaledX(100) returns 200.
    PixelScaleX = static_cast<float>(DeviceWidth()) / DesignScaleX;
    PixelScaleY = static_cast<float>(DeviceHeight()) / DesignScaleY;
    PrintScaleBlock("SetDesignScale information", PixelScaleX, PixelScaleY);
}

void c_DisplayClass::p_ResetPixelSize() {
    // Keeps the design size from the last p_SetDesignScale and takes only the device size afresh.
    PixelScaleX = static_cast<float>(DeviceWidth()) / DesignScaleX;
    PixelScaleY = static_cast<float>(DeviceHeight()) / DesignScaleY;
    PrintScaleBlock("ResetPixelSize information", PixelScaleX, PixelScaleY);
}

float c_DisplayClass::p_ScaledX(float value) {
    // A design scale of zero means p_SetDesignScale has not run, since the field starts at zero.
    if (DesignScaleX == 0.0f) Error("No scaling set, use SetDesignScale( float, float ) in OnCreate");
    return PixelScaleX * value;
}

float c_DisplayClass::p_ScaledY(float value) {
    if (DesignScaleY == 0.0f) Error("No scaling set, use SetDesignScale( float, float ) in OnCreate");
    return PixelScaleY * value;
}

void c_DisplayClass::p_UpdateModes() {
    DisplayRes = DisplayModes();
    DesktopRes = DesktopMode();
}

void c_DisplayClass::p_SetResolution(int width, int height, bool fullscreen, bool startup) {
    if (DisplayRes.Length() == 0) {
        Print(kNoModes);
        return;
    }
    // Only an exact width and height match is taken, whatever fullscreen is; with duplicate sizes
    // the first one wins.
    for (int i = 0; i < DisplayRes.Length(); ++i) {
        const DisplayModePtr& mode = DisplayRes[i];
        if (mode->Width != width || mode->Height != height) continue;
        SwitchWindow(width, height, fullscreen);
        Width = width;
        Height = height;
        SelectedMode = i;
        // At start-up, later p_NextMode calls cycle on from the mode just chosen.
        if (startup) NextDesiredMode = SelectedMode;
        return;
    }
    // The window keeps whatever size it has; only the recorded size falls
    // back to the design default.
    Print("Video resolution not acceptable using default");
    Width = 640;
    Height = 480;
}

void c_DisplayClass::p_NextMode() {
    NextDesiredMode += 1;
    // Wraps to the first mode after the last one: with 3 modes, index 2 steps to 0.
    if (NextDesiredMode > DisplayRes.Length() - 1) NextDesiredMode = 0;
}

String c_DisplayClass::p_NextAvailableMode() {
    if (DisplayRes.Length() == 0) {
        Print(kNoModes);
        return String();
    }
    const DisplayModePtr& mode = DisplayRes[NextDesiredMode];
    // Gives text such as "800 x 600".
    return String(mode->Width) + " x " + String(mode->Height);
}

void c_DisplayClass::p_ChangeResolution2(bool fullscreen) {
    if (DisplayRes.Length() == 0) {
        Print(kNoModes);
        return;
    }
    const DisplayModePtr mode = DisplayRes[NextDesiredMode];
    SwitchWindow(mode->Width, mode->Height, fullscreen);
    Width = mode->Width;
    Height = mode->Height;
    // SelectedMode now matches NextDesiredMode until p_NextMode moves it on.
    SelectedMode = NextDesiredMode;
}
