/*
 * Implements the software painter declared in paint.h. Shapes are signed distance functions that
 * fill turns into antialiased coverage. Masks are float grids produced by text, blur and dilation
 * and composited by paintMask or glowMask. Seeded hashing and noise give repeatable variation.
 * Every drawing call writes premultiplied colour through Image::over or Image::add, and save
 * converts back to straight alpha only when it writes the PNG. A Font must load successfully
 * before any text call, because each text function reads the stb_truetype state that load keeps in
 * Font::info.
 */
#include "paint.h"

#include <cstdio>
#include <fstream>
#include <iterator>

// stb uses "= { 0 }" initialisers; keep its noise out of our warnings.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#pragma GCC diagnostic pop

// Converts premultiplied pixels back to straight 8-bit RGBA for the PNG; for example {0.25, 0, 0,
// 0.5} gives alpha 128 and red 0.25/0.5 → 128.
bool Image::save(const std::string& path) const {
    std::vector<unsigned char> out(size_t(w) * h * 4);
    for (int i = 0; i < w * h; i++) {
        Col c = px[i];
        unsigned char* o = &out[size_t(i) * 4];
        float a = clamp01(c.a);
        int ia = int(a * 255 + 0.5f);
        // Pixels whose alpha rounds to zero skip the divide by c.a, so near-empty pixels never
        // produce huge or undefined colour.
        if (ia == 0) {
            o[0] = o[1] = o[2] = o[3] = 0;  // keep empty pixels byte-identical
            continue;
        }
        o[0] = (unsigned char)(clamp01(c.r / c.a) * 255 + 0.5f);
        o[1] = (unsigned char)(clamp01(c.g / c.a) * 255 + 0.5f);
        o[2] = (unsigned char)(clamp01(c.b / c.a) * 255 + 0.5f);
        o[3] = (unsigned char)ia;
    }
    // Rows are tightly packed, so the stride is w * 4 bytes; stbi_write_png returns 0 on failure.
    return stbi_write_png(path.c_str(), w, h, 4, out.data(), w * 4) != 0;
}

// Separable Gaussian: a horizontal pass into t, then a vertical pass over t, costing 2(2r+1) taps
// per pixel instead of (2r+1)². The radius is ceil(3σ) but at least 1, so σ = 1.5 gives r = 5 and
// 11 taps.
Mask blur(const Mask& m, float sigma) {
    int r = std::max(1, int(std::ceil(sigma * 3)));
    std::vector<float> k(2 * r + 1);
    float sum = 0;
    for (int i = -r; i <= r; i++) sum += k[i + r] = std::exp(-(i * i) / (2 * sigma * sigma));
    // Normalising makes the truncated kernel sum to 1, so a uniform interior keeps its value;
    // samples past the border read 0 through get, so coverage fades near the edges.
    for (auto& v : k) v /= sum;
    Mask t(m.w, m.h), o(m.w, m.h);
    for (int y = 0; y < m.h; y++)
        for (int x = 0; x < m.w; x++) {
            float s = 0;
            for (int i = -r; i <= r; i++) s += k[i + r] * m.get(x + i, y);
            t.at(x, y) = s;
        }
    for (int y = 0; y < m.h; y++)
        for (int x = 0; x < m.w; x++) {
            float s = 0;
            for (int i = -r; i <= r; i++) s += k[i + r] * t.get(x, y + i);
            o.at(x, y) = s;
        }
    return o;
}

// Grows coverage by a soft disc, keeping the strongest neighbour times its rim weight. With r = 2,
// a neighbour at distance 1 weighs 1, one at 2 weighs 0.5, and one at 2.5 or more is ignored.
Mask dilate(const Mask& m, float r) {
    int ir = int(std::ceil(r));
    Mask o(m.w, m.h);
    for (int y = 0; y < m.h; y++)
        for (int x = 0; x < m.w; x++) {
            float best = 0;
            for (int dy = -ir; dy <= ir; dy++)
                for (int dx = -ir; dx <= ir; dx++) {
                    float d = std::sqrt(float(dx * dx + dy * dy));
                    float w = clamp01(r + 0.5f - d);  // soft rim keeps the outline antialiased
                    if (w > 0) best = std::max(best, m.get(x + dx, y + dy) * w);
                }
            o.at(x, y) = best;
        }
    return o;
}

