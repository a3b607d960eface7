// The start-up chain and the fixed-rate main loop around the one application
// object, in a GLFW window.
#include <GLFW/glfw3.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "host/ALAudio.h"
#include "host/App.h"
#include "host/FatalSignals.h"
#include "host/GLBackend.h"
#include "host/GlfwDevice.h"
#include "host/GlfwRun.h"
#include "host/Graphics.h"
#include "host/Input.h"
#include "host/Runtime.h"

namespace {

constexpr int kMaxUpdatesPerPass = 4;

void SleepUntil(double when) {
    for (;;) {
        double left = when - glfwGetTime();
        if (left <= 0.0) return;
        std::this_thread::sleep_for(std::chrono::duration<double>(left));
    }
}

void ExitIfClosed(GLFWwindow* window) {
    if (glfwWindowShouldClose(window)) host::Exit(0);
}

}  // namespace

int host::Run(const std::function<void()>& createGlobals) {
    // Console lines show up at once even when stdout is a pipe or a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    glfwSetErrorCallback([](int code, const char* description) {
        std::fprintf(stderr, "GLFW error %d: %s\n", code, description);
    });
    if (!glfwInit()) {
        Print("glfwInit failed");
        host::Exit(-1);
    }
    host::InstallFatalSignalHandlers();
    host::IgnoreFileSizeLimitSignal();

    createGlobals();

    host::GlfwDevice device;
    if (!device.Window()) {
        Print("glfwCreateWindow failed");
        host::Exit(-1);
    }
    host::GLBackend backend;
    device.SetBackend(&backend);
    host::SetDevice(&device);
    host::SetGraphicsBackend(&backend);
    host::ALAudio audio;
    // The program never returns from here: it ends through host::Exit.
    host::SetExitHook([&audio] { audio.Close(); });

    App* app = CurrentApp();
    if (!app) Error("No application object");
    app->OnCreate();

    GLFWwindow* window = device.Window();
    host::UpdateSchedule schedule;
    schedule.Start(glfwGetTime());
    for (;;) {
        if (!device.Active()) {
            // Suspended: no update or render runs until the window is back;
            // when the system asks, the last frame is shown again as it was.
            // The game's own pointer stands still meanwhile, so the system's
            // shows.
            device.ShowSystemCursor(true);
            glfwWaitEvents();
            ExitIfClosed(window);
            if (device.TakeRedrawRequest() && !device.Active()) {
                backend.RedrawKept();
                glfwSwapBuffers(window);
            }
            if (device.Active()) schedule.Start(glfwGetTime());
            continue;
        }

        backend.StartKeeping();
        host::RenderFrame(*app);
        backend.StopKeeping();
        // Hidden only while the frame on screen draws the game's own pointer.
        device.ShowSystemCursor(!host::TakeOwnPointer());
        glfwSwapBuffers(window);

        const int rate = UpdateRate();
        SleepUntil(rate > 0 ? schedule.NextUpdate() : glfwGetTime() + 1.0 / 60.0);
        glfwPollEvents();
        ExitIfClosed(window);
        if (!device.Active()) continue;

        const int due = schedule.Due(glfwGetTime(), rate);
        for (int i = 0; i < due && i < kMaxUpdatesPerPass; ++i) host::RunUpdate(*app);
    }
}
