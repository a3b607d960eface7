// Terran pack: ships, gates, explosions, debris and the modular station.
#include "art.h"

// ---- shared hull painting ----

// Shape placed at c with uniform scale s (shape authored around the origin).
static Sdf place(const Sdf& f, V2 c, float s, float angle = 0) {
    // Maps p into the shape's own frame (subtract the centre, undo the rotation, divide by s),
    // then multiplies the distance by s to return it to image pixels. Example: with s = 2, a point
    // 10 px from c lands 5 units out in shape space, and a shape distance of 1 there comes back as
    // 2 px. The single uniform factor is what keeps the result a true distance.
    return [=](V2 p) { return f(rot(p - c, -angle) * (1 / s)) * s; };
}

// Metal plating: bevelled rim, faint grime, optional panel seams on a grid turned by angle.
static Shader hull(const Sdf& f, Col base, float bevel = 3, float panel = 0, float angle = 0, V2 origin = {},
                   uint32_t seed = 1) {
    // Built once outside the lambda so every pixel reuses the same bevel shader instead of
    // rebuilding it.
    Shader bev = bevelShader(f, base, bevel, 0.5f);
    return [=](V2 p) {
        Col c = bev(p);
        // Grime multiplies brightness by 1 plus 0.07 times the noise sampled at 0.09 per pixel,
        // giving broad, gentle blotches; the seed keeps each part's pattern fixed from run to run.
        c = shade(c, 1 + 0.07f * fbm(p.x * 0.09f, p.y * 0.09f, 3, seed));
        // Seams are drawn only deeper than 0.7 of the bevel width inside the shape, so they stop
        // short of the bevelled rim.
        if (panel > 0 && f(p) < -bevel * 0.7f) {
            V2 q = rot(p - origin, -angle);
            // lx and ly are the fractional positions inside a panel cell, each in [0,1). floor
            // rather than fmod keeps this correct for negative q, so the grid does not mirror
            // about the origin.
            float lx = q.x / panel - std::floor(q.x / panel), ly = q.y / panel - std::floor(q.y / panel);
            // dl is the distance in pixels to the nearest grid line. Example: panel = 11 and q.x =
            // 23 give lx = 23/11 - 2 ≈ 0.09, so dl is about 1 px if that is the closest edge.
            float dl = std::min(std::min(lx, 1 - lx), std::min(ly, 1 - ly)) * panel;
            // Darkening is the full 28% within 0.2 px of a line and falls to zero at 1.2 px, so
            // each seam is roughly 2.4 px wide.
            c = shade(c, 1 - 0.28f * clamp01(1.2f - dl));
        }
        return c;
    };
}

// The outline fill comes first; the hull fill then covers its interior, leaving only the outer
// band visible.
static void plate(Image& img, const Sdf& f, Col base, float bevel = 3, float panel = 0, float angle = 0,
                  V2 origin = {}, uint32_t seed = 1) {
    fill(img, grow(f, 1), grey(0.03f, 0.55f), 1.5f);  // dark seam so touching parts separate
    fill(img, f, hull(f, base, bevel, panel, angle, origin, seed));
}

// Small lamp: solid dot plus a soft halo.
static void lamp(Image& img, V2 p, Col c, float r = 1.6f, float halo = 1) {
    // The halo goes down before the dot so the dot stays on top. The halo radius is 1.8 r, and the
    // dot colour is halfway between c and white.
    gauss(img, p, r * 1.8f, c, 0.6f * halo);
    fill(img, circle(p, r), mix(c, rgb(0xffffff), 0.5f));
}

// Cylinder seen from above lying along angle; shading follows its round cross-section.
static void cylinder(Image& img, V2 c, float length, float radius, float angle, Col base, float ribs = 0) {
    // The silhouette is a box of half-size length/2 by radius, with corners rounded by a quarter
    // of the radius and turned by angle.
    Sdf f = box(c, {length / 2, radius}, radius * 0.25f, angle);
    V3 L = lightDir();
    // ax is the unit vector along the cylinder; side is ax turned 90°, so dot(p - c, side)
    // measures the offset across the axis.
    V2 ax = rot({1, 0}, angle), side = {-ax.y, ax.x};
    fill(img, grow(f, 1), grey(0.03f, 0.5f), 1.5f);
    fill(img, f, [=](V2 p) {
        // u is the signed offset across the axis scaled to [-1,1]. The clamp keeps pixels in the
        // rounded corners from going past the edge value.
        float u = clamp01(std::fabs(dot(p - c, side)) / radius) * (dot(p - c, side) < 0 ? -1 : 1);
        // This is the normal of a round tube: it tilts toward side by u, and z makes it unit
        // length. max(0) guards against u*u rounding just above 1.
        V3 n{side.x * u, side.y * u, std::sqrt(std::max(0.f, 1 - u * u))};
        // Shading is 0.3 ambient, 0.75 diffuse and a narrow highlight from the power of 12, so k
        // can exceed 1 on the lit crest.
        float k = 0.3f + 0.75f * std::max(0.f, dot3(n, L)) + 0.25f * std::pow(std::max(0.f, dot3(n, L)), 12);
        if (ribs > 0) {
            // ribs is the rib spacing in pixels along the axis. Each interval darkens its first
            // 12% to 75%; for example, ribs = 14 gives a band about 1.7 px wide every 14 px.
            float t = dot(p - c, ax) / ribs;
            float fr = t - std::floor(t);
            if (fr < 0.12f) k *= 0.75f;
        }
        return shade(base, k);
    });
}

// Glass dome with a reflection.
static void dome(Image& img, V2 c, float r, Col glass, Col inside) {
    // The dark rim is 1.5 px larger than the glass, so it shows as an outline once the glass is
    // painted over it.
    fill(img, grow(circle(c, r), 1.5f), grey(0.05f, 0.6f));
    fill(img, circle(c, r), [=](V2 p) {
        V2 d = (p - c) * (1 / r);
        float rr = len(d);
        // rr runs from 0 at the centre to 1 at the edge, so the mix is 30% glass in the middle and
        // 90% at the rim, making the edges read as more reflective.
        return mix(inside, glass, 0.3f + 0.6f * rr * rr);
    });
    // The reflection ring sits slightly up-left of the centre. The box runs from c - (r, r) to c,
    // so only the ring's upper-left quarter survives the intersection.
    fill(img, inter(ring(c + V2{-r * 0.12f, -r * 0.12f}, r * 0.7f, r * 0.08f), box(c - V2{r * 0.5f, r * 0.5f}, {r * 0.5f, r * 0.5f})),
         grey(1, 0.45f), 1.5f);
    // A small highlight placed up-left, on the same side as the reflection arc.
    gauss(img, c - V2{r * 0.4f, r * 0.45f}, r * 0.12f, rgb(0xffffff), 0.6f);
}

// ---- ship ----