// The shader is sampled at the destination pixel centre, so positions are in image space while the
// mask is indexed from its own origin; zero cells are skipped and over ignores pixels outside the
// image.
void paintMask(Image& img, const Mask& m, const Shader& s, int ox, int oy) {
    for (int y = 0; y < m.h; y++)
        for (int x = 0; x < m.w; x++) {
            float c = m.get(x, y);
            if (c > 0) img.over(x + ox, y + oy, s({x + ox + 0.5f, y + oy + 0.5f}), c);
        }
}

// Same walk as paintMask but adds light, with the mask value times gain scaling how much of the
// colour is added.
void glowMask(Image& img, const Mask& m, Col c, float gain, int ox, int oy) {
    for (int y = 0; y < m.h; y++)
        for (int x = 0; x < m.w; x++) {
            float v = m.get(x, y);
            if (v > 0) img.add(x + ox, y + oy, c, v * gain);
        }
}

// ---- shapes ----
Sdf circle(V2 c, float r) {
    return [=](V2 p) { return len(p - c) - r; };
}
Sdf ellipse(V2 c, V2 rad, float angle) {
    // Cheap approximation: exact enough for antialiasing moderate eccentricities.
    return [=](V2 p) {
        // Works in the ellipse's own frame: k0 is the scaled radius, 1 on the boundary, and k1 is
        // the length of its gradient, so k0(k0-1)/k1 is a first-order distance estimate.
        V2 q = rot(p - c, -angle);
        float k0 = len({q.x / rad.x, q.y / rad.y});
        float k1 = len({q.x / (rad.x * rad.x), q.y / (rad.y * rad.y)});
        // At the exact centre k1 is 0, so the result falls back to minus the smaller radius
        // instead of dividing by zero.
        return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(rad.x, rad.y);
    };
}
Sdf box(V2 c, V2 half, float round, float angle) {
    return [=](V2 p) {
        V2 q = rot(p - c, -angle);
        // Shrinking the half extents by round and subtracting round afterwards gives corners of
        // radius round while the overall size stays half.
        float dx = std::fabs(q.x) - half.x + round, dy = std::fabs(q.y) - half.y + round;
        float outside = len({std::max(dx, 0.f), std::max(dy, 0.f)});
        return outside + std::min(std::max(dx, dy), 0.f) - round;
    };
}
// Distance from p to segment ab: h is p's projection along the segment clamped to [0,1], and a
// zero-length segment uses h = 0, the distance to a.
static float segDist(V2 p, V2 a, V2 b) {
    V2 pa = p - a, ba = b - a;
    float bb = dot(ba, ba);
    float h = bb > 0 ? clamp01(dot(pa, ba) / bb) : 0;
    return len(pa - ba * h);
}
Sdf capsule(V2 a, V2 b, float r) {
    return [=](V2 p) { return segDist(p, a, b) - r; };
}
Sdf polyline(std::vector<V2> pts, float r) {
    return [pts = std::move(pts), r](V2 p) {
        float d = 1e9f;
        // With fewer than two points no segment is visited, so the distance stays at 1e9 minus r
        // and nothing is inside.
        for (size_t i = 0; i + 1 < pts.size(); i++) d = std::min(d, segDist(p, pts[i], pts[i + 1]));
        return d - r;
    };
}
Sdf polygon(std::vector<V2> v) {
    return [v = std::move(v)](V2 p) {
        // The squared distance is the minimum over all edges; j trails i and starts at the last
        // vertex, so the closing edge is included.
        float d = dot(p - v[0], p - v[0]);
        float s = 1;
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, i++) {
            V2 e = v[j] - v[i], w = p - v[i];
            V2 b = w - e * clamp01(dot(w, e) / dot(e, e));
            d = std::min(d, dot(b, b));
            // Crossing test: s flips each time an edge straddles p's horizontal line with p on the
            // matching side, so an odd count leaves s negative and marks p as inside.
            bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
    };
}
Sdf ring(V2 c, float r, float halfThick) {
    // A band 2·halfThick wide, centred on the circle of radius r.
    return [=](V2 p) { return std::fabs(len(p - c) - r) - halfThick; };
}
// Boolean operations on distance fields: min is union, max is intersection, and max(a, -b) keeps
// the part of a outside b.
Sdf unite(Sdf a, Sdf b) {
    return [=](V2 p) { return std::min(a(p), b(p)); };
}
Sdf inter(Sdf a, Sdf b) {
    return [=](V2 p) { return std::max(a(p), b(p)); };
}
Sdf minus(Sdf a, Sdf b) {
    return [=](V2 p) { return std::max(a(p), -b(p)); };
}
// Expands the shape by d pixels; a negative d shrinks it.
Sdf grow(Sdf a, float d) {
    return [=](V2 p) { return a(p) - d; };
}
// The absolute value makes the original edge the zero set, so subtracting t leaves a band 2t wide
// around it.
Sdf shell(Sdf a, float t) {
    return [=](V2 p) { return std::fabs(a(p)) - t; };
}

