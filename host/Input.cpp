#include "host/Input.h"

namespace {

bool g_keys[kKeyCount] = {};
float g_mouseX = 0.0f;
float g_mouseY = 0.0f;

}  // namespace

bool KeyDown(int key) { return key >= 0 && key < kKeyCount && g_keys[key]; }

bool MouseDown(int button) { return button >= 0 && button < 3 && g_keys[KEY_LMB + button]; }

float MouseX() { return g_mouseX; }

float MouseY() { return g_mouseY; }

bool TouchDown(int index) { return index == 0 && g_keys[KEY_LMB]; }

float TouchX(int index) { return index == 0 ? g_mouseX : 0.0f; }

float TouchY(int index) { return index == 0 ? g_mouseY : 0.0f; }

namespace host {

void SetKey(int key, bool down) {
    if (key >= 0 && key < kKeyCount) g_keys[key] = down;
}

void SetMouseButton(int button, bool down) {
    if (button >= 0 && button < 3) g_keys[KEY_LMB + button] = down;
}

void SetMousePosition(float x, float y) {
    g_mouseX = x;
    g_mouseY = y;
}

void ResetInput() {
    for (bool& key : g_keys) key = false;
    g_mouseX = 0.0f;
    g_mouseY = 0.0f;
}

}  // namespace host
