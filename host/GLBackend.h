// Drawing with OpenGL 1.1 fixed-function calls: textured quads and lines.
#pragma once

#include "host/Graphics.h"

namespace host {

class GLBackend : public GraphicsBackend {
public:
    // Needs the window's context to be current.
    GLBackend();

    // Pixel coordinates of a deviceWidth x deviceHeight device with y down,
    // stretched over a framebuffer of the given size.
    void SetView(int deviceWidth, int deviceHeight, int framebufferWidth, int framebufferHeight);
    // The framebuffer alone changed size; the device keeps its size.
    void SetFramebuffer(int framebufferWidth, int framebufferHeight);

    void Clear(float red, float green, float blue) override;
    void DrawImage(const Image& image, int frame, float x, float y, float rotation, float scaleX, float scaleY,
                   const DrawState& state) override;
    void DrawLine(float x1, float y1, float x2, float y2, const DrawState& state) override;
    void ReleaseTexture(uint32_t texture) override;

private:
    // Makes or refreshes the surface's texture; false when it cannot be made.
    bool Upload(Surface& surface);
    int TextureSize(int size) const;
    void UseTexture(uint32_t texture);

    bool anySize_ = true;   // textures need not be powers of two
    int maxTexture_ = 1024;
    bool texturing_ = false;
    uint32_t bound_ = 0;
};

}  // namespace host
