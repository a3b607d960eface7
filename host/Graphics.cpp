/*
 * Implements images as views onto shared ARGB surfaces and routes drawing to the installed
 * backend, or to a recording backend while none is installed. An image's frames are offsets into
 * one Surface, so images grabbed from it share its pixels, and WritePixels marks the surface dirty
 * for the backend to pick up. One global draw state holds the colour and alpha passed along with
 * each draw. A global flag that RenderPass sets gates DrawImage and DrawLine. QuadCorners gives a
 * backend the screen corners of a drawn frame.
 */
#include "host/Graphics.h"

#include "host/Runtime.h"

namespace {

// Returned by CurrentGraphicsBackend whenever g_backend is null.
host::RecordingBackend g_recorder;
host::GraphicsBackend* g_backend = nullptr;
host::DrawState g_state;
// True only while at least one RenderPass is open.
bool g_rendering = false;

}  // namespace

int Image::DefaultFlags = 0;

Surface::~Surface() {
    // Only surfaces that got a texture name call out, and they release it through whichever
    // backend is current when they are destroyed.
    if (texture != 0) host::CurrentGraphicsBackend().ReleaseTexture(texture);
}

Image::Image(std::shared_ptr<Surface> surface, int width, int height, std::vector<Frame> frames)
    : surface_(std::move(surface)), width_(width), height_(height), frames_(std::move(frames)) {}

void Image::WritePixels(const Array<int>& pixels, int x, int y, int width, int height, int offset, int pitch,
                        int frame) {
    // A negative pitch is accepted and reads the rows upward through the array; the bounds below
    // allow for it.
    if (pitch == 0) pitch = width;
    if (frame < 0 || frame >= Frames()) Error("Invalid image frame");
    // Sums in 64 bits so that x + width cannot overflow past the check.
    if (x < 0 || y < 0 || width < 0 || height < 0 || int64_t{x} + width > width_ || int64_t{y} + height > height_)
        Error("Invalid image rectangle");
    // An empty rectangle passes validation, writes nothing and leaves dirty as it was.
    if (width == 0 || height == 0) return;
    // The last value read is offset + (height - 1) * pitch + width - 1.
    int64_t last = static_cast<int64_t>(offset) + static_cast<int64_t>(height - 1) * pitch + width - 1;
    // With a negative pitch the last row starts before offset: offset 20, pitch -10, height 3
    // gives first 0.
    int64_t first = std::min<int64_t>(offset, static_cast<int64_t>(offset) + static_cast<int64_t>(height - 1) * pitch);
    if (first < 0 || last >= pixels.Length()) Error("Invalid array rectangle");
    // A discarded image is still checked but takes no pixels.
    if (!surface_) return;
    const Frame& f = frames_[static_cast<size_t>(frame)];
    for (int row = 0; row < height; ++row) {
        int src = offset + row * pitch;
        // Frame origin plus the rectangle position, counted in rows of surface_->width values.
        uint32_t* dst = &surface_->pixels[static_cast<size_t>(f.y + y + row) * surface_->width + f.x + x];
        for (int col = 0; col < width; ++col) dst[col] = static_cast<uint32_t>(pixels[src + col]);
    }
    surface_->dirty = true;
}

std::optional<std::vector<Image::Frame>> Image::CutFrames(int x, int y, int width, int height, int frames) const {
    if (width <= 0 || height <= 0 || frames <= 0) return std::nullopt;
    // A discarded image counts as a 0 x 0 surface, so every cut fails.
    const int64_t surfaceWidth = surface_ ? surface_->width : 0;
    const int64_t surfaceHeight = surface_ ? surface_->height : 0;
    // The start is relative to frame 0; an image with no frames starts at the surface origin.
    const Frame base = frames_.empty() ? Frame{} : frames_[0];
    // 64-bit so that absurd requests fail with the message instead of wrapping.
    int64_t fx = int64_t{base.x} + x;
    int64_t fy = int64_t{base.y} + y;
    std::vector<Frame> cut;
    for (int i = 0; i < frames; ++i) {
        // Later frames wrap to the next row of frames; the first stays where it was asked for.
        if (i > 0 && fx + width > surfaceWidth) {
            fx = 0;
            fy += height;
        }
        if (fx < 0 || fy < 0 || fx + width > surfaceWidth || fy + height > surfaceHeight) return std::nullopt;
        cut.push_back({static_cast<int>(fx), static_cast<int>(fy)});
        fx += width;
    }
    return cut;
}

bool Image::CanGrab(int x, int y, int width, int height, int frames) const {
    return CutFrames(x, y, width, height, frames).has_value();
}

ImagePtr Image::GrabImage(int x, int y, int width, int height, int frames, int /*flags*/) const {
    auto cut = CutFrames(x, y, width, height, frames);
    if (!cut) Error("Image frame outside surface");
    // The new image shares this surface and starts with its handle at (0, 0); flags is not used.
    return std::make_shared<Image>(surface_, width, height, std::move(*cut));
}

// Images sharing the surface keep it; the Surface and its texture go when the last holder lets go.
void Image::Discard() { surface_.reset(); }

