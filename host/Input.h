// Keyboard, mouse and touch state with virtual-key codes. Inputs are
// level-triggered, but a press is latched until an update has seen it, so a
// tap shorter than one update is never lost.
#pragma once

enum KeyCode {
    KEY_LMB = 1,
    KEY_RMB = 2,
    KEY_MMB = 3,
    KEY_BACKSPACE = 8,
    KEY_TAB = 9,
    KEY_ENTER = 13,
    KEY_SHIFT = 16,
    KEY_CONTROL = 17,
    KEY_ESCAPE = 27,
    KEY_SPACE = 32,
    KEY_LEFT = 37,
    KEY_UP = 38,
    KEY_RIGHT = 39,
    KEY_DOWN = 40,
    KEY_0 = 48,  // digits 48 to 57
    KEY_A = 65,  // letters 65 to 90
    KEY_F1 = 112,  // F1 to F12: 112 to 123
    KEY_F4 = 115,
};

constexpr int kKeyCount = 256;
constexpr int kTouchSlots = 32;

// Held now, or pressed since the last update ended.
bool KeyDown(int key);
// Button 0 is the left button, 1 the right, 2 the middle (key codes 1 to 3).
bool MouseDown(int button = 0);
float MouseX();
float MouseY();
// Slot 0 mirrors the left mouse button and the pointer.
bool TouchDown(int index = 0);
float TouchX(int index = 0);
float TouchY(int index = 0);

// The frame being rendered draws the game's own mouse pointer: while the
// frames shown do, the system's cursor is hidden over the window, so the
// player sees one pointer, and pages without one keep the system's.
void DrawsOwnPointer();

namespace host {

// Whether DrawsOwnPointer was called since the last call; clears it.
bool TakeOwnPointer();

// Press and release events from the window. A press reads as held until an
// update has seen it, even when its release came first.
void KeyEvent(int key, bool down);
void MouseButtonEvent(int button, bool down);
// The loop calls this after every update: the presses so far have been seen.
void InputSeen();

// Sets the level at once, with no latching (tests drive the game this way).
void SetKey(int key, bool down);
void SetMouseButton(int button, bool down);
void SetMousePosition(float x, float y);
void ResetInput();

}  // namespace host
