// The game window over GLFW 3: the device size, display modes and window
// switches, the keyboard and mouse callbacks feeding the input state, and the
// system's requests to redraw.
#pragma once

#include <GLFW/glfw3.h>

#include "host/App.h"
#include "host/GLBackend.h"

namespace host {

class GlfwDevice : public Device {
public:
    // Opens the 640 x 480 window "Zenthar" and makes its context current;
    // Window() is null when that failed.
    GlfwDevice();
    ~GlfwDevice() override;

    GLFWwindow* Window() const { return window_; }
    // Attaches the backend whose view follows the window (not owned).
    void SetBackend(GLBackend* backend);
    // Focused and not iconified: only then does the game run.
    bool Active() const { return focused_ && !iconified_; }
    // True once after the system asked for the window to be redrawn (it was
    // uncovered, moved or mapped again).
    bool TakeRedrawRequest();
    // Shows or hides the system's cursor while it is over the window.
    void ShowSystemCursor(bool show);

    int Width() override { return width_; }
    int Height() override { return height_; }
    std::vector<ModeInfo> Modes() override;
    ModeInfo Desktop() override;
    void SetWindow(int width, int height, bool fullscreen) override;

private:
    static GlfwDevice& Of(GLFWwindow* window);
    void ApplyView();
    void OnKey(int key, int action);
    void OnCursor(double x, double y);

    GLFWwindow* window_ = nullptr;
    GLBackend* backend_ = nullptr;
    int width_ = 640;
    int height_ = 480;
    bool fullscreen_ = false;
    int windowWidth_ = 640;  // the window's size in screen coordinates
    int windowHeight_ = 480;
    int windowX_ = 0;  // where the window goes back to from full screen
    int windowY_ = 0;
    bool focused_ = true;
    bool iconified_ = false;
    bool redraw_ = false;
    bool cursorShown_ = true;
    // Left and right modifier keys, so that releasing one keeps the code held
    // while the other is down.
    bool shift_[2] = {};
    bool control_[2] = {};
    bool alt_[2] = {};
};

}  // namespace host
