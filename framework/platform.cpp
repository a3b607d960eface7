#include "framework/platform.h"

namespace {
// This build runs in a desktop window.
constexpr int kBuildPlatform = 0;
}

int c_PlatformClass::p_Check2() {
    if (EmulateTouch) return 1;
    Platform = kBuildPlatform;
    return Platform;
}
