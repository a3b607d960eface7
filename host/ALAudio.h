// The audio device, over OpenAL. The host opens it at start and holds it
// until the program ends; the game plays no sound, so nothing is ever
// queued on it.
#pragma once

#include <alc.h>

namespace host {

class ALAudio {
public:
    // Opens the default device and makes a new context on it current. When
    // a step fails, prints one line naming it and goes on without sound.
    ALAudio();
    ~ALAudio() { Close(); }
    ALAudio(const ALAudio&) = delete;
    ALAudio& operator=(const ALAudio&) = delete;

    bool Open() const { return context_ != nullptr; }
    // Releases the context, then the device; closing again does nothing.
    void Close();

private:
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
};

}  // namespace host
