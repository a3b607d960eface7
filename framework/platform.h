// Whether the game runs with touch input: 0 desktop, 1 touch.
#pragma once

#include <memory>

class c_PlatformClass {
public:
    static std::shared_ptr<c_PlatformClass> m_new() { return std::make_shared<c_PlatformClass>(); }

    bool EmulateTouch = false;
    int Platform = 0;

    int p_Check2();
};