void drawShip(Image& img, V2 c, float s) {
    // P places a polygon written in ship units around the origin at c with scale s. It captures c
    // and s by reference, so it is valid only inside drawShip.
    auto P = [&](std::vector<V2> v) { return place(polygon(std::move(v)), c, s); };
    Col hullC = rgb(0xd2d6de), dark = rgb(0x7c8494), accent = rgb(0xe2552c), glass = rgb(0x4ab8ff);
    // Ship units put the nose at y = -23 (up in the image) and the tail near y = +19, mirrored
    // about x = 0.
    Sdf wings = P({{-4, -6}, {-21, 12}, {-21, 18}, {-7, 13}, {7, 13}, {21, 18}, {21, 12}, {4, -6}});
    Sdf body = P({{0, -23}, {3.5f, -15}, {5.5f, -4}, {5.5f, 14}, {4, 19}, {-4, 19}, {-5.5f, 14}, {-5.5f, -4}, {-3.5f, -15}});
    // The engine pods sit at x = ±10, over the rear of the wings.
    Sdf podL = place(box({-10, 13}, {2.8f, 6.5f}, 1.5f), c, s), podR = place(box({10, 13}, {2.8f, 6.5f}, 1.5f), c, s);
    // engine glow first so the nozzles sit on top of it
    for (float x : {-10.f, 10.f}) {
        // e is just aft of the nozzle boxes, which end at y = 19.3 + 0.9.
        V2 e = c + V2{x, 20.5f} * s;
        // Two glows per engine: a wide blue one set back 1.5 units, then a small near-white core.
        // Every offset and radius is scaled by s so the glow grows with the ship.
        gauss(img, e + V2{0, 1.5f * s}, 2.8f * s, rgb(0x2a8cff), 1.2f);
        gauss(img, e + V2{0, 0.5f * s}, 1.3f * s, rgb(0xbff0ff), 0.9f);
    }
    // A faint blue glow behind the fuselage tail, centred between the two engines.
    gauss(img, c + V2{0, 21} * s, 1.6f * s, rgb(0x5ab0ff), 0.6f);
    Sdf all = unite(unite(wings, body), unite(podL, podR));
    // One shared outline around the union of all parts, drawn before any part, so the parts sit on
    // a single silhouette. Its width of 1.1 s scales with the ship.
    fill(img, grow(all, 1.1f * s), grey(0.03f, 0.75f), 1.2f);
    // A fixed seed of 31 makes the wing grime identical on every ship drawn.
    Shader wingShade = hull(wings, shade(hullC, 0.9f), 2 * s, 0, 0, {}, 31);
    // The right half (p.x > c.x) is taken down to 86% so the craft reads as lit from the left,
    // matching the fuselage shading below.
    fill(img, wings, [&](V2 p) { return p.x > c.x ? shade(wingShade(p), 0.86f) : wingShade(p); });
    // orange wingtips cut from the wing shape
    Sdf tips = inter(wings, unite(P({{-30, 8}, {-15, 8}, {-15, 20}, {-30, 20}}), P({{15, 8}, {30, 8}, {30, 20}, {15, 20}})));
    // The tip shapes are quads beyond |x| = 15 over y 8..20, intersected with the wings, so only
    // the outer wing ends turn orange.
    fill(img, tips, hull(tips, accent, 1.5f * s));
    // leading-edge stripe
    fill(img, inter(wings, place(polyline({{-5, -3}, {-17, 9}}, 0.9f), c, s)), shade(accent, 0.95f));
    fill(img, inter(wings, place(polyline({{5, -3}, {17, 9}}, 0.9f), c, s)), shade(accent, 0.8f));
    // Pods are drawn after the wings so they cover the wing where the two overlap.
    for (const Sdf& pod : {podL, podR}) fill(img, pod, hull(pod, dark, 1.5f * s));
    // The bevel is built on pure white so its red channel can be used purely as a brightness
    // factor in the fuselage shader.
    Shader bodyBevel = bevelShader(body, grey(1), 1.5f * s);
    fill(img, body, [&](V2 p) {
        float u = (p.x - c.x) / (5.5f * s);  // rounded fuselage: lit along its left flank
        // k is 1.05 on the centre line. Toward the right flank it loses up to 0.35; toward the
        // left it gains up to 0.08; both flanks darken further in the outer 40% of the half-width
        // through smooth(0.6, 1, |u|).
        float k = 1.05f - 0.35f * std::max(0.f, u) + 0.08f * std::max(0.f, -u) - 0.25f * smooth(0.6f, 1, std::fabs(u));
        // Only .r of the grey bevel is used, since all its channels match, and it is folded into
        // the fuselage brightness.
        return shade(hullC, k * bodyBevel(p).r);
    });
    // panel seams and a nose stripe
    fill(img, inter(body, place(box({0, 4}, {8, 0.45f}), c, s)), shade(hullC, 0.6f));
    fill(img, inter(body, place(box({0, -16.5f}, {8, 0.9f}), c, s)), accent);
    fill(img, inter(body, place(box({0, 11}, {1, 6}), c, s)), shade(hullC, 0.75f));  // dorsal spine
    // canopy
    Sdf canopy = place(ellipse({0, -7}, {2.5f, 5.5f}), c, s);
    // A dark frame 0.8 s wide around the canopy.
    fill(img, grow(canopy, 0.8f * s), rgb(0x4a5262));
    fill(img, canopy, [&](V2 p) {
        // The canopy ellipse runs from y = -12.5 to y = -1.5 in ship units, so t goes from 0 at
        // its top to 1 at its bottom. The pow of 0.7 moves toward the deep glass colour early.
        float t = clamp01((p.y - (c.y - 12.5f * s)) / (11 * s));
        return mix(rgb(0xc8f4ff), shade(glass, 0.5f), std::pow(t, 0.7f));
    });
    // nozzles
    for (float x : {-10.f, 10.f}) fill(img, place(box({x, 19.3f}, {2.2f, 0.9f}, 0.4f), c, s), rgb(0x30343c));
}

static Image ship() {
    Image img(48, 48);
    // The centre is set 0.5 px low because the ship runs from -23 at the nose to about +21 at the
    // engine glow.
    drawShip(img, {24, 24.5f}, 1);
    return img;
}

// ---- jump gate ----

static Image jumpgate() {
    Image img(64, 64);
    V2 c{32, 32};
    // energy membrane
    each(img, [&](int x, int y, Col& o) {
        // Each pixel is sampled at its centre, hence the +0.5.
        V2 d = V2{x + 0.5f, y + 0.5f} - c;
        float r = len(d), th = std::atan2(d.y, d.x);
        // Pixels beyond radius 23 are left unchanged, which keeps the membrane inside the ring's
        // inner edge at 21.5 plus its overlap.
        if (r > 23) return;
        // sw is a swirl in [0,1]: a two-armed pattern (th * 2) that twists with radius and is bent
        // by noise.
        float sw = 0.5f + 0.5f * std::sin(th * 2 + r * 0.45f + 1.5f * fbm(d.x * 0.12f, d.y * 0.12f, 3, 1400));
        // Alpha is a 0.35 base plus the swirl plus a rise toward the rim, following (r/22)^3.
        // clamp01(23 - r) antialiases the last pixel at the boundary.
        float a = clamp01(0.35f + 0.35f * sw + 0.3f * std::pow(r / 22, 3)) * clamp01(23 - r);
        // The colour shifts from deep blue to pale cyan toward the rim, mostly through the
        // (r/22)^4 term.
        Col col = mix(rgb(0x1a4cff), rgb(0xa8e8ff), 0.3f * sw + 0.7f * std::pow(r / 22, 4));
        // The result is stored premultiplied: each colour channel is multiplied by a.
        o = {col.r * a, col.g * a, col.b * a, a};
    });
    // segmented ring: eight plates separated by emitter nodes
    const int segs = 8;
    // The ring's centreline is at radius 26 and its half-thickness is 4.5 px.
    const float ro = 30.5f, ri = 21.5f;
    for (int i = 0; i < segs; i++) {
        // Each segment covers 2π/8 ≈ 0.785 rad, less 0.09 rad at each end, which leaves gaps for
        // the emitter nodes.
        float a0 = i * 2 * PI / segs + 0.09f, a1 = (i + 1) * 2 * PI / segs - 0.09f;
        // dot(q, n0) equals sin(a0 - θ) times |q|, which is positive before a0; dot(q, n1) equals
        // sin(θ - a1) times |q|, which is positive after a1. Both are ≤ 0 only inside the wedge.
        V2 n0{std::sin(a0), -std::cos(a0)}, n1{-std::sin(a1), std::cos(a1)};
        Sdf seg = [=](V2 p) {
            V2 q = p - c;
            // dr is the signed distance to the annulus between ri and ro.
            float dr = std::fabs(len(q) - (ro + ri) / 2) - (ro - ri) / 2;
            // Taking the max intersects the annulus with the wedge, which cuts the ring into one
            // segment.
            return std::max(dr, std::max(dot(q, n0), dot(q, n1)));
        };
        // The seed 1500 + i gives each segment its own grime pattern.
        plate(img, seg, rgb(0xaab2c0), 2.5f, 0, 0, {}, 1500 + i);
        // A dark groove is drawn along the ring's centreline radius of 26, clipped to the segment.
        fill(img, inter(seg, ring(c, 26, 0.6f)), rgb(0x4a5262));
    }
    for (int i = 0; i < segs; i++) {
        // Nodes sit at i·2π/8, exactly in the middle of the gaps left between segments.
        V2 p = c + rot({26, 0}, i * 2 * PI / segs);
        // A dark socket of radius 2.6 is drawn first so the lamp reads as set into the ring.
        fill(img, circle(p, 2.6f), rgb(0x20242c));
        lamp(img, p, rgb(0x60c8ff), 1.5f, 1.2f);
    }
    fill(img, ring(c, ri - 0.5f, 0.7f), rgb(0xc8f0ff, 0.9f));  // lit inner lip
    return img;
}

// ---- explosion ----

static Col fireRamp(float h) {
    // Five colour stops run from dark ember to near-white.
    const Col stops[5] = {rgb(0x6a1406), rgb(0xf04a10), rgb(0xff9a28), rgb(0xffe07a), rgb(0xfffcf0)};
    // h is scaled to [0,4], one unit per pair of stops.
    h = clamp01(h) * 4;
    // i is capped at 3 so that h = 1 uses the last pair at full weight and never reads stops[5].
    // Example: h = 0.6 gives 2.4, so i = 2 and the result mixes stops 2 and 3 at 0.4.
    int i = std::min(3, int(h));
    return mix(stops[i], stops[i + 1], h - i);
}