bool ImageSizeValid(int width, int height, int frames) {
    // The product is checked so a huge request fails cleanly.
    return width > 0 && height > 0 && frames > 0 && int64_t{width} * frames * height <= (int64_t{1} << 28);
}

ImagePtr CreateImage(int width, int height, int frames, int /*flags*/) {
    if (!ImageSizeValid(width, height, frames)) Error("Invalid image size");
    // Frames side by side.
    const int64_t total = int64_t{width} * frames * height;
    auto surface = std::make_shared<Surface>();
    // Fits in an int, since width * frames <= width * frames * height <= 2^28.
    surface->width = width * frames;
    surface->height = height;
    surface->pixels.assign(static_cast<size_t>(total), 0u);
    std::vector<Image::Frame> cut;
    for (int i = 0; i < frames; ++i) cut.push_back({i * width, 0});
    return std::make_shared<Image>(std::move(surface), width, height, std::move(cut));
}

// Unlike the draw calls, Cls is not limited to the render pass.
void Cls(float red, float green, float blue) { host::CurrentGraphicsBackend().Clear(red, green, blue); }

void SetColor(float red, float green, float blue) {
    g_state.red = red;
    g_state.green = green;
    g_state.blue = blue;
}

void SetAlpha(float alpha) { g_state.alpha = alpha; }

float GetAlpha() { return g_state.alpha; }

void DrawImage(const ImagePtr& image, float x, float y, int frame) { DrawImage(image, x, y, 0.0f, 1.0f, 1.0f, frame); }

void DrawImage(const ImagePtr& image, float x, float y, float rotation, float scaleX, float scaleY, int frame) {
    // Checked in this order, so a draw outside the pass is reported before a null image or a bad
    // frame.
    if (!g_rendering) Error("DrawImage outside OnRender");
    if (!image) Error("Null image");
    if (frame < 0 || frame >= image->Frames()) Error("Invalid image frame");
    host::CurrentGraphicsBackend().DrawImage(*image, frame, x, y, rotation, scaleX, scaleY, g_state);
}

void DrawLine(float x1, float y1, float x2, float y2) {
    if (!g_rendering) Error("DrawLine outside OnRender");
    host::CurrentGraphicsBackend().DrawLine(x1, y1, x2, y2, g_state);
}

namespace host {

void RecordingBackend::Clear(float red, float green, float blue) {
    DrawCall call;
    call.kind = DrawCall::kClear;
    call.red = red;
    call.green = green;
    call.blue = blue;
    calls.push_back(call);
}

void RecordingBackend::DrawImage(const Image& image, int frame, float x, float y, float rotation, float scaleX,
                                 float scaleY, const DrawState& state) {
    DrawCall call;
    call.kind = DrawCall::kImage;
    call.image = &image;
    call.frame = frame;
    call.x = x;
    call.y = y;
    call.rotation = rotation;
    call.scaleX = scaleX;
    call.scaleY = scaleY;
    call.red = state.red;
    call.green = state.green;
    call.blue = state.blue;
    call.alpha = state.alpha;
    calls.push_back(call);
}

void RecordingBackend::DrawLine(float x1, float y1, float x2, float y2, const DrawState& state) {
    DrawCall call;
    call.kind = DrawCall::kLine;
    call.x = x1;
    call.y = y1;
    call.x2 = x2;
    call.y2 = y2;
    call.red = state.red;
    call.green = state.green;
    call.blue = state.blue;
    call.alpha = state.alpha;
    calls.push_back(call);
}

void SetGraphicsBackend(GraphicsBackend* backend) { g_backend = backend; }

GraphicsBackend& CurrentGraphicsBackend() { return g_backend ? *g_backend : g_recorder; }

RecordingBackend& Recorder() { return g_recorder; }

std::array<Point, 4> QuadCorners(float width, float height, float handleX, float handleY, float x, float y,
                                 float rotation, float scaleX, float scaleY) {
    const float c = Cos(rotation);
    const float s = Sin(rotation);
    // Edges relative to the handle, scaled before rotating: width 10, handle 5, scaleX 2 gives
    // left -10 and right 10.
    const float left = -handleX * scaleX;
    const float top = -handleY * scaleY;
    const float right = (width - handleX) * scaleX;
    const float bottom = (height - handleY) * scaleY;
    // With y pointing down, turning counter-clockwise by a maps (u, v) to
    // (u cos a + v sin a, v cos a - u sin a).
    auto place = [&](float u, float v) { return Point{x + u * c + v * s, y + v * c - u * s}; };
    // For a quarter turn, with c 0 and s 1, place(u, v) is (x + v, y - u), so a point to the right
    // of the handle moves up: counter-clockwise on a y-down screen.
    return {place(left, top), place(right, top), place(right, bottom), place(left, bottom)};
}

void ResetDrawState() {
    // A default DrawState: white at 255 per channel, alpha 1.
    g_state = DrawState{};
}

const DrawState& CurrentDrawState() { return g_state; }

// outer_ records whether this pass turned rendering on; nested passes leave the flag set when they
// end.
RenderPass::RenderPass() : outer_(!g_rendering) { g_rendering = true; }

RenderPass::~RenderPass() {
    if (outer_) g_rendering = false;
}

}  // namespace host
