// Runs an application in a GLFW window: the start-up chain and the main loop.
#pragma once

#include <functional>

namespace host {

// Initialises the window library (exit -1 with "glfwInit failed" when it
// cannot), installs the fatal signal handlers, calls createGlobals (which
// assigns the globals and creates the application object), opens the window
// and the audio device (closed again however the program ends), calls
// OnCreate and runs the loop until the program ends.
int Run(const std::function<void()>& createGlobals);

}  // namespace host
