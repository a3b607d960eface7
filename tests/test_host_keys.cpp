// GLFW keys and buttons to the game's virtual-key codes.
#include <gtest/gtest.h>

#include "host/GlfwKeys.h"

namespace {

TEST(VirtualKey, MapsTheKeysTheGameReads) {
    struct Case {
        int glfw;
        int code;
    } cases[] = {
        {GLFW_KEY_BACKSPACE, 8}, {GLFW_KEY_TAB, 9},          {GLFW_KEY_ENTER, 13},        {GLFW_KEY_LEFT_SHIFT, 16},
        {GLFW_KEY_RIGHT_SHIFT, 16}, {GLFW_KEY_LEFT_CONTROL, 17}, {GLFW_KEY_RIGHT_CONTROL, 17}, {GLFW_KEY_LEFT_ALT, 18},
        {GLFW_KEY_RIGHT_ALT, 18}, {GLFW_KEY_ESCAPE, 27},    {GLFW_KEY_SPACE, 32},        {GLFW_KEY_PAGE_UP, 33},
        {GLFW_KEY_PAGE_DOWN, 34}, {GLFW_KEY_END, 35},        {GLFW_KEY_HOME, 36},         {GLFW_KEY_LEFT, 37},
        {GLFW_KEY_UP, 38},        {GLFW_KEY_RIGHT, 39},      {GLFW_KEY_DOWN, 40},         {GLFW_KEY_INSERT, 45},
        {GLFW_KEY_DELETE, 46},    {GLFW_KEY_0, 48},          {GLFW_KEY_9, 57},            {GLFW_KEY_A, 65},
        {GLFW_KEY_G, 71},         {GLFW_KEY_Z, 90},          {GLFW_KEY_F1, 112},          {GLFW_KEY_F4, 115},
        {GLFW_KEY_F12, 123},      {GLFW_KEY_F13, 0},         {GLFW_KEY_KP_ENTER, 0},      {GLFW_KEY_UNKNOWN, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(host::VirtualKey(c.glfw), c.code) << "GLFW key " << c.glfw;
}

TEST(VirtualKey, MouseButtonsAreCodesOneToThree) {
    EXPECT_EQ(host::MouseButtonKey(GLFW_MOUSE_BUTTON_LEFT), 1);
    EXPECT_EQ(host::MouseButtonKey(GLFW_MOUSE_BUTTON_RIGHT), 2);
    EXPECT_EQ(host::MouseButtonKey(GLFW_MOUSE_BUTTON_MIDDLE), 3);
    EXPECT_EQ(host::MouseButtonKey(GLFW_MOUSE_BUTTON_4), 0);
}

}  // namespace