static Image explosionFrame(int k) {
    Image img(64, 64);
    // t runs from 0 at frame 0 to 1 at frame 24.
    float t = k / 24.f;
    V2 c{32, 32};
    // The radius eases out from 6 toward 27; at t = 1 it is 6 + 21(1 - e^-4.5), about 26.8 px.
    float R = 6 + 21 * (1 - std::exp(-4.5f * t));
    // Everything stays fully visible until t = 0.4, then fades to 2% by the last frame.
    float fadeAll = 1 - 0.98f * smooth(0.4f, 1.0f, t);
    each(img, [&](int x, int y, Col& o) {
        V2 d = V2{x + 0.5f, y + 0.5f} - c;
        float r = len(d);
        // one noise field stretched with the fireball so frames read as expansion
        V2 q = d * (1 / R);
        // The +3 and +7 only shift which part of the noise field is read; the offsets are the same
        // every frame.
        float n = fbm(q.x * 1.8f + 3, q.y * 1.8f + 7, 4, 1600);
        // The second, finer noise drifts along x with t, so the texture churns between frames.
        float n2 = fbm(q.x * 3.5f + t * 2, q.y * 3.5f, 3, 1601);
        // shape is 1 at the centre and 0 at radius R before noise; positive values are inside the
        // cloud.
        float shape = 1 - r / R + 0.3f * n + 0.1f * n2;
        // The hollowing starts after t = 0.35, is strongest where r/R is below 0.6, and removes at
        // most 70% of the density.
        float hollow = smooth(0.35f, 1.0f, t) * smooth(0.6f, 0.0f, r / R) * 0.7f;  // smoke thins from the inside
        // Density ramps up as shape rises from 0 to 0.45, giving a soft outer edge.
        float dens = smooth(0, 0.45f, shape) * (1 - hollow);
        // Heat cools by 2 per unit of t. At t = 0 the centre has heat 1.35 (plus noise) and the
        // rim 0.9; at t = 0.7 the centre is near -0.05, so it shows only smoke.
        float heat = 0.9f - t * 2 + (1 - r / R) * 0.45f + 0.25f * n2;
        Col smoke = mix(grey(0.24f), rgb(0x6a625a), clamp01(0.5f + n));
        // Where heat is 0 or below, only smoke is drawn; above that the colour blends into the
        // fire ramp over the first 0.25 of heat.
        Col col = heat > 0 ? mix(smoke, fireRamp(heat), smooth(0, 0.25f, heat)) : smoke;
        // smooth(31.5, 27, r) fades the cloud out before the 32 px frame edge so frames do not
        // bleed into their neighbours in the sheet. Cooler pixels keep 75% of their alpha.
        float a = dens * fadeAll * smooth(31.5f, 27, r) * (heat > 0.1f ? 1 : 0.75f);
        o = {col.r * a, col.g * a, col.b * a, a};
        if (heat > 0.3f) {  // hot gas glows past its own edge
            Col g = fireRamp(heat);
            // The shape + 0.15 term carries the glow slightly past the cloud edge, and it scales
            // with how far heat exceeds 0.3.
            float e = smooth(0, 0.6f, shape + 0.15f) * (heat - 0.3f) * 0.5f * fadeAll;
            o.r += g.r * e;
            o.g += g.g * e;
            o.b += g.b * e;
            // The glow's alpha is combined as e*(1 - a) on top of the existing alpha, so the total
            // never exceeds 1.
            o.a = clamp01(o.a + e * (1 - o.a));
        }
    });
    gauss(img, c, 4 + 6 * t, rgb(0xfffcf0), 1.5f * std::exp(-t * 12));  // initial flash
    // sparks thrown clear of the fireball, cooling as they fly
    Rng rng(1700);
    for (int i = 0; i < 16; i++) {
        // All three random draws happen before the skip test, so a spark that is skipped never
        // shifts the values the later sparks receive.
        float ang = rng.range(0, 2 * PI), sp = rng.range(0.6f, 1.0f), life = rng.range(0.5f, 0.85f);
        // Frame 0 has no sparks, and a spark disappears once t passes its own lifetime.
        if (t > life || k == 0) continue;
        V2 dir{std::cos(ang), std::sin(ang)};
        // Distance starts at 5 px and eases toward 5 + 26·sp. Time is divided by life, so
        // short-lived sparks cover their path faster.
        float dist = 5 + 26 * sp * (1 - std::exp(-3 * t / life));
        V2 head = c + dir * dist, tail = c + dir * (dist - 2.5f);
        // Brightness falls to 0 at the end of the spark's life and fades between 26 and 31 px from
        // the centre, before the frame edge.
        float b = std::pow(1 - t / life, 1.2f) * smooth(31, 26, dist);
        Col sc = mix(rgb(0xff6a18), rgb(0xfff2c0), 1 - t / life);
        Sdf streak = capsule(tail, head, 0.75f);
        // Only the streak's bounding box plus a 2 px margin is scanned, not the whole frame.
        for (int y = int(std::min(head.y, tail.y)) - 2; y <= int(std::max(head.y, tail.y)) + 2; y++)
            for (int x = int(std::min(head.x, tail.x)) - 2; x <= int(std::max(head.x, tail.x)) + 2; x++) {
                // 0.5 minus the distance gives antialiased coverage: full coverage from half a
                // pixel inside the edge, none from half a pixel outside.
                float cov = clamp01(0.5f - streak({x + 0.5f, y + 0.5f}));
                if (cov > 0) img.add(x, y, sc, cov * b * 1.3f);
            }
    }
    return img;
}

static Image explosion() {
    Image img(320, 320);
    // Frames are laid out row by row on a 5×5 grid of 64 px cells: frame k goes to column k % 5,
    // row k / 5.
    for (int k = 0; k < 25; k++) img.blit(explosionFrame(k), (k % 5) * 64, (k / 5) * 64);
    return img;
}

// ---- debris ----

// Scorched plating: darkens toward ragged edges.
static Shader scorched(const Sdf& f, Shader inner, uint32_t seed) {
    return [=](V2 p) {
        Col c = inner(p);
        // burn is 0 deep inside the shape (f plus noise at -6 or less) and reaches 1 at the edge.
        // The 2.5-weighted noise makes the scorched border ragged, and at most half the brightness
        // is removed.
        float burn = smooth(-6, 0, f(p) + 2.5f * fbm(p.x * 0.25f, p.y * 0.25f, 3, seed));
        return shade(c, 1 - 0.5f * burn);
    };
}

