/*
 * Draws the flight overlay. Edge markers point toward the system's suns, planets, gates and
 * stations, and four bars show health, two fixed full values and speed. The design size in
 * bb_Zenthar_GUI_DW and DH is read by m_Initialise and again at each m_Display, so the layout
 * follows resolution changes.
 */
#include "Zenthar_GUI.h"

#include "Zenthar_Graphics.h"
#include "Zenthar_System.h"
#include "Zenthar_Variables.h"
#include "framework/framework.h"
#include "host/Runtime.h"

ImagePtr bb_Zenthar_GUI_SunLocator;
ImagePtr bb_Zenthar_GUI_StationLocator;
ImagePtr bb_Zenthar_GUI_GateLocator;
ImagePtr bb_Zenthar_GUI_PlanetLocator;
ImagePtr bb_Zenthar_GUI_UnknownLocator;
ImagePtr bb_Zenthar_GUI_Bars;
float bb_Zenthar_GUI_DW;
float bb_Zenthar_GUI_DH;
float bb_Zenthar_GUI_GUIAngle;
std::shared_ptr<c_ZentharGUIClass> bb_Zenthar_GUI_ZentharGUI;

namespace {

void TakeDesignSize() {
    bb_Zenthar_GUI_DW = static_cast<float>(bb_framework_Framework->p_VirtualWidth());
    bb_Zenthar_GUI_DH = static_cast<float>(bb_framework_Framework->p_VirtualHeight());
}

// Locator image for a system object, or null for objects without one.
const ImagePtr* LocatorFor(const c_StarSystemData& object) {
    switch (object.SystemType) {
        case SystemSun:
            return &bb_Zenthar_GUI_SunLocator;
        case SystemPlanet:
            return &bb_Zenthar_GUI_PlanetLocator;
        case SystemGate:
            return object.Size < 2.0f ? &bb_Zenthar_GUI_GateLocator : &bb_Zenthar_GUI_UnknownLocator;
        case SystemStation:
            // Station modules share their station's place; only the station gets a marker.
            return object.Useable ? &bb_Zenthar_GUI_StationLocator : nullptr;
        default:
            return nullptr;
    }
}

}  // namespace

void c_ZentharGUIClass::m_Initialise() { TakeDesignSize(); }

void c_ZentharGUIClass::m_RenderButtonBar(int X, int Y) {
    // Placed in design space, drawn at the images' own pixel size.
    c_DisplayClass& display = *bb_framework_Framework->Display;
    const float x = display.p_ScaledX(static_cast<float>(X));
    const float y = display.p_ScaledY(static_cast<float>(Y));
    DrawImage(bb_Zenthar_Graphics_FKeyHolder, x, y, 0);
    DrawImage(bb_Zenthar_Graphics_FKeyHolderKeys, x, y, 0);
}

// The bearing from the player to the target is turned into a screen angle. A 5000-unit ray from
// the screen centre along that angle is then intersected with a frame 10 units inside the screen.
void c_ZentharGUIClass::m_ShowLocator(const ImagePtr& Pic, int TargetX, int TargetY) {
    const float DW = bb_Zenthar_GUI_DW;
    const float DH = bb_Zenthar_GUI_DH;
    bb_Zenthar_GUI_GUIAngle =
        180.0f - c_MathClass::m_FindAngle(static_cast<float>(bb_Zenthar_Variables_PlayerX),
                                          static_cast<float>(bb_Zenthar_Variables_PlayerY),
                                          static_cast<float>(TargetX), static_cast<float>(TargetY));
    // A ray from the screen centre toward where the scene draws the target,
    // long enough to leave the screen in any direction.
    const float sx = DW / 2.0f;
    const float sy = DH / 2.0f;
    // Sine on x and minus cosine on y, because screen y grows downward.
    const float ex = sx + Sin(bb_Zenthar_GUI_GUIAngle) * 5000.0f;
    const float ey = sy - Cos(bb_Zenthar_GUI_GUIAngle) * 5000.0f;

    struct Edge {
        float ax, ay, bx, by;
    };
    const Edge edges[] = {
        {DW - 10.0f, 10.0f, DW - 10.0f, DH - 10.0f},  // right
        {10.0f, 10.0f, 10.0f, DH - 10.0f},            // left
        {10.0f, 10.0f, DW - 10.0f, 10.0f},            // top
        {10.0f, DH - 10.0f, DW - 10.0f, DH - 10.0f},  // bottom
    };
    // m_LinesIntersect leaves the crossing point in bb_math_Intersection_X and Y, so the paste
    // must follow each successful test. Since the ray starts inside the frame it normally crosses
    // one edge; at a corner it can cross two and paste twice.
    for (const Edge& edge : edges) {
        if (!c_MathClass::m_LinesIntersect(edge.ax, edge.ay, edge.bx, edge.by, sx, sy, ex, ey)) continue;
        bb_framework_Framework->p_PasteImage(Pic, bb_math_Intersection_X, bb_math_Intersection_Y, "Pic", 0);
    }
}

void c_ZentharGUIClass::m_Display() {
    // Taken again every frame so a resolution change moves the markers and bars at once.
    TakeDesignSize();

    for (const StarSystemDataPtr& entry : *bb_Zenthar_System_StarSystemList) {
        if (!entry) continue;
        if (const ImagePtr* locator = LocatorFor(*entry)) m_ShowLocator(*locator, entry->X, entry->Y);
    }

    c_FrameworkClass& fw = *bb_framework_Framework;
    // Percentages are computed from truncated whole values, so speed 12.7 of 25 counts as 12 of
    // 25.
    const float health = c_MathClass::m_Percentage(FloatToInt(bb_Zenthar_Variables_PlayerHealth),
                                                   FloatToInt(bb_Zenthar_Variables_PlayerMaximumHealth));
    // Above cruise speed (the jump drive) the bar stays full.
    const float speed = bb_Zenthar_Variables_PlayerSpeed <= bb_Zenthar_Variables_PlayerMaximumSpeed
                            ? c_MathClass::m_Percentage(FloatToInt(bb_Zenthar_Variables_PlayerSpeed),
                                                        FloatToInt(bb_Zenthar_Variables_PlayerMaximumSpeed))
                            : 100.0f;
    // Bars are 8 units apart, and the last argument selects the image frame. The middle two are
    // always drawn at 100.
    fw.p_PasteScaledImage(bb_Zenthar_GUI_Bars, 20.0f, 20.0f, health, 0.25f, 2);
    fw.p_PasteScaledImage(bb_Zenthar_GUI_Bars, 20.0f, 28.0f, 100.0f, 0.25f, 6);
    fw.p_PasteScaledImage(bb_Zenthar_GUI_Bars, 20.0f, 36.0f, 100.0f, 0.25f, 4);
    fw.p_PasteScaledImage(bb_Zenthar_GUI_Bars, 20.0f, 44.0f, speed, 0.25f, 0);
}
