// Images, their pixels and frames, the draw state, the quad maths the
// OpenGL backend draws with and the frame it keeps for redrawing.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "host/App.h"
#include "host/Graphics.h"
#include "host/QuadBackend.h"

namespace {

// A w x h image whose pixel values are their own index.
ImagePtr NumberedImage(int w, int h, int frames = 1) {
    ImagePtr image = CreateImage(w, h, frames);
    Array<int> values(w * h);
    for (int i = 0; i < w * h; ++i) values[i] = i;
    image->WritePixels(values, 0, 0, w, h);
    return image;
}

uint32_t PixelAt(const Image& image, int x, int y) {
    const Surface& s = *image.GetSurface();
    return s.pixels[static_cast<size_t>(y) * s.width + x];
}

TEST(WritePixels, HonoursOffsetAndPitch) {
    ImagePtr image = CreateImage(2, 2);
    image->GetSurface()->dirty = false;
    Array<int> data(10);
    for (int i = 0; i < 10; ++i) data[i] = 100 + i;
    image->WritePixels(data, 0, 0, 2, 2, 1, 4);  // values 1, 2 then 5, 6
    EXPECT_EQ(PixelAt(*image, 0, 0), 101u);
    EXPECT_EQ(PixelAt(*image, 1, 0), 102u);
    EXPECT_EQ(PixelAt(*image, 0, 1), 105u);
    EXPECT_EQ(PixelAt(*image, 1, 1), 106u);
    EXPECT_TRUE(image->GetSurface()->dirty);  // the texture must be refreshed
}

TEST(WritePixels, KeepsTheFullArgbValue) {
    ImagePtr image = CreateImage(1, 1);
    image->WritePixels(Array<int>{static_cast<int>(0x80FF2010u)}, 0, 0, 1, 1);
    EXPECT_EQ(PixelAt(*image, 0, 0), 0x80FF2010u);
}

TEST(WritePixels, WritesIntoTheChosenFrame) {
    ImagePtr image = CreateImage(2, 1, 3);
    image->WritePixels(Array<int>{7, 8}, 0, 0, 2, 1, 0, 0, 2);
    EXPECT_EQ(PixelAt(*image, 4, 0), 7u);
    EXPECT_EQ(PixelAt(*image, 5, 0), 8u);
    EXPECT_EQ(PixelAt(*image, 0, 0), 0u);
}

TEST(WritePixelsDeathTest, BadRectanglesAndShortDataAreFatal) {
    ImagePtr image = CreateImage(4, 4);
    Array<int> fifteen(15);
    EXPECT_EXIT(image->WritePixels(fifteen, 0, 0, 4, 4), testing::ExitedWithCode(255),
                "Brasco Runtime Error : Invalid array rectangle");
    Array<int> sixteen(16);
    // Enough values in all, but the offset runs past the end.
    EXPECT_EXIT(image->WritePixels(sixteen, 0, 0, 4, 4, 1), testing::ExitedWithCode(255),
                "Brasco Runtime Error : Invalid array rectangle");
    EXPECT_EXIT(image->WritePixels(sixteen, 0, 0, 2, 2, 0, 20), testing::ExitedWithCode(255),
                "Brasco Runtime Error : Invalid array rectangle");
    EXPECT_EXIT(image->WritePixels(sixteen, 3, 0, 2, 2), testing::ExitedWithCode(255),
                "Brasco Runtime Error : Invalid image rectangle");
    EXPECT_EXIT(image->WritePixels(sixteen, 0, 0, 2, 2, 0, 0, 1), testing::ExitedWithCode(255),
                "Brasco Runtime Error : Invalid image frame");
}

TEST(GrabImage, WrapsToTheNextRowAtTheRightEdgeAndSharesPixels) {
    ImagePtr sheet = NumberedImage(6, 4);
    ImagePtr strip = sheet->GrabImage(0, 0, 2, 2, 5);
    ASSERT_EQ(strip->Frames(), 5);
    EXPECT_EQ(strip->Width(), 2);
    EXPECT_EQ(strip->Height(), 2);
    const int want[5][2] = {{0, 0}, {2, 0}, {4, 0}, {0, 2}, {2, 2}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(strip->FrameAt(i).x, want[i][0]) << i;
        EXPECT_EQ(strip->FrameAt(i).y, want[i][1]) << i;
    }
    EXPECT_EQ(strip->HandleX(), 0.0f);
    EXPECT_EQ(strip->HandleY(), 0.0f);

    // Writing through a frame of the strip changes the sheet.
    EXPECT_EQ(strip->GetSurface(), sheet->GetSurface());
    strip->WritePixels(Array<int>{-1}, 1, 1, 1, 1, 0, 0, 3);
    EXPECT_EQ(PixelAt(*sheet, 1, 3), 0xFFFFFFFFu);
}

TEST(GrabImageDeathTest, FramesOutsideTheSurfaceAreFatal) {
    ImagePtr sheet = CreateImage(4, 4);
    // Four 2 x 2 frames fit, a fifth does not.
    EXPECT_EQ(sheet->GrabImage(0, 0, 2, 2, 4)->Frames(), 4);
    EXPECT_EXIT(sheet->GrabImage(0, 0, 2, 2, 5), testing::ExitedWithCode(255),
                "Brasco Runtime Error : Image frame outside surface");
    // A first frame that does not fit where it was asked for is not moved.
    EXPECT_EXIT(sheet->GrabImage(3, 0, 2, 2, 1), testing::ExitedWithCode(255),
                "Brasco Runtime Error : Image frame outside surface");
    EXPECT_EXIT(sheet->GrabImage(0, 3, 2, 2, 1), testing::ExitedWithCode(255),
                "Brasco Runtime Error : Image frame outside surface");
    EXPECT_EXIT(sheet->GrabImage(0, 0, 2147483647, 2, 1), testing::ExitedWithCode(255),
                "Brasco Runtime Error : Image frame outside surface");
}

TEST(DrawImage, RecordsTheCallWithTheDrawState) {
    ImagePtr image = CreateImage(8, 8, 2);
    host::RenderPass pass;
    host::ResetDrawState();
    host::Recorder().calls.clear();
    SetColor(10, 20, 30);
    SetAlpha(0.25f);
    DrawImage(image, 5, 6, 45, 2, 3, 1);
    host::ResetDrawState();  // a new frame starts white and opaque
    DrawImage(image, 1, 2);
    ASSERT_EQ(host::Recorder().calls.size(), 2u);
    const host::DrawCall& first = host::Recorder().calls[0];
    EXPECT_EQ(first.image, image.get());
    EXPECT_EQ(first.frame, 1);
    EXPECT_EQ(first.rotation, 45.0f);
    EXPECT_EQ(first.scaleY, 3.0f);
    EXPECT_EQ(first.green, 20.0f);
    EXPECT_EQ(first.alpha, 0.25f);
    const host::DrawCall& second = host::Recorder().calls[1];
    EXPECT_EQ(second.red, 255.0f);
    EXPECT_EQ(second.blue, 255.0f);
    EXPECT_EQ(second.alpha, 1.0f);
    EXPECT_EQ(second.scaleX, 1.0f);
    host::Recorder().calls.clear();
}

TEST(DrawImageDeathTest, FrameOutsideTheImageIsFatal) {
    ImagePtr image = CreateImage(8, 8, 2);
    host::RenderPass pass;
    EXPECT_EXIT(DrawImage(image, 0, 0, 2), testing::ExitedWithCode(255), "Brasco Runtime Error : Invalid image frame");
    EXPECT_EXIT(DrawImage(image, 0, 0, -1), testing::ExitedWithCode(255),
                "Brasco Runtime Error : Invalid image frame");
}

// An application whose render and update run what a test gives them.
class Scripted : public App {
public:
    Scripted() { host::ResetApp(); }
    int OnRender() override {
        if (render) render();
        return 0;
    }
    int OnUpdate() override {
        if (update) update();
        return 0;
    }
    std::function<void()> render;
    std::function<void()> update;
};

// Drawing belongs to OnRender as the loop calls it: the loop's frame draws,
// its update may not, nor anything after the frame has ended.
TEST(RenderPassDeathTest, DrawingOutsideTheLoopsRenderIsFatal) {
    ImagePtr image = CreateImage(8, 8);
    Scripted app;
    auto drawImage = [&] { DrawImage(image, 1, 2); };
    auto drawLine = [] { DrawLine(0, 0, 3, 4); };
    app.render = [&] {
        drawImage();
        drawLine();
    };
    host::Recorder().calls.clear();
    host::RenderFrame(app);
    ASSERT_EQ(host::Recorder().calls.size(), 2u);
    host::Recorder().calls.clear();

    app.update = drawImage;
    EXPECT_EXIT(host::RunUpdate(app), testing::ExitedWithCode(255),
                "Brasco Runtime Error : DrawImage outside OnRender\n");
    app.update = drawLine;
    EXPECT_EXIT(host::RunUpdate(app), testing::ExitedWithCode(255), "Brasco Runtime Error : DrawLine outside OnRender\n");
    EXPECT_EXIT(drawImage(), testing::ExitedWithCode(255), "Brasco Runtime Error : DrawImage outside OnRender\n");

    // Passes nest: only the outermost one ends the span.
    {
        host::RenderPass outer;
        { host::RenderPass inner; }
        drawLine();
    }
    EXPECT_EXIT(drawLine(), testing::ExitedWithCode(255), "Brasco Runtime Error : DrawLine outside OnRender\n");
    host::Recorder().calls.clear();
}

void ExpectCorners(const std::array<host::Point, 4>& got, const float (&want)[4][2]) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(got[static_cast<size_t>(i)].x, want[i][0], 1e-4) << "corner " << i;
        EXPECT_NEAR(got[static_cast<size_t>(i)].y, want[i][1], 1e-4) << "corner " << i;
    }
}