static Image debris(int k) {
    Image img(64, 64);
    V2 c{32, 32};
    // The per-piece seed 1800 + k is used only by the scrap-cluster branch; the other pieces take
    // their variation from fixed seeds.
    Rng rng(1800 + k);
    switch (k) {
        case 0: {  // torn hull plate
            // Vertices are in tile pixels, not around the origin.
            Sdf f = polygon({{10, 22}, {24, 12}, {40, 15}, {47, 10}, {54, 26}, {50, 40}, {38, 44}, {30, 54}, {14, 46}, {18, 34}});
            fill(img, grow(f, 1), grey(0.03f, 0.6f));
            // An 11 px seam grid turned 0.35 rad about the tile centre.
            Shader h = hull(f, rgb(0xb8bec8), 2.5f, 11, 0.35f, c, 1801);
            fill(img, f, scorched(f, h, 1802));
            // The orange band is rotated 0.35 rad like the seam grid, and it reuses burn seed 1802
            // so the scorching continues unbroken across the stripe.
            fill(img, inter(f, box(c + V2{2, 3}, {40, 3}, 0, 0.35f)), scorched(f, hull(f, rgb(0xd8602a), 2), 1802));
            break;
        }
        case 1:
        case 6: {  // truss girder
            // Piece 1 is a long steep girder; piece 6 is shorter, thinner and tilted the other
            // way.
            float ang = k == 1 ? -0.55f : 0.4f, L = k == 1 ? 50.f : 40.f, w = k == 1 ? 6.f : 5.f;
            V2 ax = rot({1, 0}, ang), sd{-ax.y, ax.x};
            std::vector<V2> zig;
            // Nine points alternate between +w and -w across the axis, forming the zigzag lacing
            // between the two rails.
            for (int i = 0; i <= 8; i++) zig.push_back(c + ax * (-L / 2 + L * i / 8) + sd * ((i % 2) ? w : -w));
            Col steel = rgb(0x9aa2ae);
            fill(img, grow(polyline(zig, 1.1f), 1), grey(0.03f, 0.6f));
            fill(img, polyline(zig, 1.1f), shade(steel, 0.85f));
            for (float sgn : {-1.f, 1.f}) {
                // a and b are the two ends of one rail, offset by sgn·w to the edge of the lacing.
                V2 a = c + ax * (-L / 2) + sd * (sgn * w), b = c + ax * (L / 2) + sd * (sgn * w);
                // On the broken rail, the far end is pulled 9 px back along the axis and 4 px
                // outward.
                if (k == 6 && sgn > 0) b = b - ax * 9 + sd * 4;  // bent, broken rail
                // The cylinder is centred at the midpoint with length |b - a| and the direction of
                // b - a, so it runs straight from a to b.
                cylinder(img, (a + b) * 0.5f, len(b - a), 1.8f, std::atan2(b.y - a.y, b.x - a.x), steel);
            }
            break;
        }
        case 2:
        case 7: {  // cargo crate
            float ang = k == 2 ? 0.3f : -0.5f;
            V2 half = k == 2 ? V2{14, 14} : V2{22, 11};
            Col col = k == 2 ? rgb(0xc08a3a) : rgb(0x3a78c8);
            Sdf f = box(c, half, 2, ang);
            plate(img, f, col, 3, 0, ang, c, 1803 + k);
            V2 ax = rot({1, 0}, ang);
            if (k == 2) {
                // An inset frame: the outline of a box 4 px smaller, clipped to the crate shrunk
                // by 4.
                fill(img, inter(grow(f, -4), shell(box(c, half - V2{4, 4}, 1, ang), 1.2f)), shade(col, 0.7f));
                // A diagonal brace runs from one inset corner to the opposite one, both turned
                // with the crate.
                fill(img, inter(grow(f, -5), capsule(c - rot(half - V2{5, 5}, ang), c + rot(half - V2{5, 5}, ang), 1.3f)), shade(col, 0.7f));
            } else {
                for (int i = -4; i <= 4; i++) {  // corrugation
                    // Nine ribs, 4.5 px apart along the crate's long axis, centred on the crate.
                    V2 m = c + ax * (i * 4.5f);
                    // Each rib spans the crate's full height, clipped 2.5 px inside the edge.
                    fill(img, inter(grow(f, -2.5f), box(m, {0.8f, half.y}, 0, ang)), shade(col, 0.72f));
                }
                // A white label band 15 px along the axis from the centre.
                fill(img, inter(f, box(c + ax * 15, {2.5f, 12}, 0, ang)), rgb(0xe8e8e8));
            }
            break;
        }
        case 3: drawRock(img, c, 17, 1810, rgb(0x857868)); break;
        case 8: drawRock(img, c, 12, 1811, rgb(0x6e6660)); break;
        case 13: {  // ice chunk
            drawRock(img, c, 15, 1812, rgb(0xc8e4f4));
            // An up-left highlight, matching the lighting used elsewhere.
            gauss(img, c - V2{5, 6}, 2.5f, rgb(0xffffff), 0.5f);
            break;
        }
        case 4: {  // curved hull piece with windows
            // o lies below the tile, so only the top of a radius-72 ring crosses it. The outer
            // edge peaks at y = 104 - 83 = 21 and the inner edge at y = 43.
            V2 o{32, 104};
            Sdf f = [=](V2 p) {
                V2 q = p - o;
                // dr is the signed distance to an annulus 22 px thick around radius 72.
                float dr = std::fabs(len(q) - 72) - 11;
                float a = std::atan2(q.y, q.x) + PI / 2;  // 0 straight up
                // Angle beyond ±0.36 rad is multiplied by the radius to give a rough distance in
                // pixels, which bounds the arc at its two ends.
                return std::max(dr, (std::fabs(a) - 0.36f) * len(q));
            };
            // Adding noise to the distance roughens the outline into torn edges.
            Sdf torn = [=](V2 p) { return f(p) + 2.5f * fbm(p.x * 0.12f, p.y * 0.12f, 2, 1813); };
            fill(img, grow(torn, 1), grey(0.03f, 0.6f));
            fill(img, torn, scorched(torn, hull(torn, rgb(0xc4c8d0), 2.5f), 1814));
            for (int i = -4; i <= 4; i++) {
                // Nine windows along the ring's centreline, 0.075 rad (about 5.4 px) apart, each
                // turned to follow the curve.
                V2 p = o + rot({0, -72}, i * 0.075f);
                // Windows with (i + 4) % 3 == 0, that is i = -4, -1 and 2, are dark; the rest are
                // lit.
                fill(img, box(p, {1.8f, 3}, 0.6f, i * 0.075f), (i + 4) % 3 ? rgb(0xffd890) : rgb(0x303848));
            }
            break;
        }
        case 5: {  // canister
            // Main body: 38 px long with radius 8, tilted 1.1 rad.
            cylinder(img, c, 38, 8, 1.1f, rgb(0xd8dce4));
            V2 ax = rot({1, 0}, 1.1f);
            // End caps are short, wider cylinders at ±17 px along the axis, so they stick out past
            // the body.
            for (float s : {-1.f, 1.f}) cylinder(img, c + ax * (s * 17), 4, 9, 1.1f, rgb(0x6a7280));
            // The band is the body box limited to an 8 px slice centred 4 px along the axis.
            Sdf band = inter(box(c, {19, 8}, 2, 1.1f), box(c + ax * 4, {4, 10}, 0, 1.1f));
            fill(img, band, [=](V2 p) {
                V2 q = rot(p - c, -1.1f);
                // Diagonal stripes 3 px wide in the canister's frame. For negative values the %
                // gives -1, which still counts as non-zero, so the alternation continues unbroken.
                bool stripe = int(std::floor((q.x + q.y) / 3)) % 2 == 0;
                return stripe ? rgb(0xf0c020) : rgb(0x202020);
            });
            break;
        }
        case 9: {  // broken solar panel
            float ang = 0.25f;
            // The box is clipped by a polygon that cuts off the bottom-right corner, leaving a
            // broken edge.
            Sdf f = inter(box(c, {22, 15}, 1, ang), polygon({{0, 0}, {64, 0}, {64, 40}, {44, 64}, {0, 64}}));
            fill(img, grow(f, 1.2f), rgb(0xb0b8c4));
            fill(img, f, [=](V2 p) {
                V2 q = rot(p - c, -ang);
                // Cells are 7 px by 7.5 px, measured in the panel's own rotated frame.
                float gx = q.x / 7 - std::floor(q.x / 7), gy = q.y / 7.5f - std::floor(q.y / 7.5f);
                bool line = gx < 0.14f || gy < 0.14f;
                // sheen rises from 0.5 to 1 across the panel's height, shading the cells toward
                // the darker blue.
                float sheen = 0.5f + 0.5f * clamp01((q.y + 15) / 30);
                return line ? rgb(0x8a94a4) : mix(rgb(0x3a6ad8), rgb(0x0c1e58), sheen);
            });
            break;
        }
        case 10: {  // pipe with flanges
            cylinder(img, c, 46, 5, -0.3f, rgb(0xa8b0bc));
            V2 ax = rot({1, 0}, -0.3f);
            // Three short, wider cylinders along the pipe act as flanges.
            for (float s : {-20.f, -6.f, 14.f}) cylinder(img, c + ax * s, 3, 7.5f, -0.3f, rgb(0x808896));
            break;
        }
        case 11: {  // dish fragment
            V2 o{30, 30};
            // A disc with a wedge removed from its lower-right side.
            Sdf f = minus(circle(o, 20), polygon({{40, 10}, {64, 20}, {64, 64}, {36, 64}, {46, 42}}));
            fill(img, grow(f, 1), grey(0.03f, 0.6f));
            fill(img, f, [=](V2 p) {
                V2 d = (p - o) * (1.f / 20);
                float lit = 0.6f + 0.4f * clamp01(dot(d, {0.7f, 0.7f}) + 0.3f);  // concave: lit on the far side
                // Grooves are drawn every 5 px of radius. The comparison yields 0 or 1, so grooves
                // are 15% darker.
                float rings = 1 - 0.15f * (std::fmod(len(p - o), 5.f) < 0.8f);
                return shade(rgb(0xd4d8e0), lit * rings);
            });
            // Three feed struts from the hub out to near the rim.
            for (float a : {0.8f, 2.9f, 4.6f}) fill(img, capsule(o, o + rot({19, 0}, a), 0.9f), rgb(0x5a606c));
            fill(img, circle(o, 3), rgb(0x707888));
            break;
        }
        case 12: {  // engine bell
            float ang = -0.7f;
            // With s = 1, place only moves and turns the shape. The bell is narrow at y = -14 and
            // wide at y = 14.
            Sdf bell = place(polygon({{-7, -14}, {7, -14}, {15, 14}, {-15, 14}}), c, 1, ang);
            plate(img, bell, rgb(0x8a8e98), 3);
            fill(img, place(polygon({{-5, -10}, {5, -10}, {11.5f, 12}, {-11.5f, 12}}), c, 1, ang), [=](V2 p) {
                // t goes from 0 at the throat's narrow end to 1 at its mouth, so the stain deepens
                // toward the mouth.
                float t = clamp01((rot(p - c, -ang).y + 10) / 22);
                return mix(rgb(0x1a1410), rgb(0x8a3a18), t * t);  // heat-stained throat
            });
            // The mount block is shaded by a hull shader built on the same placed box it fills.
            fill(img, place(box({0, -17}, {9, 4}, 1.5f), c, 1, ang), hull(place(box({0, -17}, {9, 4}, 1.5f), c, 1, ang), rgb(0x6a707c), 2));
            break;
        }
        case 14: {  // escape / cargo pod
            // A capsule 26 px long with radius 9, tilted 0.8 rad.
            Sdf f = capsule(c + rot({-13, 0}, 0.8f), c + rot({13, 0}, 0.8f), 9);
            plate(img, f, rgb(0xe0e2e8), 4);
            // A red band across the middle, turned to match the pod.
            fill(img, inter(f, box(c, {3, 12}, 0, 0.8f)), rgb(0xd84a2a));
            // A green lamp at one end of the pod.
            lamp(img, c + rot({13, 0}, 0.8f), rgb(0x40ff80), 1.6f);
            break;
        }
        default: {  // scrap cluster
            // Reached from spacemisc only for k = 15. Six fragments are placed at random.
            for (int i = 0; i < 6; i++) {
                // Each fragment centre lies 4 to 17 px from the tile centre at a random angle.
                V2 p = c + rot({rng.range(4, 17), 0}, rng.range(0, 2 * PI));
                float a = rng.range(0, PI);
                std::vector<V2> pts;
                int n = rng.irange(3, 5);
                // Vertices sit at random radii of 4 to 8 px and evenly spaced angles, so each
                // fragment is a rough polygon around p.
                for (int j = 0; j < n; j++) pts.push_back(p + rot({rng.range(4, 8), 0}, a + j * 2 * PI / n));
                Sdf f = polygon(pts);
                // Fragments 0 and 3 are orange; the others are steel.
                plate(img, f, i % 3 == 0 ? rgb(0xc86a3a) : rgb(0x9aa2ae), 2);
            }
            break;
        }
    }
    return img;
}

static Image spacemisc() {
    Image img(256, 256);
    // Sixteen pieces on a 4×4 grid of 64 px cells, row by row.
    for (int k = 0; k < 16; k++) img.blit(debris(k), (k % 4) * 64, (k / 4) * 64);
    return img;
}

// ---- station ----
//
// Every module joins its neighbours through one connector design: a corridor
// 32 px wide centred on each edge, ribbed every 16 px and capped by a half
// docking collar at the edge. Rib and lamp spacing divide the 256 px tile, so
// a corridor leaving one tile continues exactly into the next. Module bodies
// stay at least 24 px inside the tile so the connectors are always visible.

