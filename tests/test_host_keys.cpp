// GLFW keys and buttons to the game's virtual-key codes, in any keyboard layout.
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

// Keys without a printable character keep their codes in every layout:
// the window library gives them no character, and one given anyway is not
// looked at.
TEST(LayoutKey, KeysWithoutACharacterKeepTheirCodes) {
    const int keys[] = {GLFW_KEY_BACKSPACE, GLFW_KEY_TAB,   GLFW_KEY_ENTER,    GLFW_KEY_LEFT_SHIFT, GLFW_KEY_RIGHT_ALT,
                        GLFW_KEY_ESCAPE,    GLFW_KEY_SPACE, GLFW_KEY_PAGE_UP,  GLFW_KEY_HOME,       GLFW_KEY_LEFT,
                        GLFW_KEY_UP,        GLFW_KEY_DOWN,  GLFW_KEY_DELETE,   GLFW_KEY_F1,         GLFW_KEY_F4,
                        GLFW_KEY_F12,       GLFW_KEY_F13,   GLFW_KEY_KP_1,     GLFW_KEY_KP_ENTER,   GLFW_KEY_UNKNOWN};
    for (int key : keys) {
        EXPECT_EQ(host::LayoutKey(key, nullptr), host::VirtualKey(key)) << "GLFW key " << key;
        EXPECT_EQ(host::LayoutKey(key, "z"), host::VirtualKey(key)) << "GLFW key " << key;
    }
}

// Printable keys report the letter or digit the layout shows on them.
TEST(LayoutKey, LettersAndDigitsAreWhatTheKeyShows) {
    struct Case {
        int glfw;  // the key's US position
        const char* shows;
        int code;
    } cases[] = {
        // US
        {GLFW_KEY_Z, "z", 90}, {GLFW_KEY_W, "w", 87}, {GLFW_KEY_0, "0", 48}, {GLFW_KEY_APOSTROPHE, "'", 0},
        // French: letters move; the comma has no letter; the digits sit on the
        // shifted level and stay where they are.
        {GLFW_KEY_W, "z", 90}, {GLFW_KEY_Z, "w", 87}, {GLFW_KEY_Q, "a", 65}, {GLFW_KEY_SEMICOLON, "m", 77},
        {GLFW_KEY_M, ",", 0}, {GLFW_KEY_1, "&", 49}, {GLFW_KEY_2, "\xc3\xa9", 50},
        // German: Y and Z swap; u umlaut is not one of the game's letters.
        {GLFW_KEY_Y, "z", 90}, {GLFW_KEY_Z, "y", 89}, {GLFW_KEY_LEFT_BRACKET, "\xc3\xbc", 0},
        // Dvorak
        {GLFW_KEY_SLASH, "z", 90}, {GLFW_KEY_Z, ";", 0},
        // Cyrillic and Greek letters: the US letter of the key.
        {GLFW_KEY_A, "\xd1\x84", 65}, {GLFW_KEY_Q, "\xce\xb5", 81},
        // Capitals, and no usable character at all.
        {GLFW_KEY_A, "A", 65}, {GLFW_KEY_A, nullptr, 65}, {GLFW_KEY_A, "", 65}, {GLFW_KEY_A, "\xc3", 65},
        {GLFW_KEY_COMMA, nullptr, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(host::LayoutKey(c.glfw, c.shows), c.code) << "GLFW key " << c.glfw << " showing "
                                                            << (c.shows ? c.shows : "nothing");
}

// A key held while the layout changes lets go of the code it went down with.
TEST(KeyCodes, AReleaseReportsTheCodeOfItsPress) {
    host::KeyCodes keys;
    EXPECT_EQ(keys.Press(GLFW_KEY_W, "w"), 87);
    EXPECT_EQ(keys.Press(GLFW_KEY_Z, "z"), 90);
    EXPECT_EQ(keys.Release(GLFW_KEY_W, "z"), 87);  // the French layout came in between
    EXPECT_EQ(keys.Release(GLFW_KEY_Z, "w"), 90);
    // Released again, or never seen going down: what the layout shows now.
    EXPECT_EQ(keys.Release(GLFW_KEY_W, "z"), 90);
    EXPECT_EQ(keys.Press(GLFW_KEY_LEFT, nullptr), 37);
    EXPECT_EQ(keys.Release(GLFW_KEY_LEFT, nullptr), 37);
    EXPECT_EQ(keys.Release(GLFW_KEY_UNKNOWN, nullptr), 0);
}

TEST(VirtualKey, MouseButtonsAreCodesOneToThree) {
    EXPECT_EQ(host::MouseButtonKey(GLFW_MOUSE_BUTTON_LEFT), 1);
    EXPECT_EQ(host::MouseButtonKey(GLFW_MOUSE_BUTTON_RIGHT), 2);
    EXPECT_EQ(host::MouseButtonKey(GLFW_MOUSE_BUTTON_MIDDLE), 3);
    EXPECT_EQ(host::MouseButtonKey(GLFW_MOUSE_BUTTON_4), 0);
}

}  // namespace
