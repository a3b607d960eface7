/*
 * Wraps a GLFW window as the game's Device. The constructor creates the window, makes its context
 * current and routes every GLFW callback back to this object through the window's user pointer
 * (Of). Key, button and cursor callbacks turn into input calls. Focus, iconify, refresh and size
 * callbacks only update the flags and the window size that Active, TakeRedrawRequest and OnCursor
 * read. width_ and height_ are the game's own pixel space; ApplyView sends them with the
 * framebuffer size to the attached backend, so SetBackend comes after construction and SetWindow
 * applies the view again after each switch.
 */
#include "host/GlfwDevice.h"

#include "host/GlfwKeys.h"
#include "host/Input.h"

namespace host {

namespace {

// Colour depth is the sum of the red, green and blue bits, so an 8/8/8 mode reports 24, the same
// depth Desktop falls back to.
ModeInfo ToMode(const GLFWvidmode& mode) {
    return ModeInfo{mode.width, mode.height, mode.redBits + mode.greenBits + mode.blueBits};
}

}  // namespace

GlfwDevice::GlfwDevice() {
    // Resetting first keeps hints set by earlier GLFW calls from carrying over into this window.
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_RESIZABLE, GLFW_FALSE);
    // Iconifying a full-screen window on focus loss needs a window manager
    // and would suspend the game for nothing.
    glfwWindowHint(GLFW_AUTO_ICONIFY, GLFW_FALSE);
    window_ = glfwCreateWindow(width_, height_, "Zenthar", nullptr, nullptr);
    // On failure no callback is installed and window_ stays null, which Window() reports and
    // ApplyView and SetWindow check before use.
    if (!window_) return;
    // Set before any callback is installed, because Of casts this pointer back to the device; the
    // device must outlive the window and stay at this address.
    glfwSetWindowUserPointer(window_, this);
    glfwMakeContextCurrent(window_);
    glfwSwapInterval(0);  // the loop paces itself with the clock
    // Seeds the windowed position for SetWindow, and the window size OnCursor scales with, until
    // the first size callback arrives.
    glfwGetWindowPos(window_, &windowX_, &windowY_);
    glfwGetWindowSize(window_, &windowWidth_, &windowHeight_);
    focused_ = glfwGetWindowAttrib(window_, GLFW_FOCUSED) != 0;
    iconified_ = glfwGetWindowAttrib(window_, GLFW_ICONIFIED) != 0;

    glfwSetKeyCallback(window_, [](GLFWwindow* w, int key, int, int action, int) { Of(w).OnKey(key, action); });
    glfwSetMouseButtonCallback(window_, [](GLFWwindow*, int button, int action, int) {
        int code = MouseButtonKey(button);
        // MouseButtonKey gives 1 to 3, so the input state sees 0 left, 1 right, 2 middle; any
        // other button gives 0 and is dropped.
        if (code != 0) MouseButtonEvent(code - 1, action != GLFW_RELEASE);
    });
    glfwSetCursorPosCallback(window_, [](GLFWwindow* w, double x, double y) { Of(w).OnCursor(x, y); });
    glfwSetWindowFocusCallback(window_, [](GLFWwindow* w, int focused) { Of(w).focused_ = focused != 0; });
    glfwSetWindowIconifyCallback(window_, [](GLFWwindow* w, int iconified) { Of(w).iconified_ = iconified != 0; });
    glfwSetWindowRefreshCallback(window_, [](GLFWwindow* w) { Of(w).redraw_ = true; });
    glfwSetWindowSizeCallback(window_, [](GLFWwindow* w, int width, int height) {
        Of(w).windowWidth_ = width;
        Of(w).windowHeight_ = height;
    });
    // Before SetBackend there is no backend to tell; SetBackend's ApplyView then reads the
    // framebuffer size itself.
    glfwSetFramebufferSizeCallback(window_, [](GLFWwindow* w, int width, int height) {
        GlfwDevice& device = Of(w);
        if (device.backend_) device.backend_->SetFramebuffer(width, height);
    });

    // Reports the pointer's starting position at once instead of waiting for the first movement.
    double x = 0.0, y = 0.0;
    glfwGetCursorPos(window_, &x, &y);
    OnCursor(x, y);
}

GlfwDevice::~GlfwDevice() {
    if (window_) glfwDestroyWindow(window_);
}

// Read and clear, so each batch of refresh requests yields at most one redraw.
bool GlfwDevice::TakeRedrawRequest() {
    const bool asked = redraw_;
    redraw_ = false;
    return asked;
}

