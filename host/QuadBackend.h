// Draws in the form a graphics card takes them: an image becomes a textured
// quad (four screen corners and the frame's texture coordinates), a line two
// end points, each in the draw state's colour. A subclass issues them. The
// draws of a frame can be kept, so that the frame can be issued again without
// running the game's render pass.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "host/Graphics.h"

namespace host {

class QuadBackend : public GraphicsBackend {
public:
    struct Draw {
        enum Kind { kClear, kQuad, kLine } kind = kClear;
        std::shared_ptr<Surface> surface;  // quads: keeps the texture alive
        std::array<Point, 4> corners{};    // quads: 4 corners; lines: the first 2
        float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;
        float red = 0.0f, green = 0.0f, blue = 0.0f, alpha = 1.0f;  // 0 to 1
    };

    void Clear(float red, float green, float blue) override;
    void DrawImage(const Image& image, int frame, float x, float y, float rotation, float scaleX, float scaleY,
                   const DrawState& state) override;
    void DrawLine(float x1, float y1, float x2, float y2, const DrawState& state) override;

    // Forgets the frame kept so far and keeps every draw from now on.
    void StartKeeping();
    void StopKeeping() { keeping_ = false; }
    // Draws the kept frame again on a buffer cleared to black first, so the
    // picture never depends on what the buffer held (black when nothing was
    // kept yet).
    void RedrawKept();

protected:
    virtual void Issue(const Draw& draw) = 0;
    // The texture's side for a surface side (texture coordinates are
    // fractions of it).
    virtual int TextureSize(int size) const { return size; }
    // Lets go of the kept draws and the surfaces they hold.
    void ForgetKept() { kept_.clear(); }

private:
    // Gives the draw its colour, issues it and keeps it while keeping.
    void Submit(Draw& draw, const DrawState& state);

    bool keeping_ = false;
    std::vector<Draw> kept_;
};

}  // namespace host
