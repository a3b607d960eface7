// The start-up chain and the fixed-rate main loop around the one application
// object, in a GLFW window.
#include <GLFW/glfw3.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>

#include "host/ALAudio.h"
#include "host/App.h"
#include "host/GLBackend.h"
#include "host/GlfwDevice.h"
#include "host/GlfwRun.h"
#include "host/Graphics.h"
#include "host/Input.h"
#include "host/Runtime.h"

namespace {

constexpr int kMaxUpdatesPerPass = 4;

const char* SignalName(int sig) {
    switch (sig) {
        case SIGSEGV: return "SIGSEGV (memory access violation)";
        case SIGBUS: return "SIGBUS (bus error)";
        case SIGFPE: return "SIGFPE (arithmetic error)";
        case SIGILL: return "SIGILL (illegal instruction)";
        case SIGABRT: return "SIGABRT (abort)";
        default: return "unknown signal";
    }
}

// Straight to the console's descriptor: stdout is line-buffered, so nothing
// printed before is left waiting in its buffer.
void WriteConsole(const char* text) {
    size_t left = std::strlen(text);
    while (left > 0) {
        ssize_t n = ::write(1, text, left);
        if (n <= 0) return;
        text += n;
        left -= static_cast<size_t>(n);
    }
}

// Only async-signal-safe calls here: the process may be in any state.
void OnFatalSignal(int sig) {
    WriteConsole("Brasco Runtime Error : Fatal signal ");
    WriteConsole(SignalName(sig));
    WriteConsole("\n");
    _exit(255);
}

void InstallSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigaction(sig, &action, nullptr);
}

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
    InstallSignalHandlers();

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