namespace {

// T is the tile size, C the tile centre coordinate, and CW the corridor half-width (32 px across).
constexpr float T = 256, C = 128, CW = 16;
// Palette shared by every station module.
const Col kHull = rgb(0xb4bac6), kHullDark = rgb(0x7e8696), kTrim = rgb(0xd06a2a);

// One corridor; horizontal when along = x. The cross-section shading depends only on the
// distance from the corridor axis, never on the tile, so it matches across tile seams.
void corridor(Image& img, bool horizontal, float from, float to) {
    V3 L = lightDir();
    auto axisPos = [=](V2 p) { return horizontal ? p.x : p.y; };
    // cross is the signed offset from the corridor's centre line, which lies on the tile's middle
    // row or column.
    auto cross = [=](V2 p) { return horizontal ? p.y - C : p.x - C; };
    Sdf f = [=](V2 p) {
        float a = axisPos(p);
        // In each 16 px period, positions 6 to 10 form a rib that stands 1.5 px proud of the
        // corridor wall.
        float ribbed = std::fmod(a, 16.f);
        float half = CW + ((ribbed >= 6 && ribbed < 10) ? 1.5f : 0);
        // The corridor is a box made from the distance across the axis and the [from, to] interval
        // along it.
        return std::max(std::fabs(cross(p)) - half, std::max(from - a, a - to));
    };
    fill(img, f, [=](V2 p) {
        // u is scaled by the rib half-width, so ribs reach ±1 while the plain wall stops at
        // 16/17.5 ≈ 0.91. |u| ≤ 1 keeps the sqrt real.
        float u = std::clamp(cross(p) / (CW + 1.5f), -1.f, 1.f);
        V3 n = horizontal ? V3{0, u, std::sqrt(1 - u * u)} : V3{u, 0, std::sqrt(1 - u * u)};
        float k = 0.32f + 0.72f * std::max(0.f, dot3(n, L));
        float ribbed = std::fmod(axisPos(p), 16.f);
        // Each rib has 1 px dark edges (6–7 and 9–10) around a brighter centre (7–9).
        if (ribbed >= 6 && ribbed < 10) k *= (ribbed < 7 || ribbed >= 9) ? 0.7f : 1.08f;
        // Roof-plate seams run 9 px either side of the centre line.
        if (std::fabs(std::fabs(cross(p)) - 9) < 0.6f) k *= 0.8f;  // seam between roof plates
        return shade(kHull, k);
    });
    // running lights on the roof every 32 px
    for (float a = 16; a < T; a += 32) {
        // Lamps fall at 16, 48, …, 240; any outside the drawn span are skipped.
        if (a < from || a > to) continue;
        V2 p = horizontal ? V2{a, C} : V2{C, a};
        lamp(img, p, rgb(0x9ad8ff), 1.4f, 0.7f);
    }
}

// Half docking collar at each tile edge; two neighbours' halves form one full collar.
void collars(Image& img) {
    // Sides 0 and 1 sit on the left and right edges (horizontal corridor); sides 2 and 3 sit on
    // the top and bottom.
    for (int side = 0; side < 4; side++) {
        bool horizontal = side < 2;
        // Each collar half is a 5 px strip, either at 0–5 or at 251–256.
        float a0 = (side % 2) ? T - 5 : 0, a1 = a0 + 5;
        V2 c = horizontal ? V2{(a0 + a1) / 2, C} : V2{C, (a0 + a1) / 2};
        // The collar is 40 px across, wider than the corridor even at its ribs (35 px).
        V2 half = horizontal ? V2{2.5f, CW + 4} : V2{CW + 4, 2.5f};
        Sdf f = box(c, half);
        fill(img, f, [=](V2 p) {
            float u = (horizontal ? p.y - C : p.x - C) / (CW + 4);
            // k runs from 1.35 at the top or left end (u = -1) to 0.55 at the other end.
            float k = 0.95f - 0.4f * u;  // lit toward the upper-left, same on every collar
            return shade(kHullDark, k);
        });
    }
}

void connectors(Image& img, float keepOut = 0) {
    // keepOut hides the corridor inside a body drawn later; corridors always reach the edges
    if (keepOut > 0) {
        // Example: keepOut = 40 draws corridor spans of 0–88 and 168–256 on each axis.
        corridor(img, true, 0, C - keepOut);
        corridor(img, true, C + keepOut, T);
        corridor(img, false, 0, C - keepOut);
        corridor(img, false, C + keepOut, T);
    } else {
        corridor(img, true, 0, T);
        corridor(img, false, 0, T);
    }
    // Collars are drawn after the corridors so they cover the corridor ends.
    collars(img);
}

// Airlock block where a corridor meets a body.
void airlock(Image& img, V2 c, bool horizontal) {
    // For a horizontal corridor, the block is 12 px along it and 42 px across, which overlaps the
    // corridor's walls.
    Sdf f = box(c, horizontal ? V2{6, CW + 5} : V2{CW + 5, 6}, 1.5f);
    plate(img, f, kHullDark, 2);
    // An amber lamp on one side of the airlock, just outside the corridor's edge.
    lamp(img, c + (horizontal ? V2{0, -CW - 1} : V2{-CW - 1, 0}), rgb(0xffb040), 1.2f, 0.6f);
}

void windowRow(Image& img, V2 start, V2 step, int count, V2 half, uint32_t seed, float angle = 0) {
    for (int i = 0; i < count; i++) {
        // hashf with a fixed seed gives the same lit or dark choice for each window index every
        // time the row is drawn.
        bool lit = hashf(i, 0, seed) < 0.75f;
        V2 p = start + step * float(i);
        fill(img, box(p, half, 0.5f, angle), lit ? rgb(0xffe6a0) : rgb(0x283040));
        if (lit) gauss(img, p, 1.5f, rgb(0xffc860), 0.25f);
    }
}

void solarPanel(Image& img, V2 c, V2 half, float angle) {
    Sdf frame = box(c, half, 1, angle);
    fill(img, grow(frame, 1.2f), grey(0.03f, 0.6f));
    fill(img, frame, rgb(0xaab2c0));
    // The cell area is inset 2 px so the lighter frame shows around it.
    Sdf cells = box(c, half - V2{2, 2}, 0, angle);
    fill(img, cells, [=](V2 p) {
        // q is measured from the panel's corner in its own frame, so the cell grid starts at the
        // frame edge.
        V2 q = rot(p - c, -angle) + half;
        float gx = q.x / 9 - std::floor(q.x / 9), gy = q.y / 9 - std::floor(q.y / 9);
        bool line = gx < 0.1f || gy < 0.1f;
        // sheen runs diagonally from 0 at one corner to 1 at the opposite corner.
        float sheen = clamp01((q.x + q.y) / (2 * (half.x + half.y)));
        return line ? rgb(0x5a6a88) : mix(rgb(0x4a7ae8), rgb(0x0e2260), 0.3f + 0.7f * sheen);
    });
}

void hazardRing(Image& img, const Sdf& area, V2 origin) {
    fill(img, area, [=](V2 p) {
        V2 q = p - origin;
        // Diagonal stripes 5 px wide, fixed to origin so a ring of stripes lines up with its
        // module. A negative floor gives -1 % 2 = -1, which counts as dark, so the alternation
        // still holds.
        return int(std::floor((q.x + q.y) / 5)) % 2 ? rgb(0x1c1c1c) : rgb(0xf2c22a);
    });
}

// ---- modules ----

void core(Image& img) {
    // Corridors come first; the module body then covers their middle.
    connectors(img);
    V2 c{C, C};
    // Airlocks sit 94 px out on the four axes; even i gives the horizontal ones at angles 0 and π.
    for (int i = 0; i < 4; i++) airlock(img, c + rot({94, 0}, i * PI / 2), i % 2 == 0);
    // The ring spans radii 73 to 91, so the airlocks at 94 straddle its outer edge and the
    // corridor.
    Sdf outer = ring(c, 82, 9);
    plate(img, outer, kHull, 3, 0, 0, {}, 2001);
    for (int i = 0; i < 16; i++) {  // ring segment seams
        // Sixteen seams, offset half a segment so none falls on an axis.
        V2 d = rot({1, 0}, i * PI / 8 + PI / 16);
        fill(img, inter(outer, capsule(c + d * 70, c + d * 94, 0.6f)), shade(kHull, 0.6f));
    }
    Sdf deck = circle(c, 72);
    Shader deckHull = hull(deck, kHullDark, 4, 0, 0, {}, 2002);
    fill(img, deck, [=](V2 p) {
        V2 d = p - c;
        float a = std::atan2(d.y, d.x), r = len(d);
        // The angle's remainder to the nearest multiple of π/6, multiplied by r, approximates the
        // distance in pixels to one of 12 radial spokes, so the spokes keep a constant width.
        float spoke = std::fabs(std::remainder(a, PI / 6)) * r;
        Col col = deckHull(p);
        if (spoke < 0.8f || std::fabs(r - 52) < 0.7f) col = shade(col, 0.7f);
        return col;
    });
    for (int i = 0; i < 24; i++) {
        // Twenty-four windows at radius 62, offset half a step; each is turned tangent to the
        // ring.
        float a = i * PI / 12 + PI / 24;
        V2 p = c + rot({62, 0}, a);
        fill(img, box(p, {2.4f, 1.4f}, 0.5f, a + PI / 2), hashf(i, 1, 7) < 0.8f ? rgb(0xffe6a0) : rgb(0x283040));
    }
    std::vector<V2> oct;
    // The octagon is offset π/8 so its flat sides face the axes.
    for (int i = 0; i < 8; i++) oct.push_back(c + rot({38, 0}, i * PI / 4 + PI / 8));
    plate(img, polygon(oct), kHull, 4, 0, 0, {}, 2003);
    dome(img, c, 24, rgb(0x9ad8ff), rgb(0x103058));
    for (int i = 0; i < 12; i++) {
        // Twelve rim lamps; every third one (i % 3 == 0) is red.
        V2 p = c + rot({82, 0}, i * PI / 6);
        lamp(img, p, i % 3 ? rgb(0x8ad0ff) : rgb(0xff5a3a), 1.8f, 1.1f);
    }
}

// Angular sector of a ring centred at o, between angles a0 and a1.
Sdf arc(V2 o, float r, float halfW, float a0, float a1) {
    // The same wedge-clipped annulus as the gate segments; see the half-plane normals there.
    V2 n0{std::sin(a0), -std::cos(a0)}, n1{-std::sin(a1), std::cos(a1)};
    return [=](V2 p) {
        V2 q = p - o;
        return std::max(std::fabs(len(q) - r) - halfW, std::max(dot(q, n0), dot(q, n1)));
    };
}

void habitatRing(Image& img) {
    connectors(img);
    // o lies near the top-left corner, and R = 152 swings the arc across the tile. At π/4 it
    // passes 20 + 152·0.707 ≈ 127.5, right through the tile centre.
    V2 o{20, 20};
    const float R = 152, a0 = 0.12f, a1 = PI / 2 - 0.12f;
    Sdf body = arc(o, R, 20, a0, a1);
    plate(img, body, kHull, 4, 0, 0, {}, 2101);
    // A recessed walkway 14 px wide runs down the middle of the 40 px body, stopping 0.02 rad
    // short of each end.
    fill(img, arc(o, R, 7, a0 + 0.02f, a1 - 0.02f), [=](V2 p) {
        return shade(kHullDark, 0.9f + 0.1f * noise(p.x * 0.2f, p.y * 0.2f, 2102));  // recessed walkway
    });
    // Short ribs every 0.06 rad on the inner edge (R-21 to R-12) and the outer edge (R+12 to
    // R+21).
    for (float a = a0 + 0.06f; a < a1 - 0.03f; a += 0.06f) {
        V2 d = rot({1, 0}, a);
        fill(img, inter(body, capsule(o + d * (R - 21), o + d * (R - 12), 0.6f)), shade(kHull, 0.6f));
        fill(img, inter(body, capsule(o + d * (R + 12), o + d * (R + 21), 0.6f)), shade(kHull, 0.6f));
    }
    for (int row = -1; row <= 1; row += 2)
        for (int i = 0; i < 22; i++) {
            // Twenty-two windows spread evenly from a0 + 0.04 to a1 - 0.04, one step of (a1 - a0 -
            // 0.08)/21 apart.
            float a = a0 + 0.04f + i * (a1 - a0 - 0.08f) / 21;
            // The two window rows lie 15.5 px either side of the centreline.
            V2 p = o + rot({R + row * 15.5f, 0}, a);
            bool lit = hashf(i, row, 2103) < 0.75f;
            fill(img, box(p, {1.3f, 2}, 0.4f, a), lit ? rgb(0xffe6a0) : rgb(0x283040));
        }
    for (float a : {a0, a1}) {  // end caps
        V2 p = o + rot({R, 0}, a);
        // Each cap is 48 px along the radius and 12 px along the arc, enough to cover the 40
        // px-wide body end.
        plate(img, box(p, {24, 6}, 2, a), kHullDark, 2);
    }
    V2 c{C, C};
    // A small diamond (a box turned π/4) sits over the corridor crossing at the tile centre.
    plate(img, box(c, {22, 22}, 4, PI / 4), kHull, 3, 0, 0, {}, 2104);
    lamp(img, c, rgb(0x8ad0ff), 2.5f, 1.2f);
}

void solarA(Image& img) {
    connectors(img);
    for (float sx : {-1.f, 1.f})
        for (float sy : {-1.f, 1.f}) {
            V2 pc{C + sx * 64, C + sy * 62};
            // The strut runs from 13 to 35 px out on the y axis and meets the panel edge at 62 -
            // 28 = 34.
            cylinder(img, {pc.x, C + sy * 24}, 22, 2.5f, PI / 2, kHullDark);
            solarPanel(img, pc, {34, 28}, 0);
        }
    // The central box has a 12 px seam grid anchored at the tile centre.
    plate(img, box({C, C}, {24, 24}, 5), kHull, 3, 12, 0, {C, C}, 2201);
    lamp(img, {C, C}, rgb(0xffd060), 2, 1);
}

void solarB(Image& img) {
    connectors(img);
    for (int i = 0; i < 4; i++) {
        float a = PI / 4 + i * PI / 2;
        V2 d = rot({1, 0}, a);
        // Booms on the diagonals, centred 72 px out and 110 long, reaching from 17 to 127 px from
        // the centre.
        cylinder(img, V2{C, C} + d * 72, 110, 2.5f, a, kHullDark);
        // Two panels, each 20 px wide, are offset 13 px either side of the boom, leaving a 6 px
        // gap for it.
        for (float s : {-1.f, 1.f}) solarPanel(img, V2{C, C} + d * 76 + rot(d, PI / 2) * (s * 13), {38, 10}, a);
    }
    plate(img, circle({C, C}, 30), kHull, 4, 0, 0, {}, 2301);
    // A groove ring at radius 20 around the dome.
    fill(img, ring({C, C}, 20, 1.2f), shade(kHull, 0.65f));
    dome(img, {C, C}, 12, rgb(0xffd890), rgb(0x5a3010));
}

void dockingBay(Image& img) {
    connectors(img);
    V2 c{C, C};
    // The body is 196 px by 156 px, leaving the corridor ends visible at the tile edges.
    Sdf body = box(c, {98, 78}, 10);
    plate(img, body, kHull, 4, 16, 0, c, 2401);
    for (int i = 0; i < 4; i++) {
        // Airlocks sit 104 px out on x and 84 px out on y, 6 px past the body's 98 and 78 px
        // half-size.
        V2 p = c + rot({i % 2 ? 84.f : 104.f, 0}, i * PI / 2);
        airlock(img, p, i % 2 == 0);
    }
    Sdf bay = box(c + V2{0, 6}, {64, 52}, 4);
    // The stripes fill a 4 px border around the bay and are anchored to the tile centre.
    hazardRing(img, grow(bay, 4), c);
    fill(img, bay, [=](V2 p) {
        // The bay spans c.y - 46 to c.y + 58, so t goes from 0 to 1 over its full 104 px height.
        float t = clamp01((p.y - (c.y - 46)) / 104);
        return mix(rgb(0x2a3040), rgb(0x12161e), t);  // deck falls into shadow toward the back
    });
    // guide lights either side of the landing strip
    for (int i = 0; i < 6; i++)
        for (float s : {-1.f, 1.f}) lamp(img, c + V2{s * 30, -36 + i * 17.f}, i == 0 ? rgb(0xff4030) : rgb(0x40ff80), 1.5f, 0.9f);
    // A dark landing pad under the parked ship.
    fill(img, box(c + V2{0, 8}, {22, 38}, 2), rgb(0x3a4252));
    // At scale 1.6, the ship's -23 to +21 extent becomes about -37 to +34 px around its centre,
    // which fits on the pad.
    drawShip(img, c + V2{0, 6}, 1.6f);
    // Fifteen windows 12 px apart from x = -84 to +84 along the top of the body.
    windowRow(img, c + V2{-84, -68}, {12, 0}, 15, {3, 1.5f}, 2402);
}

void hangar(Image& img) {
    connectors(img);
    V2 c{C, C};
    plate(img, box(c, {96, 26}, 4), kHullDark, 3, 12, 0, c, 2501);  // spine linking the bays
    for (float sx : {-1.f, 1.f}) {
        V2 hc = c + V2{sx * 44, 0};
        // Each bay's roof is a vertical cylinder 188 px long with radius 32 and a rib every 14 px.
        cylinder(img, hc, 188, 32, PI / 2, kHull, 14);  // vaulted roof, ribbed
        // The door sits at the roof's far end (188/2 = 94).
        Sdf door = box(hc + V2{0, 90}, {28, 5}, 1);
        plate(img, door, rgb(0x5a6272), 2);
        // A split line down the door's centre.
        fill(img, box(hc + V2{0, 90}, {0.7f, 5}), rgb(0x20242c));
        lamp(img, hc + V2{-24, 86}, rgb(0xffb040), 1.5f);
        lamp(img, hc + V2{24, 86}, rgb(0xffb040), 1.5f);
        // A red lamp at the opposite end of the roof.
        lamp(img, hc + V2{0, -90}, rgb(0xff4030), 1.8f);
    }
    fill(img, box(c, {8, 8}, 2), kTrim);
}

void tanks(Image& img) {
    connectors(img);
    V2 c{C, C};
    const Col colours[4] = {rgb(0xe8e4dc), rgb(0xe89848), rgb(0xe8e4dc), rgb(0x68a8e0)};
    for (int i = 0; i < 4; i++) {
        // d = rot({1, 1}) has length √2, so each tank sits about 73.5 px out on a diagonal.
        V2 d = rot({1, 1}, i * PI / 2);
        V2 tc = c + d * 52;
        // The pipe spans roughly 7 to 67 px from the centre, so both ends are hidden under the hub
        // and the tank.
        cylinder(img, (c + tc) * 0.5f, 60, 5, std::atan2(d.y, d.x), kHullDark);
        fill(img, circle(tc, 42), grey(0.03f, 0.6f));
        drawSphere(img, tc, 40, colours[i], 0.45f, 0.2f);
        // A faint dark band at radius 24 on the sphere.
        fill(img, inter(circle(tc, 40), ring(tc, 24, 1.2f)), grey(0, 0.25f));
        lamp(img, tc + V2{-6, -6}, rgb(0xffffff), 1.2f, 0.4f);
    }
    std::vector<V2> oct;
    // The octagon is offset π/8 so its flat sides face the corridors.
    for (int i = 0; i < 8; i++) oct.push_back(c + rot({26, 0}, i * PI / 4 + PI / 8));
    plate(img, polygon(oct), kHull, 3, 0, 0, {}, 2601);
    fill(img, circle(c, 10), rgb(0x3a4252));
    fill(img, ring(c, 10, 1), kTrim);
}

void junction(Image& img) {
    connectors(img);
    V2 c{C, C};
    // Airlocks sit 52 px out, just past the hub octagon of radius 46.
    for (int i = 0; i < 4; i++) airlock(img, c + rot({52, 0}, i * PI / 2), i % 2 == 0);
    for (int i = 0; i < 4; i++) {  // thruster quads on the diagonals
        V2 d = rot({1, 0}, PI / 4 + i * PI / 2);
        V2 p = c + d * 62;
        // Each strut runs from 20 to 60 px out along the diagonal toward its thruster block.
        cylinder(img, c + d * 40, 40, 4, PI / 4 + i * PI / 2, kHullDark);
        plate(img, box(p, {10, 10}, 2, PI / 4), kHull, 2);
        // Four nozzles, 6 px from the block centre on the image diagonals.
        for (int j = 0; j < 4; j++) fill(img, circle(p + rot({6, 0}, j * PI / 2 + PI / 4), 2.2f), rgb(0x2a2e36));
    }
    std::vector<V2> oct;
    for (int i = 0; i < 8; i++) oct.push_back(c + rot({46, 0}, i * PI / 4 + PI / 8));
    Sdf hub = polygon(oct);
    plate(img, hub, kHull, 4, 0, 0, {}, 2701);
    // An inner outline 10 px inside the hub edge.
    fill(img, shell(grow(hub, -10), 1.2f), shade(kHull, 0.7f));
    fill(img, box(c, {18, 3}, 1, PI / 4), kTrim);
    fill(img, box(c, {18, 3}, 1, -PI / 4), kTrim);
    // Lamps sit at the octagon's vertices, pulled 12% toward the centre, alternating blue and
    // amber.
    for (int i = 0; i < 8; i++) lamp(img, oct[i] + (c - oct[i]) * 0.12f, i % 2 ? rgb(0x8ad0ff) : rgb(0xffb040), 1.4f);
}

void radar(Image& img) {
    connectors(img);
    V2 c{C, C};
    // The seam grid is turned π/4 about the centre so the seams follow the base's rotated edges.
    plate(img, box(c, {62, 62}, 6, PI / 4), kHullDark, 3, 14, PI / 4, c, 2801);
    V3 L = lightDir();
    const float R = 66;
    fill(img, grow(circle(c, R), 2), grey(0.03f, 0.6f));
    fill(img, circle(c, R), [=](V2 p) {
        V2 d = (p - c) * (1 / R);
        // z is the height of a unit hemisphere over the dish; max(0) guards pixels at the rim.
        float z = std::sqrt(std::max(0.f, 1 - dot(d, d)));
        V3 n = norm3({-d.x * 0.7f, -d.y * 0.7f, z + 0.3f});  // concave bowl faces inward
        float k = 0.35f + 0.7f * std::max(0.f, dot3(n, L));
        float r = len(p - c);
        // Concentric grooves every 11 px.
        if (std::fmod(r, 11.f) < 0.8f) k *= 0.82f;
        return shade(rgb(0xe4e8ee), k);
    });
    fill(img, ring(c, R - 1.5f, 2), rgb(0x9aa2b0));
    for (int i = 0; i < 3; i++) {
        // Three struts 120° apart starting straight up, ending 3 px inside the rim.
        V2 e = c + rot({R - 3, 0}, i * 2 * PI / 3 - PI / 2);
        // The shadow copy is offset (1.5, 2) and drawn first, so the strut itself covers most of
        // it.
        fill(img, capsule(e + V2{1.5f, 2}, c + V2{1.5f, 2}, 1.6f), grey(0, 0.3f));  // strut shadows
        fill(img, capsule(e, c, 1.6f), rgb(0x6a7280));
    }
    plate(img, box(c, {7, 7}, 2), rgb(0x8a92a0), 2);
    lamp(img, c, rgb(0xff4030), 1.6f, 1.2f);
}

void cargo(Image& img) {
    connectors(img);
    // Six box colours used in rotation.
    const Col cols[6] = {rgb(0xd8742c), rgb(0x3a78c8), rgb(0x4aa050), rgb(0xc83a30), rgb(0xd8b83a), rgb(0x8a94a4)};
    int n = 0;
    for (float sx : {-1.f, 1.f})
        for (float sy : {-1.f, 1.f}) {
            // Racks span 26 to 106 px from the centre on each axis, clear of the 32 px corridors.
            V2 q{C + sx * 66, C + sy * 66};
            plate(img, box(q, {40, 40}, 3), rgb(0x4a5262), 2, 0, 0, {}, 2901 + n);  // rack
            for (int r = 0; r < 3; r++) {
                // Three boxes at rack-relative y -26, 0 and 26, each 20 px tall with 6 px gaps
                // between.
                V2 bc = q + V2{0, -26 + r * 26.f};
                // (n·3 + r) % 6 gives rack 0 colours 0–2, rack 1 colours 3–5, then the cycle
                // repeats.
                Col col = cols[(n * 3 + r) % 6];
                Sdf f = box(bc, {35, 10}, 1.5f);
                plate(img, f, col, 2);
                // Fifteen ribs 4.5 px apart, clipped 2 px inside each box.
                for (int k = -7; k <= 7; k++) fill(img, inter(grow(f, -2), box(bc + V2{k * 4.5f, 0}, {0.7f, 10})), shade(col, 0.72f));
            }
            n++;
        }
    plate(img, box({C, C}, {20, 20}, 3), kHull, 3, 0, 0, {}, 2905);
    fill(img, box({C, C}, {3, 14}), kTrim);
    fill(img, box({C, C}, {14, 3}), kTrim);
}

void greenhouse(Image& img) {
    connectors(img);
    V2 c{C, C};
    for (int i = 0; i < 4; i++) {
        V2 d = rot({1, 1}, i * PI / 2);
        V2 gc = c + d * 50;
        // The pipe from the hub is centred halfway to the greenhouse, about 70.7 px out on the
        // diagonal.
        cylinder(img, (c + gc) * 0.5f, 50, 6, std::atan2(d.y, d.x), kHullDark);
        plate(img, circle(gc, 44), kHull, 3);
        // crops in rows under glass
        fill(img, circle(gc, 38), [=](V2 p) {
            // The +100 keeps the fmod argument positive across the ±38 px dome. row > 0.75 means
            // within 1 px of a period edge, so 2 px of soil separate each 6 px crop band.
            float row = std::fabs(std::fmod(p.y - gc.y + 100, 8.f) - 4) / 4;
            // The per-greenhouse seed 3000 + i keeps the four crop patterns different.
            float leaf = 0.5f + 0.5f * fbm(p.x * 0.25f, p.y * 0.25f, 3, 3000 + i);
            Col g = mix(rgb(0x1a5a20), rgb(0x6ad04a), leaf);
            return row > 0.75f ? rgb(0x4a3a2a) : g;
        });
        fill(img, circle(gc, 38), [=](V2 p) {
            float rr = len(p - gc) / 38;
            // Glass tint is drawn over the crops, with alpha rising from 0.15 at the centre to 0.5
            // at the rim.
            return withA(rgb(0xc8ecff), 0.15f + 0.35f * rr * rr * rr);
        });
        // Six glazing bars through the centre at 30° steps, clipped to the glass.
        for (int k = 0; k < 6; k++) fill(img, inter(circle(gc, 38), capsule(gc + rot({-40, 0}, k * PI / 6), gc + rot({40, 0}, k * PI / 6), 0.7f)), rgb(0xd8e0ea, 0.7f));
        // The reflection arc is built the same way as the dome's: a ring clipped to its upper-left
        // quarter.
        fill(img, inter(ring(gc - V2{5, 5}, 26, 3), box(gc - V2{20, 20}, {20, 20})), grey(1, 0.35f), 1.5f);
    }
    plate(img, circle(c, 22), kHull, 3);
    lamp(img, c, rgb(0x70ff90), 2.5f, 1.2f);
}

void reactor(Image& img) {
    connectors(img);
    V2 c{C, C};
    for (int i = 0; i < 4; i++) {  // radiator fins
        float a = PI / 4 + i * PI / 2;
        V2 d = rot({1, 0}, a);
        // Fins sit 86 px out on the diagonals, 68 px long along the radius.
        V2 fc = c + d * 86;
        Sdf fin = box(fc, {34, 13}, 2, a);
        plate(img, fin, rgb(0x5a5e68), 2);
        for (int k = -3; k <= 3; k++) {
            // Seven heat bars 9 px apart along the fin; d points outward, so negative k is nearer
            // the core.
            V2 p = fc + d * (k * 9.f);
            // heat is 1 at k = -3 and falls to 1 - 6/7 ≈ 0.14 at k = 3.
            float heat = 1 - (k + 3) / 7.f;  // hotter near the core
            fill(img, box(p, {2.4f, 10}, 0.8f, a), mix(rgb(0x6a2a18), rgb(0xff8a30), heat));
        }
    }
    plate(img, circle(c, 54), kHull, 4, 0, 0, {}, 3101);
    // Hazard stripes 6 px wide at radius 44, anchored to the centre.
    hazardRing(img, ring(c, 44, 3), c);
    // A dark well; the two glows over it form the reactor core.
    fill(img, circle(c, 38), rgb(0x1a2030));
    gauss(img, c, 14, rgb(0x3a9cff), 1.2f);
    gauss(img, c, 6, rgb(0xe8f8ff), 1.4f);
    for (int i = 0; i < 6; i++) {
        V2 p = c + rot({30, 0}, i * PI / 3);
        // Six clamps at radius 30, each turned to point along its radius.
        plate(img, box(p, {5, 3}, 1, i * PI / 3), kHullDark, 1.5f);
    }
}

void comms(Image& img) {
    connectors(img);
    V2 c{C, C};
    // lattice mast on the diagonal
    std::vector<V2> zig;
    for (int i = 0; i <= 14; i++) {
        // Fifteen zigzag points from -96 to -96 + 14·13.7 ≈ 96 along the -π/4 diagonal, matching
        // the ±96 rails drawn after them.
        V2 a = c + rot({-96 + i * 13.7f, (i % 2 ? 5.f : -5.f)}, -PI / 4);
        zig.push_back(a);
    }
    fill(img, polyline(zig, 1), rgb(0x8a929e));
    for (float s : {-5.f, 5.f})
        fill(img, capsule(c + rot({-96, s}, -PI / 4), c + rot({96, s}, -PI / 4), 1.4f), rgb(0xaab2be));
    plate(img, box(c, {30, 30}, 4), kHull, 3, 10, 0, c, 3201);
    const V2 dishes[3] = {{C - 62, C + 62}, {C + 64, C - 58}, {C + 66, C + 62}};
    const float rs[3] = {22, 18, 26};
    V3 L = lightDir();
    for (int i = 0; i < 3; i++) {
        V2 dc = dishes[i];
        float r = rs[i];
        // The boom is centred between hub and dish with length |dc - c| - 20, so it stops 10 px
        // short of each end, under the dish and the hub box.
        cylinder(img, (dc + c) * 0.5f, len(dc - c) - 20, 3, std::atan2(dc.y - c.y, dc.x - c.x), kHullDark);
        fill(img, grow(circle(dc, r), 1.5f), grey(0.03f, 0.6f));
        fill(img, circle(dc, r), [=](V2 p) {
            V2 d = (p - dc) * (1 / r);
            // As on the radar dish, the reversed x and y make the bowl read as concave.
            V3 n = norm3({-d.x * 0.7f, -d.y * 0.7f, 1});
            return shade(rgb(0xe4e8ee), 0.4f + 0.65f * std::max(0.f, dot3(n, L)));
        });
        fill(img, circle(dc, 2.5f), rgb(0x5a6270));
    }
    // Two antenna whips toward the upper-left, each tipped with a red lamp.
    for (V2 tip : {c + V2{-20, -70}, c + V2{-70, -20}}) {
        fill(img, capsule(c, tip, 1.1f), rgb(0x9aa2ae));
        lamp(img, tip, rgb(0xff3a2a), 2, 1.4f);
    }
    lamp(img, c, rgb(0x8ad0ff), 2.5f, 1);
}

void habitatBlock(Image& img) {
    connectors(img);
    V2 c{C, C};
    // A cross-shaped body: two arms 192 by 68 px.
    Sdf armH = box(c, {96, 34}, 6), armV = box(c, {34, 96}, 6);
    Sdf body = unite(armH, armV);
    plate(img, body, kHull, 4, 0, 0, {}, 3301);
    fill(img, box(c, {20, 20}, 3, PI / 4), shade(kHull, 0.85f));
    for (float s : {-1.f, 1.f}) {
        // Each row has nine windows 7 px apart, covering -90 to -34 or 34 to 90 along its arm, at
        // 26 px either side of the axis, with a different seed per row.
        windowRow(img, c + V2{-90, s * 26}, {7, 0}, 9, {2, 1.5f}, 3302 + int(s));
        windowRow(img, c + V2{34, s * 26}, {7, 0}, 9, {2, 1.5f}, 3304 + int(s));
        windowRow(img, c + V2{s * 26, -90}, {0, 7}, 9, {1.5f, 2}, 3306 + int(s));
        windowRow(img, c + V2{s * 26, 34}, {0, 7}, 9, {1.5f, 2}, 3308 + int(s));
    }
    for (int i = 0; i < 4; i++) {
        V2 d = rot({1, 0}, i * PI / 2);
        // Roof vents 70 px out along each arm.
        plate(img, box(c + d * 70, {9, 9}, 2), kHullDark, 2);  // roof vents
        fill(img, circle(c + d * 70, 4), rgb(0x30343c));
    }
    dome(img, c, 14, rgb(0x9ad8ff), rgb(0x103058));
}

void refinery(Image& img) {
    connectors(img);
    V2 c{C, C};
    // The block is shifted 30 px left; its 14 px seam grid is anchored to the tile centre.
    plate(img, box(c + V2{-30, 0}, {60, 84}, 5), kHullDark, 3, 14, 0, c, 3401);
    // Three vertical tanks at x = -66, -40 and -14, each 150 px long; the middle one is yellow,
    // with ribs every 20 px.
    for (int i = 0; i < 3; i++) cylinder(img, c + V2{-66 + i * 26.f, 0}, 150, 11, PI / 2, i == 1 ? rgb(0xd8c070) : kHull, 20);
    // pipe bundle to the sphere tank
    for (int k = 0; k < 3; k++) cylinder(img, c + V2{20, -10 + k * 10.f}, 70, 3, 0, rgb(0x9098a8));
    // The pipe bundle spans x -15 to 55 around the centre, running from the block under the
    // sphere, which starts at x = 26.
    fill(img, circle(c + V2{62, 0}, 38), grey(0.03f, 0.6f));
    drawSphere(img, c + V2{62, 0}, 36, rgb(0xd86a3a), 0.45f, 0.2f);
    // A pipe down from the sphere, from y 33 to 59, to the flare stack at y 64.
    cylinder(img, c + V2{62, 46}, 26, 3, PI / 2, rgb(0x9098a8));
    plate(img, circle(c + V2{62, 64}, 9), kHullDark, 2);  // flare stack
    fill(img, circle(c + V2{62, 64}, 5), rgb(0x20242c));
    // The flare glow is offset (1, 2) from the stack's centre.
    gauss(img, c + V2{63, 66}, 4, rgb(0xff7a20), 0.9f);
    gauss(img, c + V2{63, 66}, 1.8f, rgb(0xfff0c0), 0.9f);
    // Red lamps at the top ends of the outer tanks, which reach y = -75.
    lamp(img, c + V2{-66, -78}, rgb(0xff3a2a), 1.8f);
    lamp(img, c + V2{-14, -78}, rgb(0xff3a2a), 1.8f);
}

void defence(Image& img) {
    connectors(img);
    V2 c{C, C};
    // A square body turned π/4 with 18 px corner rounding; its seam grid is turned the same way.
    Sdf body = box(c, {80, 80}, 18, PI / 4);
    plate(img, body, kHull, 4, 16, PI / 4, c, 3501);
    for (int i = 0; i < 4; i++) {
        V2 d = rot({1, 0}, PI / 4 + i * PI / 2);
        V2 tc = c + d * 64;
        // Gun barrels point 0.4 rad off the diagonal.
        V2 gd = rot(d, -0.4f);
        for (float s : {-3.5f, 3.5f}) {
            V2 off = rot(gd, PI / 2) * s;
            // Two 30 px barrels, 7 px apart, drawn before the turret sphere so it covers their
            // bases.
            fill(img, capsule(tc + off, tc + off + gd * 30, 2), rgb(0x4a505c));
        }
        drawSphere(img, tc, 15, rgb(0x9aa2b0), 0.5f, 0.2f);
        lamp(img, tc, rgb(0xff4030), 1.3f, 0.8f);
    }
    plate(img, circle(c, 28), kHullDark, 3);
    dome(img, c, 18, rgb(0xff9a60), rgb(0x401808));
}

using Module = void (*)(Image&);
// Station tile k goes to column k % 4, row k / 4; for example, radar (index 8) lands at column 0,
// row 2.
const Module kModules[16] = {core,   habitatRing, solarA,     solarB,  dockingBay, hangar,       tanks,    junction,
                             radar,  cargo,       greenhouse, reactor, comms,      habitatBlock, refinery, defence};

}  // namespace

static Image station() {
    // 1024 px = four tiles of 256 px.
    Image img(1024, 1024);
    for (int k = 0; k < 16; k++) {
        // Each module gets a fresh tile, so modules never paint over one another.
        Image tile(256, 256);
        kModules[k](tile);
        img.blit(tile, (k % 4) * 256, (k / 4) * 256);
    }
    return img;
}

void paintTerran(const std::string& dir) {
    // Five sheets are written into dir under these fixed file names.
    save(ship(), dir, "ship1.png");
    save(jumpgate(), dir, "jumpgate.png");
    save(explosion(), dir, "explosion.png");
    save(spacemisc(), dir, "spacemisc.png");
    save(station(), dir, "station.png");
}