void fill(Image& img, const Sdf& f, const Shader& s, float soft) {
    for (int y = 0; y < img.h; y++)
        for (int x = 0; x < img.w; x++) {
            V2 p{x + 0.5f, y + 0.5f};
            // Coverage ramps linearly from 1 at d = -soft/2 to 0 at d = +soft/2. With soft = 1, a
            // pixel centred on the edge gets 0.5. Every pixel of the image is tested, so the cost
            // follows the image size, not the shape size.
            float cov = clamp01(0.5f - f(p) / soft);
            if (cov > 0) img.over(x, y, s(p), cov);
        }
}
void fill(Image& img, const Sdf& f, Col c, float soft) {
    fill(img, f, [c](V2) { return c; }, soft);
}

V2 sdfNormal(const Sdf& f, V2 p) {
    // The differences are not divided by the step because norm rescales them; a flat field gives
    // the zero vector.
    const float e = 0.5f;
    return norm({f({p.x + e, p.y}) - f({p.x - e, p.y}), f({p.x, p.y + e}) - f({p.x, p.y - e})});
}

Shader bevelShader(const Sdf& f, Col base, float bevel, float strength) {
    return [=](V2 p) {
        float d = f(p);
        // rim is 1 on the edge (d = 0) and falls to 0 at depth bevel; deeper pixels return base
        // unchanged and skip the four extra distance evaluations.
        float rim = 1 - smooth(0, bevel, -d);
        if (rim <= 0) return base;
        V2 n = sdfNormal(f, p);
        float facing = -(n.x * -0.7071f + n.y * -0.7071f);  // >0 when the rim faces away from the light
        // With strength 0.45 and rim 1, a normal pointing down-right gives facing 1 and k = 0.55,
        // while one pointing up-left gives k = 1.45; k is floored at 0 so colour never goes
        // negative.
        float k = 1 - facing * strength * rim;
        return shade(base, std::max(0.f, k));
    };
}

void glow(Image& img, V2 c, float radius, Col col, float power, float gain) {
    // Bounding box of the disc with a margin, clipped to the image: the +2 covers the exclusive
    // upper bound and int truncation.
    int x0 = int(c.x - radius) - 1, x1 = int(c.x + radius) + 2;
    int y0 = int(c.y - radius) - 1, y1 = int(c.y + radius) + 2;
    for (int y = std::max(0, y0); y < std::min(img.h, y1); y++)
        for (int x = std::max(0, x0); x < std::min(img.w, x1); x++) {
            float d = len(V2{x + 0.5f, y + 0.5f} - c) / radius;
            // Intensity is gain·(1-d)^power with d measured in radii; at radius 10 and distance 5,
            // power 2 gives 0.25·gain.
            if (d < 1) img.add(x, y, col, gain * std::pow(1 - d, power));
        }
}

