#include "framework/DisplaySystem.h"

// TODO(stub): display scaling and modes.
void c_DisplayClass::p_SetDesignScale(float X, float Y) {
    DesignScaleX = X;
    DesignScaleY = Y;
}
void c_DisplayClass::p_ResetPixelSize() {}
float c_DisplayClass::p_ScaledX(float value) { return PixelScaleX * value; }
float c_DisplayClass::p_ScaledY(float value) { return PixelScaleY * value; }
void c_DisplayClass::p_UpdateModes() {}
void c_DisplayClass::p_SetResolution(int, int, bool, bool) {}
void c_DisplayClass::p_NextMode() {}
String c_DisplayClass::p_NextAvailableMode() { return String(); }
void c_DisplayClass::p_ChangeResolution2(bool) {}
