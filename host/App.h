// The application base class, the device window and its display modes, and
// the fixed-rate main loop.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "host/Array.h"

class App {
public:
    App();  // registers the one application object
    virtual ~App();
    virtual int OnCreate() { return 0; }
    virtual int OnUpdate() { return 0; }
    virtual int OnRender() { return 0; }
};

App* CurrentApp();

class DisplayMode {
public:
    DisplayMode(int width, int height) : Width(width), Height(height) {}
    int Width;
    int Height;
};
using DisplayModePtr = std::shared_ptr<DisplayMode>;

void SetUpdateRate(int hertz);
int UpdateRate();
int DeviceWidth();
int DeviceHeight();
// Each width x height once (first kept), at least 15 bits per pixel,
// ascending by depth and then pixel count.
Array<DisplayModePtr> DisplayModes();
DisplayModePtr DesktopMode();
// flags 1: full screen. DeviceWidth/DeviceHeight report the new size at once.
void SetDeviceWindow(int width, int height, int flags);

namespace host {

struct ModeInfo {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 24;
};

// Keeps the listed order, drops modes below 15 bits per pixel and repeated sizes.
std::vector<ModeInfo> FilterModes(const std::vector<ModeInfo>& raw);

// The window behind the device operations: the GLFW window in the game, a
// headless stand-in in tests.
class Device {
public:
    virtual ~Device() = default;
    virtual int Width() = 0;
    virtual int Height() = 0;
    virtual std::vector<ModeInfo> Modes() = 0;  // raw, in the window library's order
    virtual ModeInfo Desktop() = 0;
    virtual void SetWindow(int width, int height, bool fullscreen) = 0;
};

// A window of settable size and a fake mode list; the default device.
class HeadlessDevice : public Device {
public:
    int Width() override { return width; }
    int Height() override { return height; }
    std::vector<ModeInfo> Modes() override { return modes; }
    ModeInfo Desktop() override { return desktop; }
    void SetWindow(int w, int h, bool full) override {
        width = w;
        height = h;
        fullscreen = full;
    }

    int width = 640;
    int height = 480;
    bool fullscreen = false;
    std::vector<ModeInfo> modes = std::vector<ModeInfo>(1, ModeInfo{640, 480, 24});
    ModeInfo desktop{640, 480, 24};
};

void SetDevice(Device* device);  // not owned; nullptr restores the headless one
HeadlessDevice& Headless();

// Forgets the application object (tests create several in one process).
void ResetApp();

// One frame as the loop renders it: colour white and alpha 1, then OnRender
// inside the render pass.
void RenderFrame(App& app);
// One fixed-step update as the loop runs it: OnUpdate, after which the
// presses so far count as seen.
void RunUpdate(App& app);

// The fixed-step schedule: at `rate` updates a second, at most 4 per pass;
// after 4 catch-ups the schedule restarts from the current time.
class UpdateSchedule {
public:
    void Start(double now);
    // How many updates are due at `now`.
    int Due(double now, int rate);
    // When the next update is due.
    double NextUpdate() const { return next_; }

private:
    double next_ = 0.0;
};

}  // namespace host