void gauss(Image& img, V2 c, float sigma, Col col, float gain) {
    // The loop box reaches 3.5σ, where the Gaussian is about 0.22% of its peak; inside the box
    // every pixel gets light, with no cut-off.
    float radius = sigma * 3.5f;
    int x0 = int(c.x - radius) - 1, x1 = int(c.x + radius) + 2;
    int y0 = int(c.y - radius) - 1, y1 = int(c.y + radius) + 2;
    for (int y = std::max(0, y0); y < std::min(img.h, y1); y++)
        for (int x = std::max(0, x0); x < std::min(img.w, x1); x++) {
            V2 d = V2{x + 0.5f, y + 0.5f} - c;
            img.add(x, y, col, gain * std::exp(-dot(d, d) / (2 * sigma * sigma)));
        }
}

void each(Image& img, const std::function<void(int, int, Col&)>& f) {
    for (int y = 0; y < img.h; y++)
        for (int x = 0; x < img.w; x++) f(x, y, img.at(x, y));
}

// ---- noise ----
uint32_t hash32(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}
float hashf(int x, int y, uint32_t seed) {
    // y is hashed with the seed, then mixed with the scaled x and hashed again; the top 24 bits
    // times 2^-24 give a float that is exact and strictly below 1.
    return (hash32(uint32_t(x) * 0x8da6b343U ^ hash32(uint32_t(y) * 0xd8163841U ^ seed)) >> 8) * (1.f / 16777216.f);
}
static V2 grad(int x, int y, uint32_t seed) {
    // Each lattice corner gets a unit gradient at a hashed angle.
    float a = hashf(x, y, seed) * 2 * PI;
    return {std::cos(a), std::sin(a)};
}
float noise(float x, float y, uint32_t seed) {
    int ix = int(std::floor(x)), iy = int(std::floor(y));
    float fx = x - ix, fy = y - iy;
    // The fade 6t⁵-15t⁴+10t³ has zero first and second derivatives at 0 and 1, so neighbouring
    // cells join without visible creases.
    auto q = [](float t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    float u = q(fx), v = q(fy);
    // Each corner's gradient is dotted with the offset from that corner, so the noise is 0 at
    // every lattice point.
    float n00 = dot(grad(ix, iy, seed), {fx, fy});
    float n10 = dot(grad(ix + 1, iy, seed), {fx - 1, fy});
    float n01 = dot(grad(ix, iy + 1, seed), {fx, fy - 1});
    float n11 = dot(grad(ix + 1, iy + 1, seed), {fx - 1, fy - 1});
    return 1.414f * mixf(mixf(n00, n10, u), mixf(n01, n11, u), v);
}
float fbm(float x, float y, int octaves, uint32_t seed, float gain) {
    float sum = 0, amp = 1, norm = 0;
    // Octave i uses seed + i·1013 and amplitude gain^i. Dividing by the sum of amplitudes keeps
    // the scale of a single octave; three octaves at gain 0.5 divide by 1.75.
    for (int i = 0; i < octaves; i++) {
        sum += amp * noise(x, y, seed + uint32_t(i) * 1013u);
        norm += amp;
        amp *= gain;
        // rotate a little between octaves to hide the lattice
        float nx = x * 1.6f - y * 1.2f, ny = x * 1.2f + y * 1.6f;
        // The matrix scales by 2 (1.6² + 1.2² = 4) while it rotates, so each octave doubles in
        // frequency; the offsets keep octaves from sharing an origin.
        x = nx + 17.3f;
        y = ny + 5.1f;
    }
    return sum / norm;
}

// ---- fonts ----
static stbtt_fontinfo* FI(const Font& f) { return static_cast<stbtt_fontinfo*>(f.info); }

// Reads the whole file into data, and the stbtt_fontinfo kept in info points into that buffer, so
// data must stay unchanged while info is in use. Only the first font of a collection is used, and
// on failure info keeps its previous value.
bool Font::load(const std::string& p) {
    path = p;
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    data.assign(std::istreambuf_iterator<char>(in), {});
    auto* fi = new stbtt_fontinfo;
    if (data.empty() || !stbtt_InitFont(fi, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
        delete fi;
        return false;
    }
    info = fi;
    return true;
}
Font::~Font() { delete FI(*this); }

float fontScale(const Font& f, float pixelHeight) { return stbtt_ScaleForPixelHeight(FI(f), pixelHeight); }

GlyphBox glyphBox(const Font& f, int cp, float sx, float sy) {
    GlyphBox b{};
    stbtt_GetCodepointBitmapBox(FI(f), cp, sx, sy, &b.x0, &b.y0, &b.x1, &b.y1);
    return b;
}

// Sums advances plus kerning between neighbours, scaled by sx, with tracking only between
// characters: "AB" gives adv(A)·sx + tracking + kern(A,B)·sx + adv(B)·sx.
float textWidth(const Font& f, const std::string& s, float sx, float tracking) {
    float w = 0;
    for (size_t i = 0; i < s.size(); i++) {
        int adv, lsb;
        stbtt_GetCodepointHMetrics(FI(f), s[i], &adv, &lsb);
        w += adv * sx + (i + 1 < s.size() ? tracking : 0);
        if (i + 1 < s.size()) w += stbtt_GetCodepointKernAdvance(FI(f), s[i], s[i + 1]) * sx;
    }
    return w;
}

void textInto(Mask& m, const Font& f, const std::string& s, float x, float baseline, float sx, float sy,
              float tracking) {
    for (size_t i = 0; i < s.size(); i++) {
        // Each byte is taken as one codepoint, so multibyte UTF-8 sequences are drawn byte by
        // byte.
        int cp = (unsigned char)s[i];
        // The pen splits into whole pixels and a subpixel fraction; stb renders the glyph already
        // shifted by the fraction, and the bitmap is pasted at the whole-pixel pen plus the glyph
        // box.
        int ix = int(std::floor(x)), iy = int(std::floor(baseline));
        float fx = x - ix, fy = baseline - iy;
        int x0, y0, x1, y1;
        stbtt_GetCodepointBitmapBoxSubpixel(FI(f), cp, sx, sy, fx, fy, &x0, &y0, &x1, &y1);
        int gw = x1 - x0, gh = y1 - y0;
        if (gw > 0 && gh > 0) {
            std::vector<unsigned char> buf(size_t(gw) * gh);
            stbtt_MakeCodepointBitmapSubpixel(FI(f), buf.data(), gw, gh, gw, sx, sy, fx, fy, cp);
            for (int y = 0; y < gh; y++)
                for (int xx = 0; xx < gw; xx++) {
                    int px = ix + x0 + xx, py = iy + y0 + y;
                    // Pixels outside the mask are clipped, and taking the max rather than summing
                    // keeps overlapping glyphs at no more than full coverage.
                    if (px < 0 || py < 0 || px >= m.w || py >= m.h) continue;
                    float& d = m.at(px, py);
                    d = std::max(d, buf[size_t(y) * gw + xx] / 255.f);
                }
        }
        int adv, lsb;
        stbtt_GetCodepointHMetrics(FI(f), cp, &adv, &lsb);
        // The pen moves by the glyph's advance plus tracking, then by the kerning toward the next
        // byte.
        x += adv * sx + tracking;
        if (i + 1 < s.size()) x += stbtt_GetCodepointKernAdvance(FI(f), cp, (unsigned char)s[i + 1]) * sx;
    }
}
