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
    // Built in this order: generator, display, pack loader, file handle,
    // converter, font, touch, maths, platform.
    std::shared_ptr<c_RNDGenerator> Random = std::make_shared<c_RNDGenerator>();
    float DrawRotation = 0.0f;
    float DrawScaleX = 0.0f;
    float DrawScaleY = 0.0f;
    float DrawAlpha = 0.0f;
    std::shared_ptr<c_DisplayClass> Display = std::make_shared<c_DisplayClass>();
    float DisplayWidth = 0.0f;
    float DisplayHeight = 0.0f;
    std::shared_ptr<c_PackerLoaderClass> PackSystem = std::make_shared<c_PackerLoaderClass>();
    std::shared_ptr<c_FileHandlerClass> FileSystem = std::make_shared<c_FileHandlerClass>();
    std::shared_ptr<c_ConvertClass> Convert = std::make_shared<c_ConvertClass>();
    std::shared_ptr<c_KorvelFontClass> Font = std::make_shared<c_KorvelFontClass>();
    std::shared_ptr<c_TouchClass> Touch = std::make_shared<c_TouchClass>();
    std::shared_ptr<c_MathClass> Math = std::make_shared<c_MathClass>();
    std::shared_ptr<c_PlatformClass> Platform = std::make_shared<c_PlatformClass>();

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
