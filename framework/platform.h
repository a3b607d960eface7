// Whether the game runs with touch input: 0 desktop, 1 touch.
#pragma once

class c_PlatformClass {
public:
    bool EmulateTouch = false;
    int Platform = 0;

    int p_Check2();
};
