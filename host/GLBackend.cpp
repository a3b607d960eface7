/*
 * Draws with fixed-function OpenGL. The constructor reads the driver's limits and sets up
 * alpha-blended 2D state. SetView sets an orthographic projection in device units. Issue turns
 * each Draw into a clear, a textured quad or an untextured line. Upload gives a surface its
 * texture on first use and refreshes it when the surface is dirty. Whether texturing is on and
 * which texture is bound are cached, so GL state changes only when these differ; ReleaseTexture
 * keeps the cache in step.
 */
#include "host/GLBackend.h"

#include <GL/gl.h>

#include <cstring>

#ifndef GL_BGRA
#define GL_BGRA 0x80E1
#endif
#ifndef GL_UNSIGNED_INT_8_8_8_8_REV
#define GL_UNSIGNED_INT_8_8_8_8_REV 0x8367
#endif

namespace host {

GLBackend::GLBackend() {
    // OpenGL 2.0 and the extension lift the power-of-two rule; without them
    // surfaces go into the corner of a larger texture.
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // Only the first character of the version string is tested: "2.1" or "4.6" pass, while "1.5"
    // passes only with the extension listed.
    anySize_ = (version && version[0] >= '2' && version[0] <= '9') ||
               (extensions && std::strstr(extensions, "GL_ARB_texture_non_power_of_two"));
    GLint max = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max);
    // When the query yields nothing, the default limit stays.
    if (max > 0) maxTexture_ = max;

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// The kept draws let go of their textures while the context is still there.
GLBackend::~GLBackend() { ForgetKept(); }

void GLBackend::SetView(int deviceWidth, int deviceHeight, int framebufferWidth, int framebufferHeight) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Top is 0 and bottom is deviceHeight, so y grows downward. The viewport is in framebuffer
    // pixels, so a 640x480 device shown in a 1280x960 framebuffer is drawn at twice the size.
    glOrtho(0.0, deviceWidth, deviceHeight, 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    SetFramebuffer(framebufferWidth, framebufferHeight);
}

void GLBackend::SetFramebuffer(int framebufferWidth, int framebufferHeight) {
    glViewport(0, 0, framebufferWidth, framebufferHeight);
}

int GLBackend::TextureSize(int size) const {
    if (anySize_) return size;
    int pot = 1;
    while (pot < size) pot *= 2;
    return pot;
}

void GLBackend::UseTexture(uint32_t texture) {
    if (!texturing_) {
        glEnable(GL_TEXTURE_2D);
        texturing_ = true;
    }
    if (bound_ != texture) {
        glBindTexture(GL_TEXTURE_2D, texture);
        bound_ = texture;
    }
}

bool GLBackend::Upload(Surface& surface) {
    // A texture that exists and is clean needs no work.
    if (surface.texture != 0 && !surface.dirty) return true;
    if (surface.width <= 0 || surface.height <= 0) return false;
    const int texWidth = TextureSize(surface.width);
    const int texHeight = TextureSize(surface.height);
    // A surface too large for the driver is not uploaded, and its quad is skipped.
    if (texWidth > maxTexture_ || texHeight > maxTexture_) return false;
    bool fresh = surface.texture == 0;
    if (fresh) {
        GLuint name = 0;
        glGenTextures(1, &name);
        if (name == 0) return false;
        surface.texture = name;
    }
    UseTexture(surface.texture);
    if (fresh) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
        // When the sizes differ, the padded texture is allocated empty, then the surface is copied
        // into its top-left corner. For example, 100x60 goes into 128x64.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texWidth, texHeight, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                     texWidth == surface.width && texHeight == surface.height ? surface.pixels.data() : nullptr);
        if (texWidth != surface.width || texHeight != surface.height)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, surface.width, surface.height, GL_BGRA,
                            GL_UNSIGNED_INT_8_8_8_8_REV, surface.pixels.data());
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, surface.width, surface.height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                        surface.pixels.data());
    }
    // The surface is marked clean only after a successful upload, so a failed one is tried again
    // on the next draw.
    surface.dirty = false;
    return true;
}

void GLBackend::Issue(const Draw& draw) {
    switch (draw.kind) {
        case Draw::kClear:
            glClearColor(draw.red, draw.green, draw.blue, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            break;
        case Draw::kQuad:
            if (!Upload(*draw.surface)) return;
            UseTexture(draw.surface->texture);
            glColor4f(draw.red, draw.green, draw.blue, draw.alpha);
            glBegin(GL_QUADS);
            // corners[0] to corners[3] get texture coordinates (u0,v0), (u1,v0), (u1,v1) and
            // (u0,v1), in that order.
            glTexCoord2f(draw.u0, draw.v0);
            glVertex2f(draw.corners[0].x, draw.corners[0].y);
            glTexCoord2f(draw.u1, draw.v0);
            glVertex2f(draw.corners[1].x, draw.corners[1].y);
            glTexCoord2f(draw.u1, draw.v1);
            glVertex2f(draw.corners[2].x, draw.corners[2].y);
            glTexCoord2f(draw.u0, draw.v1);
            glVertex2f(draw.corners[3].x, draw.corners[3].y);
            glEnd();
            break;
        case Draw::kLine:
            // Lines are drawn untextured; the next UseTexture switches texturing back on.
            if (texturing_) {
                glDisable(GL_TEXTURE_2D);
                texturing_ = false;
            }
            glColor4f(draw.red, draw.green, draw.blue, draw.alpha);
            glBegin(GL_LINES);
            glVertex2f(draw.corners[0].x, draw.corners[0].y);
            glVertex2f(draw.corners[1].x, draw.corners[1].y);
            glEnd();
            break;
    }
}

void GLBackend::ReleaseTexture(uint32_t texture) {
    GLuint name = texture;
    // The cached binding is forgotten, so a new texture that reuses this name is bound again
    // rather than skipped.
    if (bound_ == texture) bound_ = 0;
    glDeleteTextures(1, &name);
}

}  // namespace host