TEST(QuadCorners, UnrotatedFrameSpansFromMinusHandle) {
    // A 20 x 40 frame with its handle at the centre, drawn at (100, 200).
    ExpectCorners(host::QuadCorners(20, 40, 10, 20, 100, 200, 0, 1, 1),
                  {{90, 180}, {110, 180}, {110, 220}, {90, 220}});
    // Handle at the top-left corner, scaled 2 x 0.5 along its own axes.
    ExpectCorners(host::QuadCorners(20, 40, 0, 0, 100, 200, 0, 2, 0.5f),
                  {{100, 200}, {140, 200}, {140, 220}, {100, 220}});
}

TEST(QuadCorners, PositiveRotationTurnsCounterClockwiseOnScreen) {
    // An image pointing up (its top edge is the tip) turned by +90 points
    // left: the top edge ends up on the left side, top-left corner lowest.
    ExpectCorners(host::QuadCorners(20, 40, 10, 20, 100, 200, 90, 1, 1),
                  {{80, 210}, {80, 190}, {120, 190}, {120, 210}});
    // -90 points it right.
    ExpectCorners(host::QuadCorners(20, 40, 10, 20, 100, 200, -90, 1, 1),
                  {{120, 190}, {120, 210}, {80, 210}, {80, 190}});
    // 180 turns it upside down.
    ExpectCorners(host::QuadCorners(20, 40, 10, 20, 100, 200, 180, 1, 1),
                  {{110, 220}, {90, 220}, {90, 180}, {110, 180}});
}

