// The application object, the start-up of every global and the entry point.
#pragma once

#include "host/App.h"

class c_MainClass : public App {
public:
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
