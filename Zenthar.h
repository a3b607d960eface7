// The application object, the start-up of every global and the entry point.
#pragma once

#include <memory>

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

// The motion rule of every body (the player, ships, bullets): heading `angle`
// moves by sin on x and cos on y; fractions gather in the accumulators and
// carry into the whole-unit position, truncated, once past one unit.
void bb_Zenthar_Move(int& x, int& y, float& subX, float& subY, float angle, float speed);
// Turns `angle` by at most `step` degrees toward `target`, `turnLeft` being
// the signed short turn still to make; a smaller turn settles on the target.
void bb_Zenthar_TurnToward(float& angle, float turnLeft, float target, float step);
// Plane distance between two world points.
float bb_Zenthar_Distance(int x1, int y1, int x2, int y2);
