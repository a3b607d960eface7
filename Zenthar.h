// The application object, the start-up of every global and the entry point.
#pragma once

#include <cmath>
#include <memory>

#include "framework/math.h"
#include "host/App.h"

class c_MainClass : public App {
public:
    // Registers the one application object; a second one is fatal.
    static std::shared_ptr<c_MainClass> m_new() { return std::make_shared<c_MainClass>(); }

    int OnCreate() override { return p_OnCreate(); }
    int OnUpdate() override { return p_OnUpdate(); }
    int OnRender() override { return p_OnRender(); }

    int p_OnCreate();
    int p_OnUpdate();
    int p_OnRender();

private:
    void p_UpdateFlight();
    void p_RenderBanner();
};

// Gives every global of the framework and the game its initial value.
int bbInit();
// Creates the application object.
int bbMain();

// The player's start of play: zoom 1, at the origin, heading 0, turn arc 1,
// at rest with a cruise maximum of 25, weapon ready.
void bb_Zenthar_SetPlayerDefaults();

// Sin and Cos of one angle, exactly as they give them; the pairs of the
// angles in use are kept, so each is worked out once.
void bb_Zenthar_SinCos(float angle, float& sine, float& cosine);
// The motion rule of every body (the player, ships, bullets): heading `angle`
// moves by sin on x and cos on y; fractions gather in the accumulators and
// carry into the whole-unit position, truncated, once past one unit.
void bb_Zenthar_Move(int& x, int& y, float& subX, float& subY, float angle, float speed);
// Turns `angle` by at most `step` degrees toward `target`, `turnLeft` being
// the signed short turn still to make; a smaller turn settles on the target.
void bb_Zenthar_TurnToward(float& angle, float turnLeft, float target, float step);
// Plane distance between two world points.
float bb_Zenthar_Distance(int x1, int y1, int x2, int y2);
// A world position as bb_Zenthar_Distance takes it: each coordinate as a
// float, widened to double.
struct c_DistancePoint {
    c_DistancePoint(int X, int Y) : x(static_cast<float>(X)), y(static_cast<float>(Y)) {}
    double x;
    double y;
};
// Whether the distance of two points is below range, exactly as
// bb_Zenthar_Distance(...) < range. The distance is never below either axis
// difference, so one of range or more settles it without the square root.
// Inline, as every bullet tests it against every ship in every frame.
inline bool bb_Zenthar_Within(const c_DistancePoint& a, const c_DistancePoint& b, float range) {
    if (!(std::fabs(a.x - b.x) < range) || !(std::fabs(a.y - b.y) < range)) return false;
    return c_MathClass::m_Distance(static_cast<float>(a.x), static_cast<float>(a.y), 0.0f, static_cast<float>(b.x),
                                   static_cast<float>(b.y), 0.0f) < range;
}
