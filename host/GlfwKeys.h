// GLFW keys to the virtual-key codes the game tests. Header-only so the
// tables can be checked without a window.
#pragma once

#include <GLFW/glfw3.h>

#include <array>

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

// The first character of UTF-8 text; -1 for null, empty or malformed text.
inline int FirstCharacter(const char* text) {
    if (!text) return -1;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    int length = p[0] < 0x80 ? 1 : (p[0] & 0xE0) == 0xC0 ? 2 : (p[0] & 0xF0) == 0xE0 ? 3 : (p[0] & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || p[0] == 0) return -1;
    int c = length == 1 ? p[0] : p[0] & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80) return -1;
        c = (c << 6) | (p[i] & 0x3F);
    }
    return c;
}

// The virtual-key code of a key whose active layout puts the character
// `name` on it (UTF-8, unshifted, as glfwGetKeyName gives it; null when it
// puts none). Letters and digits follow the layout, so each letter command
// sits on the key that shows its letter:
// - a key that shows a Latin letter or a digit reports that letter or digit;
// - a digit key whose layout puts the digit on a shifted level (French
//   keyboards) keeps its digit;
// - a key that shows a letter of another script (Cyrillic, Greek, ...) keeps
//   the letter of its US position, as the virtual keys of those layouts do;
// - a letter key that shows a mark or an accented letter has no code;
// - keys without a printable character keep VirtualKey's code.
inline int LayoutKey(int key, const char* name) {
    if (key < GLFW_KEY_APOSTROPHE || key > GLFW_KEY_WORLD_2) return VirtualKey(key);
    const int c = FirstCharacter(name);
    if (c >= 'a' && c <= 'z') return 'A' + (c - 'a');
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
    constexpr int kOtherScripts = 0x370;  // Greek and every script after it
    if (c < 0 || c >= kOtherScripts || (key >= GLFW_KEY_0 && key <= GLFW_KEY_9)) return VirtualKey(key);
    return 0;
}

// The codes of key presses and releases. A release reports the code its key
// went down with, so a key held while the layout changes is let go.
class KeyCodes {
public:
    KeyCodes() { held_.fill(-1); }

    int Press(int key, const char* name) {
        const int code = LayoutKey(key, name);
        if (Known(key)) held_[static_cast<size_t>(key)] = code;
        return code;
    }
    int Release(int key, const char* name) {
        if (!Known(key) || held_[static_cast<size_t>(key)] < 0) return LayoutKey(key, name);
        const int code = held_[static_cast<size_t>(key)];
        held_[static_cast<size_t>(key)] = -1;
        return code;
    }

private:
    static bool Known(int key) { return key >= 0 && key <= GLFW_KEY_LAST; }
    std::array<int, GLFW_KEY_LAST + 1> held_;  // code each key went down with, -1 when up
};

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
