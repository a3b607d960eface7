// GLFW key codes to the virtual-key codes the game tests. Header-only so the
// table can be checked without a window.
#pragma once

#include <GLFW/glfw3.h>

namespace host {

// The virtual-key code of a GLFW key, or 0 for keys the game has no code for.
// Both Shift, Ctrl and Alt keys share one code each.
inline int VirtualKey(int key) {
    if (key >= GLFW_KEY_A && key <= GLFW_KEY_Z) return 65 + (key - GLFW_KEY_A);
    if (key >= GLFW_KEY_0 && key <= GLFW_KEY_9) return 48 + (key - GLFW_KEY_0);
    if (key >= GLFW_KEY_F1 && key <= GLFW_KEY_F12) return 112 + (key - GLFW_KEY_F1);
    switch (key) {
        case GLFW_KEY_BACKSPACE: return 8;
        case GLFW_KEY_TAB: return 9;
        case GLFW_KEY_ENTER: return 13;
        case GLFW_KEY_LEFT_SHIFT:
        case GLFW_KEY_RIGHT_SHIFT: return 16;
        case GLFW_KEY_LEFT_CONTROL:
        case GLFW_KEY_RIGHT_CONTROL: return 17;
        case GLFW_KEY_LEFT_ALT:
        case GLFW_KEY_RIGHT_ALT: return 18;
        case GLFW_KEY_ESCAPE: return 27;
        case GLFW_KEY_SPACE: return 32;
        case GLFW_KEY_PAGE_UP: return 33;
        case GLFW_KEY_PAGE_DOWN: return 34;
        case GLFW_KEY_END: return 35;
        case GLFW_KEY_HOME: return 36;
        case GLFW_KEY_LEFT: return 37;
        case GLFW_KEY_UP: return 38;
        case GLFW_KEY_RIGHT: return 39;
        case GLFW_KEY_DOWN: return 40;
        case GLFW_KEY_INSERT: return 45;
        case GLFW_KEY_DELETE: return 46;
        default: return 0;
    }
}

// Key code of a GLFW mouse button: 1 left, 2 right, 3 middle, else 0.
inline int MouseButtonKey(int button) {
    switch (button) {
        case GLFW_MOUSE_BUTTON_LEFT: return 1;
        case GLFW_MOUSE_BUTTON_RIGHT: return 2;
        case GLFW_MOUSE_BUTTON_MIDDLE: return 3;
        default: return 0;
    }
}

}  // namespace host
