/*
 * Opens the default OpenAL device, makes a new context on it current, and when a later step fails,
 * releases whatever was already made, so both handles end up null.
 */
#include "host/ALAudio.h"

#include "host/Runtime.h"

namespace host {

ALAudio::ALAudio() {
    device_ = alcOpenDevice(nullptr);
    if (!device_) {
        Print("alcOpenDevice failed");
        return;
    }
    context_ = alcCreateContext(device_, nullptr);
    if (!context_) {
        Print("alcCreateContext failed");
        Close();
        return;
    }
    if (!alcMakeContextCurrent(context_)) {
        Print("alcMakeContextCurrent failed");
        Close();
    }
}

void ALAudio::Close() {
    if (context_) {
        // The context stops being current before it is destroyed, so OpenAL is never left holding
        // a destroyed context as current.
        if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        context_ = nullptr;
    }
    if (device_) {
        alcCloseDevice(device_);
        device_ = nullptr;
    }
}

}  // namespace host
