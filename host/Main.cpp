// The game's entry point.
#include "Zenthar.h"
#include "host/GlfwRun.h"

int main() {
    return host::Run([] {
        bbInit();
        bbMain();
    });
}
