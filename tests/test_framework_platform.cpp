// The desktop build never reports touch input unless it is emulated.
#include <gtest/gtest.h>

#include "framework/platform.h"

namespace {

TEST(Platform, DesktopAndEmulatedTouch) {
    c_PlatformClass p;
    EXPECT_EQ(p.p_Check2(), 0);
    EXPECT_EQ(p.Platform, 0);

    p.EmulateTouch = true;
    p.Platform = 7;
    EXPECT_EQ(p.p_Check2(), 1);
    EXPECT_EQ(p.Platform, 7);

    p.EmulateTouch = false;
    EXPECT_EQ(p.p_Check2(), 0);
    EXPECT_EQ(p.Platform, 0);
}

}  // namespace
