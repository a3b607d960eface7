// The framework root object: owns every framework service and the draw state
// (rotation, scale, alpha) that every paste applies.
#pragma once

#include <memory>

#include "framework/DisplaySystem.h"
#include "framework/FileHandle.h"
#include "framework/PackLoader.h"
#include "framework/conversion.h"
#include "framework/fontsystem.h"
#include "framework/math.h"
#include "framework/platform.h"
#include "framework/random.h"
#include "framework/touchsystem.h"
#include "host/Graphics.h"
#include "host/String.h"

class c_FrameworkClass {
public:
    static std::shared_ptr<c_FrameworkClass> m_new() { return std::make_shared<c_FrameworkClass>(); }

    // Built in this order: generator, display, pack loader, file handle,
    // converter, font, touch, maths, platform.
    std::shared_ptr<c_RNDGenerator> Random = c_RNDGenerator::m_new();
    float DrawRotation = 0.0f;
    float DrawScaleX = 0.0f;
    float DrawScaleY = 0.0f;
    float DrawAlpha = 0.0f;
    std::shared_ptr<c_DisplayClass> Display = c_DisplayClass::m_new();
    float DisplayWidth = 0.0f;
    float DisplayHeight = 0.0f;
    std::shared_ptr<c_PackerLoaderClass> PackSystem = c_PackerLoaderClass::m_new();
    std::shared_ptr<c_FileHandlerClass> FileSystem = c_FileHandlerClass::m_new();
    std::shared_ptr<c_ConvertClass> Convert = c_ConvertClass::m_new();
    std::shared_ptr<c_KorvelFontClass> Font = c_KorvelFontClass::m_new();
    std::shared_ptr<c_TouchClass> Touch = c_TouchClass::m_new();
    std::shared_ptr<c_MathClass> Math = c_MathClass::m_new();
    std::shared_ptr<c_PlatformClass> Platform = c_PlatformClass::m_new();

    bool p_Startup(float Width, float Height);
    void p_ChangeResolution(float Width, float Height);
    int p_VirtualWidth();
    int p_VirtualHeight();
    void p_ChangeAlpha(float Alpha);
    void p_ChangeRotation(float Rotation);
    void p_ChangeScale(float X, float Y);
    void p_ChangeColour(float Red, float Green, float Blue);
    void p_PasteImage(const ImagePtr& image, float X, float Y, const String& ID, int Frame);
    void p_PasteScaledImage(const ImagePtr& image, float X, float Y, float XScale, float YScale, int Frame);
    void p_Line(float SX, float SY, float EX, float EY);
};

extern std::shared_ptr<c_FrameworkClass> bb_framework_Framework;
// The second pack loader, used by the star system loader.
extern std::shared_ptr<c_PackerLoaderClass> bb_PackLoader_PackerLoader;
