/*
 * Sets the design resolution and keeps the draw state that the paste calls apply. p_Startup resets
 * rotation, scale and alpha, gives the display its design scale, and records the virtual size.
 * Pastes and lines map their coordinates and scales through the display's p_ScaledX and p_ScaledY.
 * Pastes apply the stored alpha only while they draw and set it back to 1 afterwards, while
 * p_ChangeAlpha also applies it at once.
 */
#include "framework/framework.h"

#include "host/Runtime.h"

// Every framework service dereferences this pointer without checking it, so it has to be assigned
// before any of them runs.
std::shared_ptr<c_FrameworkClass> bb_framework_Framework;
std::shared_ptr<c_PackerLoaderClass> bb_PackLoader_PackerLoader;

bool c_FrameworkClass::p_Startup(float Width, float Height) {
    DrawRotation = 0.0f;
    DrawScaleX = 1.0f;
    DrawScaleY = 1.0f;
    DrawAlpha = 1.0f;
    Display->p_SetDesignScale(Width, Height);
    DisplayWidth = Width;
    DisplayHeight = Height;
    Display->Width = FloatToInt(Width);
    Display->Height = FloatToInt(Height);
    return true;
}

// Only the display size changes here: the design scale, the virtual width and height from
// p_Startup, and the alpha all stay as they were.
void c_FrameworkClass::p_ChangeResolution(float Width, float Height) {
    DrawRotation = 0.0f;
    DrawScaleX = 1.0f;
    DrawScaleY = 1.0f;
    Display->Width = FloatToInt(Width);
    Display->Height = FloatToInt(Height);
    Display->p_ResetPixelSize();
}

int c_FrameworkClass::p_VirtualWidth() { return FloatToInt(DisplayWidth); }

int c_FrameworkClass::p_VirtualHeight() { return FloatToInt(DisplayHeight); }

void c_FrameworkClass::p_ChangeAlpha(float Alpha) {
    DrawAlpha = Alpha;
    SetAlpha(Alpha);
}

void c_FrameworkClass::p_ChangeRotation(float Rotation) { DrawRotation = Rotation; }

void c_FrameworkClass::p_ChangeScale(float X, float Y) {
    DrawScaleX = X;
    DrawScaleY = Y;
}

void c_FrameworkClass::p_ChangeColour(float Red, float Green, float Blue) { SetColor(Red, Green, Blue); }

void c_FrameworkClass::p_PasteImage(const ImagePtr& image, float X, float Y, const String& ID, int Frame) {
    if (!image) Error("FRAMEWORK>>PasteImage :No image loaded [" + ID + "]");
    SetAlpha(DrawAlpha);
    DrawImage(image, Display->p_ScaledX(X), Display->p_ScaledY(Y), DrawRotation, Display->p_ScaledX(DrawScaleX),
              Display->p_ScaledY(DrawScaleY), Frame);
    SetAlpha(1.0f);
}

void c_FrameworkClass::p_PasteScaledImage(const ImagePtr& image, float X, float Y, float XScale, float YScale,
                                          int Frame) {
    if (!image) Error("FRAMEWORK>>PasteScaledImage :No image loaded");
    SetAlpha(DrawAlpha);
    DrawImage(image, Display->p_ScaledX(X), Display->p_ScaledY(Y), DrawRotation, Display->p_ScaledX(XScale),
              Display->p_ScaledY(YScale), Frame);
    SetAlpha(1.0f);
}

void c_FrameworkClass::p_Line(float SX, float SY, float EX, float EY) {
    DrawLine(Display->p_ScaledX(SX), Display->p_ScaledY(SY), Display->p_ScaledX(EX), Display->p_ScaledY(EY));
}