TEST(QuadCorners, ScalesAlongTheImageAxesBeforeRotating) {
    // Scaling x by 3 then turning by 90: the long side stands upright.
    std::array<host::Point, 4> c = host::QuadCorners(10, 10, 5, 5, 0, 0, 90, 3, 1);
    ExpectCorners(c, {{-5, 15}, {-5, -15}, {5, -15}, {5, 15}});
}

// The window's backend without the window: what it would issue, in order.
class IssuedDraws : public host::QuadBackend {
public:
    std::vector<Draw> issued;
    int textureSide = 0;  // 0: textures of any size; else this side

protected:
    void Issue(const Draw& draw) override { issued.push_back(draw); }
    int TextureSize(int size) const override { return textureSide != 0 ? textureSide : size; }
};

TEST(QuadBackend, ImagesBecomeQuadsOfTheirFrameAndLinesRunThroughPixelCentres) {
    IssuedDraws backend;
    ImagePtr strip = CreateImage(4, 2, 3);  // a 12 x 2 surface
    strip->SetHandle(2, 1);
    const host::DrawState state{51, 102, 255, 0.5f};
    backend.DrawImage(*strip, 1, 10, 20, 90, 2, 3, state);
    backend.textureSide = 16;  // a texture larger than the surface
    backend.DrawImage(*strip, 2, 0, 0, 0, 1, 1, state);
    backend.DrawLine(1, 2, 3, 4, state);
    backend.Clear(255, 0, 51);
    ImagePtr discarded = CreateImage(4, 4);
    discarded->Discard();
    backend.DrawImage(*discarded, 0, 0, 0, 0, 1, 1, state);

    ASSERT_EQ(backend.issued.size(), 4u);
    const auto& quad = backend.issued[0];
    EXPECT_EQ(quad.kind, host::QuadBackend::Draw::kQuad);
    EXPECT_EQ(quad.surface, strip->GetSurface());
    const auto corners = host::QuadCorners(4, 2, 2, 1, 10, 20, 90, 2, 3);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(quad.corners[i].x, corners[i].x) << i;
        EXPECT_EQ(quad.corners[i].y, corners[i].y) << i;
    }
    EXPECT_FLOAT_EQ(quad.u0, 4.0f / 12);
    EXPECT_FLOAT_EQ(quad.u1, 8.0f / 12);
    EXPECT_EQ(quad.v0, 0.0f);
    EXPECT_EQ(quad.v1, 1.0f);
    EXPECT_FLOAT_EQ(quad.red, 0.2f);
    EXPECT_FLOAT_EQ(quad.green, 0.4f);
    EXPECT_EQ(quad.blue, 1.0f);
    EXPECT_EQ(quad.alpha, 0.5f);

    const auto& padded = backend.issued[1];
    EXPECT_EQ(padded.u0, 8.0f / 16);
    EXPECT_EQ(padded.u1, 12.0f / 16);
    EXPECT_EQ(padded.v1, 2.0f / 16);

    const auto& line = backend.issued[2];
    EXPECT_EQ(line.kind, host::QuadBackend::Draw::kLine);
    EXPECT_EQ(line.corners[0].x, 1.5f);
    EXPECT_EQ(line.corners[0].y, 2.5f);
    EXPECT_EQ(line.corners[1].x, 3.5f);
    EXPECT_EQ(line.corners[1].y, 4.5f);

    const auto& clear = backend.issued[3];
    EXPECT_EQ(clear.kind, host::QuadBackend::Draw::kClear);
    EXPECT_EQ(clear.red, 1.0f);
    EXPECT_FLOAT_EQ(clear.blue, 0.2f);
    EXPECT_EQ(clear.alpha, 1.0f);
}

