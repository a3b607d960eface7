/*
 * Keeps the one registered App, the update rate and the chosen device in file-level globals, and
 * sends every device query through Dev(), which falls back to a built-in headless device while
 * none is set. Raw display modes are filtered, then wrapped as shared DisplayMode objects.
 * RenderFrame and RunUpdate each run one step of the loop, and UpdateSchedule counts the
 * fixed-rate updates owed since its last call.
 */
#include "host/App.h"

#include <algorithm>

#include "host/Graphics.h"
#include "host/Input.h"
#include "host/Runtime.h"

namespace {

App* g_app = nullptr;
int g_updateRate = 60;
host::HeadlessDevice g_headless;
host::Device* g_device = nullptr;

host::Device& Dev() { return g_device ? *g_device : g_headless; }

}  // namespace

App::App() {
    // A second App made while one is registered goes to Error.
    if (g_app) Error("App has already been created");
    g_app = this;
}

App::~App() {
    // Only the registered object clears the registration, so destroying some other App leaves it
    // in place.
    if (g_app == this) g_app = nullptr;
}

App* CurrentApp() { return g_app; }

void SetUpdateRate(int hertz) { g_updateRate = hertz; }
int UpdateRate() { return g_updateRate; }
int DeviceWidth() { return Dev().Width(); }
int DeviceHeight() { return Dev().Height(); }

Array<DisplayModePtr> DisplayModes() {
    std::vector<host::ModeInfo> modes = host::FilterModes(Dev().Modes());
    Array<DisplayModePtr> out(static_cast<int>(modes.size()));
    for (size_t i = 0; i < modes.size(); ++i)
        out[static_cast<int>(i)] = std::make_shared<DisplayMode>(modes[i].width, modes[i].height);
    return out;
}

DisplayModePtr DesktopMode() {
    host::ModeInfo m = Dev().Desktop();
    return std::make_shared<DisplayMode>(m.width, m.height);
}

void SetDeviceWindow(int width, int height, int flags) { Dev().SetWindow(width, height, (flags & 1) != 0); }

namespace host {

std::vector<ModeInfo> FilterModes(const std::vector<ModeInfo>& raw) {
    std::vector<ModeInfo> out;
    for (const ModeInfo& m : raw) {
        // Shallow modes are dropped before the duplicate test, so they never keep out a later
        // deeper mode of the same size.
        if (m.bitsPerPixel < 15) continue;
        bool seen = std::any_of(out.begin(), out.end(),
                                [&](const ModeInfo& o) { return o.width == m.width && o.height == m.height; });
        if (!seen) out.push_back(m);
    }
    return out;
}

void SetDevice(Device* device) { g_device = device; }
HeadlessDevice& Headless() { return g_headless; }
void ResetApp() { g_app = nullptr; }

void RenderFrame(App& app) {
    ResetDrawState();
    // The pass object's lifetime spans OnRender.
    RenderPass pass;
    app.OnRender();
}

void RunUpdate(App& app) {
    app.OnUpdate();
    InputSeen();
}

void UpdateSchedule::Start(double now) { next_ = now; }

int UpdateSchedule::Due(double now, int rate) {
    // A rate of zero or less owes nothing and leaves next_ as it was.
    if (rate <= 0) return 0;
    const double period = 1.0 / rate;
    int due = 0;
    // At rate 60 with now 0.1 s past next_: next_ moves through 1/60, 2/60 and 3/60 past it, each
    // still at or before now, so the fourth step resets next_ to now + 1/60 and Due returns 4.
    while (now >= next_) {
        next_ += period;
        if (++due == 4) {
            // The most one pass catches up: the schedule restarts from now,
            // whether or not it is still behind.
            next_ = now + period;
            break;
        }
    }
    return due;
}

}  // namespace host
