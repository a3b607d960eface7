// Drawing with OpenGL 1.1 fixed-function calls: textured quads and lines.
#pragma once

#include "host/QuadBackend.h"

namespace host {

class GLBackend : public QuadBackend {
public:
    // Needs the window's context to be current.
    GLBackend();
    ~GLBackend() override;

    // Pixel coordinates of a deviceWidth x deviceHeight device with y down,
    // stretched over a framebuffer of the given size.
    void SetView(int deviceWidth, int deviceHeight, int framebufferWidth, int framebufferHeight);
    // The framebuffer alone changed size; the device keeps its size.
    void SetFramebuffer(int framebufferWidth, int framebufferHeight);

    void ReleaseTexture(uint32_t texture) override;

protected:
    void Issue(const Draw& draw) override;
    int TextureSize(int size) const override;

private:
    // Makes or refreshes the surface's texture; false when it cannot be made.
    bool Upload(Surface& surface);
    void UseTexture(uint32_t texture);

    bool anySize_ = true;   // textures need not be powers of two
    int maxTexture_ = 1024;
    bool texturing_ = false;
    uint32_t bound_ = 0;
};

}  // namespace host
