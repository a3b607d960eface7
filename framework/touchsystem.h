// On-screen touch buttons and the touch events that hit them.
#pragma once

#include <memory>

#include "host/Graphics.h"
#include "host/List.h"
#include "host/String.h"

class c_TouchData {
public:
    // Every number starts at zero and Scaled at false. p_AddButton takes its values in the same
    // order as these fields.
    static std::shared_ptr<c_TouchData> m_new() { return std::make_shared<c_TouchData>(); }

    String ID;
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;
    ImagePtr Icon;
    int Frame = 0;
    float ScaleX = 0.0f;
    float ScaleY = 0.0f;
    bool Scaled = false;
};

// Holds its coordinates as integers, while a button's position and size are floats.
class c_TouchEventClass {
public:
    static std::shared_ptr<c_TouchEventClass> m_new() { return std::make_shared<c_TouchEventClass>(); }

    String ID;
    int X = 0;
    int Y = 0;
};

class c_TouchClass {
public:
    static std::shared_ptr<c_TouchClass> m_new() { return std::make_shared<c_TouchClass>(); }

    // Both lists start empty, and buttons and events are kept apart.
    List<c_TouchData> TouchList;
    List<c_TouchEventClass> TouchEventList;
    bool AddUnknownTouches = false;

    void p_Reset();
    void p_AddButton(const String& ID, const ImagePtr& Piccy, float X, float Y, float Width, float Height, int Frame,
                     float ScaleX, float ScaleY, bool Scaled);
    String p_Check(float X, float Y);
    void p_CheckTouches();
    bool p_IsTouched(const String& ID);
    int p_IsTouchedX(const String& ID);
    int p_IsTouchedY(const String& ID);
    void p_RemoveTouch(const String& ID);
    void p_Render2();
};