void GlfwDevice::ShowSystemCursor(bool show) {
    // The loop calls this every frame, so an unchanged state costs no GLFW call.
    if (show == cursorShown_) return;
    cursorShown_ = show;
    // A hidden cursor shows again outside the window and once it is gone.
    glfwSetInputMode(window_, GLFW_CURSOR, show ? GLFW_CURSOR_NORMAL : GLFW_CURSOR_HIDDEN);
}

// Valid only for a window created by GlfwDevice, whose user pointer holds the device.
GlfwDevice& GlfwDevice::Of(GLFWwindow* window) { return *static_cast<GlfwDevice*>(glfwGetWindowUserPointer(window)); }

void GlfwDevice::SetBackend(GLBackend* backend) {
    backend_ = backend;
    ApplyView();
}

void GlfwDevice::ApplyView() {
    if (!backend_ || !window_) return;
    int fbWidth = 0, fbHeight = 0;
    glfwGetFramebufferSize(window_, &fbWidth, &fbHeight);
    backend_->SetView(width_, height_, fbWidth, fbHeight);
}

// Empty when there is no primary monitor or GLFW lists no modes; otherwise in GLFW's order.
std::vector<ModeInfo> GlfwDevice::Modes() {
    std::vector<ModeInfo> out;
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    if (!monitor) return out;
    int count = 0;
    const GLFWvidmode* modes = glfwGetVideoModes(monitor, &count);
    for (int i = 0; modes && i < count; ++i) out.push_back(ToMode(modes[i]));
    return out;
}

ModeInfo GlfwDevice::Desktop() {
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
    return mode ? ToMode(*mode) : ModeInfo{width_, height_, 24};
}

void GlfwDevice::SetWindow(int width, int height, bool fullscreen) {
    // Non-positive sizes and a failed window are ignored, leaving every field as it was.
    if (width <= 0 || height <= 0 || !window_) return;
    GLFWmonitor* monitor = fullscreen ? glfwGetPrimaryMonitor() : nullptr;
    if (monitor) {
        // Saved only when leaving windowed mode, so going from one full-screen mode to another
        // keeps the position to return to.
        if (!fullscreen_) glfwGetWindowPos(window_, &windowX_, &windowY_);
        glfwSetWindowMonitor(window_, monitor, 0, 0, width, height, GLFW_DONT_CARE);
    } else {
        glfwSetWindowMonitor(window_, nullptr, windowX_, windowY_, width, height, GLFW_DONT_CARE);
    }
    fullscreen_ = monitor != nullptr;
    // The game's size is the one asked for, even when the monitor offers only
    // another one: the picture then stretches over the framebuffer.
    width_ = width;
    height_ = height;
    // The size the window actually got, which OnCursor divides by.
    glfwGetWindowSize(window_, &windowWidth_, &windowHeight_);
    ApplyView();
}

void GlfwDevice::OnKey(int key, int action) {
    if (action == GLFW_REPEAT) return;  // keys are level-triggered
    const bool down = action == GLFW_PRESS;
    const int code = VirtualKey(key);
    if (code == 0) return;
    // Records which side changed and reports the code as held while either side is down: left
    // Shift down, right Shift down, left up gives shift_ {false, true} and KeyEvent(16, true);
    // right up then gives KeyEvent(16, false).
    auto pair = [&](bool (&sides)[2], int left) {
        sides[key == left ? 0 : 1] = down;
        KeyEvent(code, sides[0] || sides[1]);
    };
    // 16, 17 and 18 are the codes VirtualKey shares between the left and right Shift, Ctrl and Alt
    // keys.
    switch (code) {
        case 16: pair(shift_, GLFW_KEY_LEFT_SHIFT); break;
        case 17: pair(control_, GLFW_KEY_LEFT_CONTROL); break;
        case 18: pair(alt_, GLFW_KEY_LEFT_ALT); break;
        default: KeyEvent(code, down); break;
    }
}

void GlfwDevice::OnCursor(double x, double y) {
    // Cursor positions come in window coordinates; the game counts device
    // pixels, which differ on high-density screens and when full screen
    // could not get the size asked for.
    const double sx = windowWidth_ > 0 ? static_cast<double>(width_) / windowWidth_ : 1.0;
    const double sy = windowHeight_ > 0 ? static_cast<double>(height_) / windowHeight_ : 1.0;
    SetMousePosition(static_cast<float>(x * sx), static_cast<float>(y * sy));
}

}  // namespace host
