// Design-to-device scaling, the current device size and the display modes.
#pragma once

#include <memory>

#include "host/App.h"
#include "host/Array.h"
#include "host/String.h"

class c_DisplayClass {
public:
    static std::shared_ptr<c_DisplayClass> m_new() { return std::make_shared<c_DisplayClass>(); }

    // Zero until p_SetDesignScale runs; p_ScaledX and p_ScaledY treat zero as no scale set.
    float DesignScaleX = 0.0f;
    float DesignScaleY = 0.0f;
    // Device pixels per design unit, left at 1 until a scale is computed.
    float PixelScaleX = 1.0f;
    float PixelScaleY = 1.0f;
    int Width = 0;
    int Height = 0;
    Array<DisplayModePtr> DisplayRes;
    DisplayModePtr DesktopRes;
    // Index into DisplayRes of the mode in use; NextDesiredMode is the index p_ChangeResolution2
    // switches to, moved on by p_NextMode.
    int SelectedMode = 0;
    int NextDesiredMode = 0;

    void p_SetDesignScale(float X, float Y);
    void p_ResetPixelSize();
    float p_ScaledX(float value);
    float p_ScaledY(float value);
    void p_UpdateModes();
    void p_SetResolution(int width, int height, bool fullscreen, bool startup);
    void p_NextMode();
    String p_NextAvailableMode();
    void p_ChangeResolution2(bool fullscreen);
};
