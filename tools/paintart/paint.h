// Small software painter shared by the paintart image generators.
// Everything works in float pixels; a pixel's centre is at (x + 0.5, y + 0.5).
// Images are stored premultiplied so "over" and additive glow compose cleanly.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

constexpr float PI = 3.14159265358979f;

inline float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float mixf(float a, float b, float t) { return a + (b - a) * t; }
inline float smooth(float e0, float e1, float x) {
    float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

struct V2 {
    float x = 0, y = 0;
};
inline V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
inline V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
inline V2 operator*(V2 a, float s) { return {a.x * s, a.y * s}; }
inline float dot(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }
inline float len(V2 a) { return std::sqrt(a.x * a.x + a.y * a.y); }
inline V2 norm(V2 a) { float l = len(a); return l > 0 ? a * (1 / l) : V2{0, 0}; }
// Rotate around the origin; positive angle turns +x toward +y (clockwise on screen).
inline V2 rot(V2 a, float ang) {
    float c = std::cos(ang), s = std::sin(ang);
    return {a.x * c - a.y * s, a.x * s + a.y * c};
}

struct V3 {
    float x = 0, y = 0, z = 0;
};
inline V3 norm3(V3 v) {
    float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return l > 0 ? V3{v.x / l, v.y / l, v.z / l} : V3{0, 0, 1};
}
inline float dot3(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Every lit thing in the game is lit from the upper left, slightly in front.
inline V3 lightDir() { return norm3({-0.55f, -0.65f, 0.55f}); }

struct Col {
    float r = 0, g = 0, b = 0, a = 0;
};
inline Col rgb(uint32_t hex, float a = 1) {
    return {((hex >> 16) & 255) / 255.f, ((hex >> 8) & 255) / 255.f, (hex & 255) / 255.f, a};
}
inline Col grey(float v, float a = 1) { return {v, v, v, a}; }
inline Col mix(Col a, Col b, float t) {
    return {mixf(a.r, b.r, t), mixf(a.g, b.g, t), mixf(a.b, b.b, t), mixf(a.a, b.a, t)};
}
inline Col shade(Col c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
inline Col withA(Col c, float a) { return {c.r, c.g, c.b, a}; }
// Three-stop ramp, handy for fire and metal.
inline Col ramp(Col a, Col b, Col c, float t) {
    t = clamp01(t);
    return t < 0.5f ? mix(a, b, t * 2) : mix(b, c, t * 2 - 1);
}

struct Image {
    int w = 0, h = 0;
    std::vector<Col> px;  // premultiplied
    Image() = default;
    Image(int w_, int h_) : w(w_), h(h_), px(size_t(w_) * h_) {}
    bool in(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    Col& at(int x, int y) { return px[size_t(y) * w + x]; }
    const Col& at(int x, int y) const { return px[size_t(y) * w + x]; }
    // Source-over with a straight-alpha colour scaled by coverage.
    void over(int x, int y, Col c, float cov) {
        if (!in(x, y)) return;
        float a = clamp01(c.a * cov);
        if (a <= 0) return;
        Col& d = at(x, y);
        float k = 1 - a;
        d = {c.r * a + d.r * k, c.g * a + d.g * k, c.b * a + d.b * k, a + d.a * k};
    }
    // Additive light: brightens what is there and makes light visible on empty pixels.
    void add(int x, int y, Col c, float amount) {
        if (!in(x, y)) return;
        float e = std::max(0.f, c.a * amount);
        if (e <= 0) return;
        Col& d = at(x, y);
        d.r += c.r * e;
        d.g += c.g * e;
        d.b += c.b * e;
        d.a = d.a + std::min(e, 1.f) * (1 - d.a);
    }
    void blit(const Image& src, int ox, int oy) {
        for (int y = 0; y < src.h; y++)
            for (int x = 0; x < src.w; x++)
                if (in(ox + x, oy + y)) at(ox + x, oy + y) = src.at(x, y);
    }
    bool save(const std::string& path) const;
};

// Single-channel float grid: coverage masks for text, blur and dilation.
struct Mask {
    int w = 0, h = 0;
    std::vector<float> v;
    Mask() = default;
    Mask(int w_, int h_) : w(w_), h(h_), v(size_t(w_) * h_, 0.f) {}
    float get(int x, int y) const { return (x < 0 || y < 0 || x >= w || y >= h) ? 0.f : v[size_t(y) * w + x]; }
    float& at(int x, int y) { return v[size_t(y) * w + x]; }
};
Mask blur(const Mask& m, float sigma);
Mask dilate(const Mask& m, float r);
// Paint a mask through a shader: coverage = mask value.
using Shader = std::function<Col(V2)>;
void paintMask(Image& img, const Mask& m, const Shader& s, int ox = 0, int oy = 0);
void glowMask(Image& img, const Mask& m, Col c, float gain, int ox = 0, int oy = 0);

// ---- signed distance shapes ----
using Sdf = std::function<float(V2)>;
Sdf circle(V2 c, float r);
Sdf ellipse(V2 c, V2 radii, float angle = 0);
Sdf box(V2 c, V2 half, float round = 0, float angle = 0);
Sdf capsule(V2 a, V2 b, float r);
Sdf polyline(std::vector<V2> pts, float r);
Sdf polygon(std::vector<V2> pts);
Sdf ring(V2 c, float r, float halfThick);
Sdf unite(Sdf a, Sdf b);
Sdf inter(Sdf a, Sdf b);
Sdf minus(Sdf a, Sdf b);
Sdf grow(Sdf a, float d);
Sdf shell(Sdf a, float halfThick);  // outline of a shape

// Fill a shape with antialiased edges; soft widens the edge ramp.
void fill(Image& img, const Sdf& f, const Shader& s, float soft = 1.f);
void fill(Image& img, const Sdf& f, Col c, float soft = 1.f);
// Outward normal of a shape, by central differences.
V2 sdfNormal(const Sdf& f, V2 p);
// Shade a flat metal shape: bevelled rim facing the light, darker rim away from it.
Shader bevelShader(const Sdf& f, Col base, float bevel, float strength = 0.45f);

// Radial additive glow: intensity (1 - r/radius)^power.
void glow(Image& img, V2 c, float radius, Col col, float power = 2.f, float gain = 1.f);
// Gaussian-ish additive glow.
void gauss(Image& img, V2 c, float sigma, Col col, float gain = 1.f);
// Run a per-pixel function over the whole image (for backgrounds, spheres, fields).
void each(Image& img, const std::function<void(int, int, Col&)>& f);

// ---- random and noise, all seeded so every run paints the same bytes ----
uint32_t hash32(uint32_t x);
float hashf(int x, int y, uint32_t seed);  // [0,1)
struct Rng {
    uint64_t s;
    explicit Rng(uint64_t seed) {
        // splitmix64 so that neighbouring seeds give unrelated streams
        uint64_t z = seed + 0x9E3779B97F4A7C15ull;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        s = z ^ (z >> 31);
    }
    uint32_t next() {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        uint32_t x = uint32_t(((s >> 18) ^ s) >> 27), r = uint32_t(s >> 59);
        return (x >> r) | (x << ((32 - r) & 31));
    }
    float uni() { return (next() >> 8) * (1.f / 16777216.f); }
    float range(float a, float b) { return a + (b - a) * uni(); }
    int irange(int a, int b) { return a + int(next() % uint32_t(b - a + 1)); }
};
float noise(float x, float y, uint32_t seed);                          // gradient noise, ~[-1,1]
float fbm(float x, float y, int octaves, uint32_t seed, float gain = 0.5f);  // ~[-1,1]

// ---- text through stb_truetype ----
struct Font {
    std::vector<unsigned char> data;
    void* info = nullptr;  // stbtt_fontinfo
    std::string path;
    bool load(const std::string& p);
    ~Font();
};
// Baseline-relative box of one glyph at a given scale (pixels, y down).
struct GlyphBox {
    int x0, y0, x1, y1;
};
float fontScale(const Font& f, float pixelHeight);  // scale for a given ascent-to-descent height
GlyphBox glyphBox(const Font& f, int codepoint, float sx, float sy);
float textWidth(const Font& f, const std::string& s, float sx, float tracking = 0);
// Accumulate glyph coverage (max) into a mask with the pen at (x, baseline).
void textInto(Mask& m, const Font& f, const std::string& s, float x, float baseline, float sx, float sy,
              float tracking = 0);
