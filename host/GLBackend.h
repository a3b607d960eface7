// Drawing with OpenGL 1.1 fixed-function calls: textured quads and lines.
#pragma once

#include <memory>
#include <vector>

#include "host/Graphics.h"

namespace host {

class GLBackend : public GraphicsBackend {
public:
    // Needs the window's context to be current.
    GLBackend();
    ~GLBackend() override;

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

    // The draws between BeginFrame and EndFrame are kept, so that Redraw can
    // show the same picture again without running the game's render pass.
    void BeginFrame();
    void EndFrame();
    void Redraw();

private:
    // One GL draw as issued: a clear, a textured quad or a line.
    struct Draw {
        enum Kind { kClear, kQuad, kLine } kind = kClear;
        std::shared_ptr<Surface> surface;  // quads: keeps the texture alive
        std::array<Point, 4> corners{};    // quads: 4 corners; lines: the first 2
        float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;
        float red = 0.0f, green = 0.0f, blue = 0.0f, alpha = 1.0f;  // 0 to 1
    };

    // Gives the draw its colour, issues it and keeps it inside a frame.
    void Submit(Draw& draw, const DrawState& state);
    void Issue(const Draw& draw);

    // Makes or refreshes the surface's texture; false when it cannot be made.
    bool Upload(Surface& surface);
    int TextureSize(int size) const;
    void UseTexture(uint32_t texture);

    bool anySize_ = true;   // textures need not be powers of two
    int maxTexture_ = 1024;
    bool texturing_ = false;
    uint32_t bound_ = 0;
    bool keeping_ = false;
    std::vector<Draw> kept_;
};

}  // namespace host
