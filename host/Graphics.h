// Images and drawing. Drawing goes to the installed backend: OpenGL in the
// game, a recording backend in tests (the default until one is installed).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "host/Array.h"
#include "host/String.h"

// Raw ARGB pixels shared by an image and every frame grabbed from it.
struct Surface {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // row by row, ARGB
    uint32_t texture = 0;          // backend's texture name, 0 when none yet
    bool dirty = true;             // pixels changed since the texture was made
    ~Surface();
};

class Image {
public:
    static int DefaultFlags;  // 0 for the whole run: handle at the top-left corner

    struct Frame {
        int x = 0;
        int y = 0;
    };

    Image(std::shared_ptr<Surface> surface, int width, int height, std::vector<Frame> frames);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Frames() const { return static_cast<int>(frames_.size()); }
    float HandleX() const { return handleX_; }
    float HandleY() const { return handleY_; }
    void SetHandle(float x, float y) {
        handleX_ = x;
        handleY_ = y;
    }

    // Copies width x height ARGB values from pixels, starting at offset with
    // pitch values per row (0 means width), into the frame at (x, y).
    void WritePixels(const Array<int>& pixels, int x, int y, int width, int height, int offset = 0, int pitch = 0,
                     int frame = 0);

    // Cuts `frames` frames of width x height starting at (x, y) of frame 0,
    // left to right, wrapping to the next row at the right edge. The new
    // image shares this image's pixels.
    std::shared_ptr<Image> GrabImage(int x, int y, int width, int height, int frames = 1,
                                     int flags = DefaultFlags) const;
    // Whether GrabImage takes these frames; otherwise it stops the program
    // with "Image frame outside surface".
    bool CanGrab(int x, int y, int width, int height, int frames) const;

    // Releases the pixels; drawing a discarded image draws nothing.
    void Discard();

    const std::shared_ptr<Surface>& GetSurface() const { return surface_; }
    const Frame& FrameAt(int frame) const { return frames_[static_cast<size_t>(frame)]; }

private:
    // The frames GrabImage cuts, or nothing when one falls outside.
    std::optional<std::vector<Frame>> CutFrames(int x, int y, int width, int height, int frames) const;

    std::shared_ptr<Surface> surface_;
    int width_;
    int height_;
    std::vector<Frame> frames_;
    float handleX_ = 0.0f;
    float handleY_ = 0.0f;
};

using ImagePtr = std::shared_ptr<Image>;

// Whether CreateImage takes this size: positive, and at most 2^28 pixels in
// all; any other size is its fatal "Invalid image size".
bool ImageSizeValid(int width, int height, int frames);
// A blank image of `frames` frames of width x height, laid side by side.
ImagePtr CreateImage(int width, int height, int frames = 1, int flags = Image::DefaultFlags);

void Cls(float red = 0.0f, float green = 0.0f, float blue = 0.0f);
void SetColor(float red, float green, float blue);  // 0 to 255 per channel
void SetAlpha(float alpha);                         // 0 to 1
float GetAlpha();
// DrawImage and DrawLine draw only inside the render pass (host::RenderPass).
void DrawImage(const ImagePtr& image, float x, float y, int frame = 0);
// Scales along the image's own axes about its handle, then rotates; a
// positive rotation turns counter-clockwise on the screen.
void DrawImage(const ImagePtr& image, float x, float y, float rotation, float scaleX, float scaleY, int frame = 0);
void DrawLine(float x1, float y1, float x2, float y2);

namespace host {

struct DrawState {
    float red = 255.0f;
    float green = 255.0f;
    float blue = 255.0f;
    float alpha = 1.0f;
};

class GraphicsBackend {
public:
    virtual ~GraphicsBackend() = default;
    virtual void Clear(float red, float green, float blue) = 0;
    virtual void DrawImage(const Image& image, int frame, float x, float y, float rotation, float scaleX,
                           float scaleY, const DrawState& state) = 0;
    virtual void DrawLine(float x1, float y1, float x2, float y2, const DrawState& state) = 0;
    // Called when a surface with a texture goes away.
    virtual void ReleaseTexture(uint32_t /*texture*/) {}
};

// One recorded call of the recording backend.
struct DrawCall {
    enum Kind { kClear, kImage, kLine } kind = kImage;
    const Image* image = nullptr;
    int frame = 0;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float x2 = 0.0f;  // lines: the end point
    float y2 = 0.0f;
    float red = 255.0f;
    float green = 255.0f;
    float blue = 255.0f;
    float alpha = 1.0f;
};

class RecordingBackend : public GraphicsBackend {
public:
    void Clear(float red, float green, float blue) override;
    void DrawImage(const Image& image, int frame, float x, float y, float rotation, float scaleX, float scaleY,
                   const DrawState& state) override;
    void DrawLine(float x1, float y1, float x2, float y2, const DrawState& state) override;

    std::vector<DrawCall> calls;
};

// Installs a backend (not owned); nullptr goes back to the default recorder.
void SetGraphicsBackend(GraphicsBackend* backend);
GraphicsBackend& CurrentGraphicsBackend();
// The default recording backend; tests clear and read its calls.
RecordingBackend& Recorder();

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

// Screen corners of a drawn frame of width x height pixels with its handle at
// (handleX, handleY): top-left, top-right, bottom-right and bottom-left of the
// frame's own pixels. Scales along the frame's axes, then rotates so that a
// positive rotation turns counter-clockwise on a y-down screen, then moves
// the handle to (x, y).
std::array<Point, 4> QuadCorners(float width, float height, float handleX, float handleY, float x, float y,
                                 float rotation, float scaleX, float scaleY);

// Colour white, alpha 1: the draw state each frame starts with.
void ResetDrawState();
const DrawState& CurrentDrawState();

// The render pass: the span of OnRender as the loop calls it. DrawImage and
// DrawLine anywhere else are a fatal error, so a draw made in an update shows
// at once instead of being cleared unseen. Code that renders on its own
// (tests, benchmarks, tools) opens the pass the same way, for its scope.
class RenderPass {
public:
    RenderPass();
    ~RenderPass();
    RenderPass(const RenderPass&) = delete;
    RenderPass& operator=(const RenderPass&) = delete;

private:
    bool outer_;  // passes nest; the outermost one closes it
};

}  // namespace host
