/*
 * Turns clears, images and lines into Draw records. Submit gives each one its colour, hands it to
 * the subclass through Issue and, between StartKeeping and StopKeeping, appends it to kept_.
 * RedrawKept replays those records later without the game drawing again.
 */
#include "host/QuadBackend.h"

#include <utility>

namespace host {

void QuadBackend::Clear(float red, float green, float blue) {
    Draw draw;
    draw.kind = Draw::kClear;
    Submit(draw, DrawState{red, green, blue, 1.0f});
}

void QuadBackend::DrawImage(const Image& image, int frame, float x, float y, float rotation, float scaleX,
                            float scaleY, const DrawState& state) {
    const std::shared_ptr<Surface>& surface = image.GetSurface();
    if (!surface) return;

    Draw draw;
    draw.kind = Draw::kQuad;
    draw.surface = surface;
    const Image::Frame& f = image.FrameAt(frame);
    // Texture coordinates are fractions of TextureSize, which a subclass may make larger than the
    // surface: a 64-pixel-wide frame at x 64 on a texture 256 wide gives u0 0.25 and u1 0.5.
    const float texWidth = static_cast<float>(TextureSize(surface->width));
    const float texHeight = static_cast<float>(TextureSize(surface->height));
    draw.u0 = static_cast<float>(f.x) / texWidth;
    draw.v0 = static_cast<float>(f.y) / texHeight;
    draw.u1 = static_cast<float>(f.x + image.Width()) / texWidth;
    draw.v1 = static_cast<float>(f.y + image.Height()) / texHeight;
    draw.corners = QuadCorners(static_cast<float>(image.Width()), static_cast<float>(image.Height()),
                               image.HandleX(), image.HandleY(), x, y, rotation, scaleX, scaleY);
    Submit(draw, state);
}

void QuadBackend::DrawLine(float x1, float y1, float x2, float y2, const DrawState& state) {
    Draw draw;
    draw.kind = Draw::kLine;
    // Through pixel centres, so a line along a row lights that row.
    draw.corners[0] = {x1 + 0.5f, y1 + 0.5f};
    draw.corners[1] = {x2 + 0.5f, y2 + 0.5f};
    Submit(draw, state);
}

void QuadBackend::Submit(Draw& draw, const DrawState& state) {
    // The draw state's colour channels are divided by 255 to reach the 0 to 1 range, while alpha
    // is passed on unchanged; Clear always sends alpha 1.
    draw.red = state.red / 255.0f;
    draw.green = state.green / 255.0f;
    draw.blue = state.blue / 255.0f;
    draw.alpha = state.alpha;
    Issue(draw);
    // Issue runs before the move, because moving the draw into kept_ empties its surface pointer.
    if (keeping_) kept_.push_back(std::move(draw));
}

void QuadBackend::StartKeeping() {
    kept_.clear();
    keeping_ = true;
}

void QuadBackend::RedrawKept() {
    // A default Draw is a kClear with colour 0, 0, 0 and alpha 1, and that is what clears the
    // buffer to black.
    Issue(Draw{});
    for (const Draw& draw : kept_) Issue(draw);
}

}  // namespace host
