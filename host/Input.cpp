/*
 * Keeps a held level for each key plus a latch for presses no update has seen yet. Window events
 * set both, and the loop clears the latches through InputSeen after each update. The Set functions
 * write levels directly and drop the latch. Mouse buttons share the key arrays as codes 1 to 3,
 * and touch slot 0 reads the left button and the pointer.
 */
#include "host/Input.h"

namespace {

bool g_held[kKeyCount] = {};
// Pressed since the last update ended; cleared once an update has run.
bool g_pressed[kKeyCount] = {};
float g_mouseX = 0.0f;
float g_mouseY = 0.0f;
bool g_ownPointer = false;

bool Valid(int key) { return key >= 0 && key < kKeyCount; }
// Reads the arrays unchecked, so callers must pass a valid key: KeyDown checks with Valid first,
// and MouseDown checks that ButtonKey gave a code.
bool Down(int key) { return g_held[key] || g_pressed[key]; }
// Buttons 0, 1 and 2 become key codes 1, 2 and 3; any other button gives -1, which Valid rejects,
// so its events are ignored.
int ButtonKey(int button) { return button >= 0 && button < 3 ? KEY_LMB + button : -1; }

}  // namespace

bool KeyDown(int key) { return Valid(key) && Down(key); }

bool MouseDown(int button) { return ButtonKey(button) >= 0 && Down(ButtonKey(button)); }

float MouseX() { return g_mouseX; }

float MouseY() { return g_mouseY; }

bool TouchDown(int index) { return index == 0 && Down(KEY_LMB); }

float TouchX(int index) { return index == 0 ? g_mouseX : 0.0f; }

float TouchY(int index) { return index == 0 ? g_mouseY : 0.0f; }

void DrawsOwnPointer() { g_ownPointer = true; }

namespace host {

bool TakeOwnPointer() {
    const bool drawn = g_ownPointer;
    g_ownPointer = false;
    return drawn;
}

void KeyEvent(int key, bool down) {
    if (!Valid(key)) return;
    g_held[key] = down;
    // A release leaves the latch set: a press and its release inside one update still reads as
    // down until InputSeen runs.
    if (down) g_pressed[key] = true;
}

void MouseButtonEvent(int button, bool down) { KeyEvent(ButtonKey(button), down); }

void InputSeen() {
    for (bool& pressed : g_pressed) pressed = false;
}

void SetKey(int key, bool down) {
    if (!Valid(key)) return;
    g_held[key] = down;
    // Dropping the latch makes SetKey(key, false) read as up at once.
    g_pressed[key] = false;
}

void SetMouseButton(int button, bool down) { SetKey(ButtonKey(button), down); }

void SetMousePosition(float x, float y) {
    g_mouseX = x;
    g_mouseY = y;
}

void ResetInput() {
    for (int key = 0; key < kKeyCount; ++key) SetKey(key, false);
    g_mouseX = 0.0f;
    g_mouseY = 0.0f;
}

}  // namespace host