// A redraw clears to black and issues the kept frame again: the draws between
// StartKeeping and StopKeeping, each frame forgetting the one before, with
// their images' pixels alive after the images have gone.
TEST(QuadBackend, RedrawStartsFromBlackAndRepeatsTheKeptFrame) {
    IssuedDraws backend;
    auto kinds = [&] {
        std::vector<int> out;
        for (const auto& d : backend.issued) out.push_back(d.kind);
        return out;
    };
    auto redraw = [&] {
        backend.issued.clear();
        backend.RedrawKept();
        EXPECT_EQ(backend.issued.at(0).kind, host::QuadBackend::Draw::kClear);
        EXPECT_EQ(backend.issued.at(0).red + backend.issued.at(0).green + backend.issued.at(0).blue, 0.0f);
        return kinds();
    };
    using D = host::QuadBackend::Draw;
    EXPECT_EQ(redraw(), (std::vector<int>{D::kClear}));  // nothing kept yet

    const host::DrawState state;
    backend.StartKeeping();
    backend.Clear(0, 0, 255);
    {
        ImagePtr image = CreateImage(2, 2);
        image->WritePixels(Array<int>{1, 2, 3, 4}, 0, 0, 2, 2);
        backend.DrawImage(*image, 0, 5, 5, 0, 1, 1, state);
    }
    backend.DrawLine(0, 0, 9, 9, state);
    backend.StopKeeping();
    backend.DrawLine(1, 1, 2, 2, state);  // after the frame: not kept
    EXPECT_EQ(redraw(), (std::vector<int>{D::kClear, D::kClear, D::kQuad, D::kLine}));
    EXPECT_EQ(backend.issued[1].blue, 1.0f);
    ASSERT_NE(backend.issued[2].surface, nullptr);
    EXPECT_EQ(backend.issued[2].surface->pixels, (std::vector<uint32_t>{1, 2, 3, 4}));
    EXPECT_EQ(backend.issued[3].corners[1].x, 9.5f);
    EXPECT_EQ(redraw(), (std::vector<int>{D::kClear, D::kClear, D::kQuad, D::kLine}));  // as often as asked

    backend.StartKeeping();
    backend.DrawLine(3, 3, 4, 4, state);
    backend.StopKeeping();
    EXPECT_EQ(redraw(), (std::vector<int>{D::kClear, D::kLine}));
    EXPECT_EQ(backend.issued[1].corners[0].x, 3.5f);
}

}  // namespace
