// GameData pack: HUD, menu and touch-control images, the bitmap font and the logos.
#include "art.h"

namespace {

// The panel colours are shared by panel and statsWindow. The edge colours outline panel,
// blankButton and statsWindow.
const Col kPanelTop = rgb(0x1c3a66), kPanelBottom = rgb(0x07111f);
const Col kEdgeLight = rgb(0xa8e4ff), kEdgeDark = rgb(0x3a78b0);

// t = (p.y - y0) / (y1 - y0), clamped to 0..1. With y0 = 10 and y1 = 38, a point at y = 24 gets an
// even mix and rows outside the span keep the end colours.
Shader vgrad(Col top, Col bottom, float y0, float y1) {
    return [=](V2 p) { return mix(top, bottom, clamp01((p.y - y0) / (y1 - y0))); };
}

// Translucent rounded panel used by every touch icon and window.
void panel(Image& img, V2 c, V2 half, float round, float alpha) {
    Sdf body = box(c, half, round);
    float y0 = c.y - half.y, y1 = c.y + half.y;
    // The bottom is 0.1 more opaque than the top: an alpha of 0.55 gives 0.65 at the lower edge.
    fill(img, body, vgrad(withA(kPanelTop, alpha), withA(kPanelBottom, alpha + 0.1f), y0, y1));
    // faint sheen on the upper half sells the glass look
    fill(img, inter(grow(body, -2), box({c.x, y0 + half.y * 0.5f}, {half.x, half.y * 0.5f})),
         vgrad(grey(1, 0.10f), grey(1, 0.0f), y0, c.y));
    fill(img, shell(grow(body, -0.9f), 0.7f), vgrad(withA(kEdgeLight, 0.95f), withA(kEdgeDark, 0.9f), y0, y1));
}

// Icon glyph with a drop shadow so it reads on any background.
void icon(Image& img, const Sdf& s, float y0, float y1) {
    // Sampling s at p - (1, 1.2) moves the shadow copy 1 px right and 1.2 px down from the glyph.
    fill(img, [&](V2 p) { return s(p - V2{1, 1.2f}); }, grey(0, 0.55f), 1.5f);
    fill(img, s, vgrad(rgb(0xffffff), rgb(0x9fdcff), y0, y1));
}

// The apex sits at c.y - h, so a positive h points the chevron up and a negative h points it down,
// as the slower icon uses.
Sdf chevron(V2 c, float w, float h, float r) { return polyline({{c.x - w, c.y + h}, {c.x, c.y - h}, {c.x + w, c.y + h}}, r); }

Image touchIcon(int kind) {
    Image img(48, 48);
    panel(img, {24, 24}, {22.5f, 22.5f}, 8, 0.55f);
    Sdf s;
    switch (kind) {
        case 0:  // faster: double chevron up
            s = unite(chevron({24, 18}, 10, 5, 2.4f), chevron({24, 29}, 10, 5, 2.4f));
            break;
        case 1:  // slower: double chevron down
            s = unite(chevron({24, 19}, 10, -5, 2.4f), chevron({24, 30}, 10, -5, 2.4f));
            break;
        case 2: {  // jump: a bright point with warp streaks trailing behind it
            s = circle({31, 17}, 4.6f);
            // dir is the unit vector toward lower-left, and perp is at right angles to it. Streaks
            // start 7 px from the point and sit at -6, 0 and +6 px across, with the middle one the
            // longest (19).
            V2 dir = norm({-1, 1}), perp = {dir.y, -dir.x};
            float lens[3] = {13, 19, 12};
            for (int i = 0; i < 3; i++) {
                V2 a = V2{31, 17} + dir * 7 + perp * ((i - 1) * 6.f);
                s = unite(s, capsule(a, a + dir * lens[i], 1.8f));
            }
            break;
        }
        case 3: {  // hyperspace: spiral
            std::vector<V2> pts;
            // The angle runs from 0 to 3.3π in steps of 0.12, which gives 87 points. The radius
            // 2.2 + 1.33t grows to about 16 px, and the -π/2 offset starts the curve straight
            // above the centre.
            for (float t = 0; t <= 3.3f * PI; t += 0.12f) {
                float r = 2.2f + t * 1.33f;
                pts.push_back(V2{24, 24} + V2{std::cos(t - PI / 2), std::sin(t - PI / 2)} * r);
            }
            s = polyline(pts, 1.9f);
            break;
        }
        default: {  // back: left arrow
            s = unite(capsule({15, 24}, {34, 24}, 2.5f), polyline({{23, 15}, {14, 24}, {23, 33}}, 2.5f));
            break;
        }
    }
    icon(img, s, 10, 38);
    return img;
}

Image joystick() {
    Image img(128, 128);
    V2 c{64, 64};
    // Alpha rises from 0.10 at the centre to 0.24 at the rim (r = 1).
    fill(img, circle(c, 61), [&](V2 p) {
        float r = len(p - c) / 61;
        return grey(0.55f, 0.10f + 0.14f * r * r);  // clear in the middle, denser toward the rim
    });
    fill(img, ring(c, 59, 1.6f), withA(rgb(0xcfeaff), 0.55f));
    fill(img, ring(c, 30, 0.9f), withA(rgb(0xcfeaff), 0.22f));
    // Four arrowheads at 0, 90, 180 and 270 degrees, each with its tip 53 px out and a 12 px base
    // at 45 px.
    for (int i = 0; i < 4; i++) {
        float a = i * PI / 2;
        V2 d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
        V2 tip = c + d * 53, b = c + d * 45;
        fill(img, polygon({tip, b + n * 6, b - n * 6}), withA(rgb(0xdff2ff), 0.45f));
    }
    return img;
}

Image blankButton() {
    Image img(96, 96);
    Sdf body = box({48, 48}, {45.5f, 45.5f}, 14);
    // A dark border 1.2 px outside the body is painted first, so the button's fill lands on top of
    // it.
    fill(img, grow(body, 1.2f), grey(0.02f, 0.8f));
    Shader base = vgrad(rgb(0x46648c, 0.92f), rgb(0x18263e, 0.92f), 3, 93);
    Shader bev = bevelShader(body, grey(1), 5, 0.55f);
    // The bevel is built from white, so its channels act as brightness factors on the blue
    // gradient. The base alpha is kept.
    fill(img, body, [&](V2 p) {
        Col c = base(p), k = bev(p);
        return Col{c.r * k.r, c.g * k.g, c.b * k.b, c.a};
    });
    fill(img, shell(grow(body, -2.2f), 0.6f), vgrad(withA(kEdgeLight, 0.7f), withA(kEdgeDark, 0.2f), 3, 93));
    return img;
}

// Bar that holds the function-key labels; slot centres must match the overlay.
const float kSlotX[2] = {62, 178};

// The two recesses use kSlotX with a half-width of 51, so they span 11..113 and 127..229 of the
// 240 px bar.
Image functionHolder() {
    Image img(240, 36);
    Sdf body = box({120, 18}, {119.5f, 17.5f}, 7);
    Shader bev = bevelShader(body, grey(1), 3.5f, 0.6f);
    fill(img, body, [&](V2 p) {
        float t = p.y / 36;
        Col c = ramp(rgb(0x6a7384), rgb(0x353b46), rgb(0x1b1f26), t);
        // The noise changes slowly along x and fast along y, which gives horizontal streaks, and
        // it varies brightness by only ±5%.
        float brushed = 1 + 0.05f * noise(p.x * 0.08f, p.y * 2.1f, 7);
        return shade(c, brushed * bev(p).r);
    });
    for (float sx : kSlotX) {
        Sdf slot = box({sx, 18}, {51, 11.5f}, 4);
        fill(img, grow(slot, 1), rgb(0x8d97a8, 0.55f));  // lit lower lip of the recess
        fill(img, slot, [&](V2 p) {
            float inner = clamp01(-slot(p) / 4);  // shadow cast by the upper lip
            float top = clamp01((p.y - 6.5f) / 6);
            return shade(rgb(0x0b0f16), 0.5f + 0.5f * std::min(inner, top) + 0.5f);
        });
    }
    // Four rivets: one at each end and one above and one below the centre.
    for (V2 r : {V2{6, 18}, V2{234, 18}, V2{120, 10}, V2{120, 26}}) {
        fill(img, circle(r, 2.4f), rgb(0x15181e));
        // The highlight is nudged 0.3 px up-left of the dark base, so a dark crescent shows on the
        // lower right.
        fill(img, circle(r - V2{0.3f, 0.3f}, 1.7f), vgrad(rgb(0xb8c0cc), rgb(0x4a515c), r.y - 2, r.y + 2));
    }
    return img;
}

// sx widens the text horizontally only. The vertical scale stays at the plain font scale.
Mask crispText(const Font& f, const std::string& s, int w, int h, float x, float baseline, float px, float sx = 1) {
    Mask m(w, h);
    float sc = fontScale(f, px);
    textInto(m, f, s, x, baseline, sc * sx, sc);
    for (auto& v : m.v) v = smooth(0.08f, 0.75f, v);  // firmer edges read better at 1:1
    return m;
}

Image functionOverlay(const Fonts& fonts) {
    Image img(240, 36);
    const char* keys[2] = {"F1", "F4"};
    const char* words[2] = {"Flight", "Galaxy"};
    for (int i = 0; i < 2; i++) {
        // The label area starts 3 px inside the left end of the recess. For slot 0, x0 = 14, so
        // the key cap is centred at 26 and spans 15..37.
        float x0 = kSlotX[i] - 48;
        Sdf cap = box({x0 + 12, 18}, {11, 8}, 3);
        fill(img, cap, vgrad(rgb(0x4a3208, 0.95f), rgb(0x241603, 0.95f), 10, 26));
        fill(img, shell(cap, 0.7f), rgb(0xffb640));
        float sc = fontScale(fonts.mono, 14);
        float kw = textWidth(fonts.mono, keys[i], sc);
        // The key text is centred on the cap and rounded to a whole pixel x, so its small glyphs
        // start on the pixel grid.
        Mask km = crispText(fonts.mono, keys[i], 240, 36, std::round(x0 + 12 - kw / 2), 23, 14);
        paintMask(img, km, [](V2) { return rgb(0xffd070); });
        // The word starts at x0 + 29, 6 px right of the cap's right edge at x0 + 23.
        Mask wm = crispText(fonts.sans, words[i], 240, 36, x0 + 29, 23, 15);
        paintMask(img, wm, [](V2 p) { return mix(rgb(0xffffff), rgb(0xbfe4ff), clamp01((p.y - 12) / 11)); });
    }
    return img;
}

// Arrow pointer: the tip sits on pixel (0,0) because the game uses the top-left as the hotspot.
Image pointer() {
    Image img(24, 24);
    // The first vertex is the tip at the origin. The points then run down the left edge to 17.5,
    // out along the tail, and back through the notch.
    std::vector<V2> pts = {{0, 0}, {0, 17.5f}, {4.4f, 13.6f}, {7.9f, 21.2f}, {11.1f, 19.8f}, {7.7f, 12.4f}, {13.4f, 12.4f}};
    Sdf arrow = polygon(pts);
    // A dark outline 1.3 px wide sits under a fill shrunk by 0.6 px.
    fill(img, grow(arrow, 1.3f), rgb(0x08101c));
    fill(img, grow(arrow, -0.6f), [&](V2 p) {
        // The gradient follows x + y, so it runs diagonally from white at the tip and reaches full
        // blue where x + y = 26.
        Col c = mix(rgb(0xffffff), rgb(0x8fd4ff), clamp01((p.x + p.y) / 26));
        return c;
    });
    return img;
}

Image weaponLocator() {
    Image img(32, 32);
    V2 c{16, 16};
    // Four spokes from radius 5.5 to 14.5 cross the 10.5 ring, so they stick out on both sides of
    // it. A dot marks the centre.
    Sdf s = ring(c, 10.5f, 1.1f);
    for (int i = 0; i < 4; i++) {
        V2 d = rot({1, 0}, i * PI / 2);
        s = unite(s, capsule(c + d * 5.5f, c + d * 14.5f, 1.15f));
    }
    s = unite(s, circle(c, 1.4f));
    fill(img, grow(s, 1.1f), grey(0, 0.5f), 1.5f);
    glow(img, c, 15, rgb(0xff5020), 2, 0.25f);
    fill(img, s, [&](V2 p) { return mix(rgb(0xffb050), rgb(0xff3a1c), clamp01(len(p - c) / 14)); });
    return img;
}

Image locatorArrow() {
    Image img(32, 32);
    // The arrowhead points up, with a notch cut in at (16, 21) between the two rear points.
    Sdf a = polygon({{16, 2.5f}, {27.5f, 27}, {16, 21}, {4.5f, 27}});
    fill(img, grow(a, 1.3f), grey(0.02f, 0.85f));
    fill(img, a, [](V2 p) {
        Col c = mix(rgb(0xb8ffd0), rgb(0x18b060), clamp01((p.y - 3) / 24));
        return p.x < 16 ? c : shade(c, 0.78f);  // two-faced blade lit from the left
    });
    return img;
}

Image statsWindow() {
    Image img(200, 100);
    Sdf body = box({100, 50}, {99, 49}, 6);
    // Alpha rises from 0.5 at the top to 0.62 at the bottom.
    fill(img, body, vgrad(withA(kPanelTop, 0.5f), withA(kPanelBottom, 0.62f), 0, 100));
    fill(img, shell(grow(body, -0.9f), 0.6f), withA(kEdgeLight, 0.55f));
    // bright corner brackets
    for (int i = 0; i < 4; i++) {
        // Bit 0 of i picks the left or right side and bit 1 the top or bottom. Corners sit at (100
        // ± 95, 50 ± 45), with arms 16 px across and 12 px down pointing inward.
        float sx = (i & 1) ? 1 : -1, sy = (i & 2) ? 1 : -1;
        V2 corner{100 + sx * 95, 50 + sy * 45};
        fill(img, polyline({corner - V2{sx * 16, 0}, corner, corner - V2{0, sy * 12}}, 1.3f), withA(kEdgeLight, 1));
    }
    return img;
}

// Kinds 0 to 3 are sun, station, gate and planet. Any other value draws the unknown diamond.
Image locator(int kind, const Fonts& fonts) {
    Image img(20, 20);
    V2 c{10, 10};
    switch (kind) {
        case 0: {  // sun
            Sdf s = circle(c, 4.8f);
            for (int i = 0; i < 8; i++) {
                // The π/8 offset keeps every ray off the axes. Each triangle runs from radius 5
                // out to a point at 9.6.
                V2 d = rot({1, 0}, i * PI / 4 + PI / 8), n{-d.y, d.x};
                s = unite(s, polygon({c + d * 9.6f, c + d * 5 + n * 1.8f, c + d * 5 - n * 1.8f}));
            }
            fill(img, grow(s, 1), grey(0, 0.6f));
            fill(img, s, [&](V2 p) { return mix(rgb(0xfff4a0), rgb(0xff8a10), clamp01(len(p - c) / 9)); });
            break;
        }
        case 1: {  // station
            Sdf s = box(c, {6, 6}, 1);
            fill(img, grow(s, 1), grey(0, 0.6f));
            fill(img, s, bevelShader(s, rgb(0x38e4ff), 2, 0.5f));
            fill(img, box(c, {2.2f, 2.2f}, 0.5f), rgb(0x06414f));
            break;
        }
        case 2: {  // jump gate
            fill(img, ring(c, 6.5f, 2.8f), grey(0, 0.6f));
            fill(img, circle(c, 4.8f), rgb(0x8a50ff, 0.3f));
            fill(img, ring(c, 6.5f, 1.8f), [&](V2 p) { return mix(rgb(0xe0b8ff), rgb(0x8a48f0), clamp01((p.y - 3) / 14)); });
            break;
        }
        case 3:  // planet
            fill(img, circle(c, 8), grey(0, 0.6f));
            drawSphere(img, c, 7, rgb(0x48e0c0), 0.4f, 0.3f);
            break;
        default: {  // unknown
            // The diamond's corners sit 0.8 px inside the image edges.
            Sdf s = polygon({{10, 0.8f}, {19.2f, 10}, {10, 19.2f}, {0.8f, 10}});
            fill(img, grow(s, 0.8f), grey(0, 0.6f));
            fill(img, s, bevelShader(s, rgb(0xa0a6b0), 2, 0.5f));
            Mask q(20, 20);
            float sc = fontScale(fonts.sans, 13);
            float w = textWidth(fonts.sans, "?", sc);
            // The question mark is centred on x = 10 and sits on a baseline at 14.6.
            textInto(q, fonts.sans, "?", 10 - w / 2, 14.6f, sc, sc);
            paintMask(img, q, [](V2) { return rgb(0x1c2028); });
            break;
        }
    }
    return img;
}

// Little cross-shaped sparkle for the brightest stars.
void sparkle(Image& img, V2 c, float size, Col col, float gain) {
    // exp(-|dx|·|dy|·1.5) is 1 along both axes and falls off between them, which shapes the light
    // into a plus. The radial factor drops it to zero at size, and squaring k sharpens the arms.
    gauss(img, c, size * 0.35f, col, gain);
    for (int y = int(c.y - size); y <= int(c.y + size); y++)
        for (int x = int(c.x - size); x <= int(c.x + size); x++) {
            V2 d = V2{x + 0.5f, y + 0.5f} - c;
            float k = std::exp(-std::fabs(d.x) * std::fabs(d.y) * 1.5f) * (1 - clamp01(len(d) / size));
            img.add(x, y, col, gain * 0.6f * k * k);
        }
}

Image backing() {
    Image img(640, 480);
    // Calm zone where the menu text sits; nebula and stars back off there.
    auto calm = [](float x, float y) {
        float dx = (x - 320) / 190, dy = (y - 300) / 140;
        return clamp01(1.2f - std::sqrt(dx * dx + dy * dy));
    };
    each(img, [&](int x, int y, Col& o) {
        float fx = x / 640.f, fy = y / 480.f;
        Col base = ramp(rgb(0x010208), rgb(0x040a1c), rgb(0x0a1430), fy);
        // domain-warped clouds, two tinted layers
        float wx = fbm(fx * 3, fy * 3, 4, 11) * 0.6f, wy = fbm(fx * 3 + 5, fy * 3, 4, 12) * 0.6f;
        float n1 = clamp01(fbm(fx * 2.2f + wx, fy * 2.2f + wy, 6, 21) * 1.6f + 0.2f);
        float n2 = clamp01(fbm(fx * 3.1f - wy, fy * 3.1f + wx, 6, 31) * 1.4f);
        // Where calm is 1, the clouds keep only 15% of their strength.
        float edge = 1 - 0.85f * calm(x, y);
        // The band is strongest along the line fy·0.9 = fx·0.5 + 0.05 and fades out 0.9 away from
        // it, which gives the diagonal sweep.
        float band = smooth(0.9f, 0.0f, std::fabs(fy * 0.9f - fx * 0.5f - 0.05f));  // diagonal sweep
        Col neb = Col{0.32f, 0.12f, 0.48f, 1};
        Col neb2 = Col{0.06f, 0.26f, 0.55f, 1};
        // Squaring n1 and n2 keeps thin cloud faint and lets dense patches stand out.
        float a1 = n1 * n1 * 1.5f * edge * (0.3f + 0.7f * band);
        float a2 = n2 * n2 * 1.1f * edge;
        o = {base.r + neb.r * a1 + neb2.r * a2, base.g + neb.g * a1 + neb2.g * a2, base.b + neb.b * a1 + neb2.b * a2, 1};
    });
    // The star field comes from a constant seed.
    Rng rng(404);
    for (int i = 0; i < 1400; i++) {
        V2 p{rng.range(0, 640), rng.range(0, 480)};
        // Cubing the draw pushes most stars toward dim, and the calm factor takes up to 70% off
        // near the menu. Every star still gets at least 0.15.
        float b = std::pow(rng.uni(), 3.f) * (1 - 0.7f * calm(p.x, p.y));
        Col c = mix(rgb(0xbfd4ff), rgb(0xfff0d8), rng.uni());
        img.add(int(p.x), int(p.y), c, 0.15f + 0.85f * b);
        if (b > 0.35f) gauss(img, p, 0.9f, c, b * 0.6f);
    }
    // At most 14 sparkles: positions that land in the calm zone are dropped rather than redrawn.
    for (int i = 0; i < 14; i++) {
        V2 p{rng.range(10, 630), rng.range(10, 470)};
        if (calm(p.x, p.y) > 0.05f) continue;
        sparkle(img, p, rng.range(6, 13), mix(rgb(0xaad0ff), rgb(0xffffff), rng.uni()), rng.range(0.5f, 0.9f));
    }
    // Large dark planet limb in the lower right, rim-lit by an off-screen sun.
    V2 pc{700, 620};
    // The centre (700, 620) with radius 300 lies beyond the lower right of the 640x480 image. Even
    // the corner (640, 480) is inside the disc, so only the upper-left limb shows.
    float pr = 300;
    each(img, [&](int x, int y, Col& o) {
        V2 p{x + 0.5f, y + 0.5f};
        float d = len(p - pc) - pr;
        V2 n = norm(p - pc);
        // lit measures how much the surface normal faces up-left, toward the off-screen sun. It is
        // 0 on the far side.
        float lit = clamp01(dot(n, norm({-0.55f, -0.85f})));
        if (d < 1) {
            // Coverage goes from full at d = -0.5 to none at d = +0.5, which antialiases the limb
            // over one pixel.
            float cov = clamp01(0.5f - d);
            // The surface lighting rises only in the last 40 px inside the edge, and the rim light
            // only in the last 10 px.
            float surf = 0.02f + 0.05f * std::pow(lit, 3) * smooth(-40, 0, d);
            float tex = 1 + 0.35f * fbm(p.x * 0.02f, p.y * 0.05f, 4, 77);
            Col c{surf * 0.7f * tex, surf * 0.9f * tex, surf * 1.6f * tex, 1};
            Col rim = rgb(0x6ab8ff);
            float rl = std::pow(lit, 2) * smooth(-10, 0, d) * 0.8f;
            c = {c.r + rim.r * rl, c.g + rim.g * rl, c.b + rim.b * rl, 1};
            o = {mixf(o.r, c.r, cov), mixf(o.g, c.g, cov), mixf(o.b, c.b, cov), 1};
        }
        if (d > -3) {  // atmosphere haze
            // The haze starts 3 px inside the edge and drops by a factor of e for every 10 px
            // outside it. It is weighted toward blue by the three channel gains.
            float h = std::exp(-std::max(0.f, d) / 10) * std::pow(lit, 2) * 0.55f;
            o.r += 0.25f * h;
            o.g += 0.55f * h;
            o.b += 1.0f * h;
        }
    });
    return img;
}

Image speedblock() {
    const uint32_t hues[8] = {0x28b4ff, 0xc040e0, 0x38e048, 0xd8dce8, 0xffe030, 0x3a58ff, 0xff5a1e, 0xff7ab0};
    Image img(8, 32);
    // Each of the 8 hues fills one 1 px column, 32 rows tall.
    for (int k = 0; k < 8; k++) {
        Col c = rgb(hues[k]);
        for (int y = 0; y < 32; y++) {
            float t = (y + 0.5f) / 32;
            // sin(tπ) peaks mid-column, so brightness runs from about 0.38 at the ends to 1.13 in
            // the middle. The extra highlight is a narrow Gaussian at t = 0.42.
            float lum = 0.38f + 0.75f * std::pow(std::sin(t * PI), 0.8f);
            float hot = std::exp(-std::pow((t - 0.42f) * 8, 2)) * 0.35f;  // specular streak above centre
            Col o = shade(c, lum);
            o = {std::min(1.f, o.r + hot), std::min(1.f, o.g + hot), std::min(1.f, o.b + hot), 1};
            img.over(k, y, o, 1);
        }
    }
    return img;
}

// One weapon bolt: a glowing teardrop, head up, tail fading downward.
void bolt(Image& img, int ox, int oy, Col hue, int power) {
    // Size grows with power: power 0 gives length 15 and width 5, and power 7 gives 29 and 10.25.
    // Each bolt is centred vertically in its 32 px cell.
    float length = 15 + 2.f * power, width = 5 + 0.75f * power;
    float haloR = 1.6f + 0.35f * power, gain = 0.55f + 0.06f * power;
    float r = width / 2, top = oy + 16 - length / 2, bottom = top + length;
    V2 head{ox + 16.f, top + r};
    Sdf ball = circle(head, r);
    // The tail is a trapezoid from the head centre, narrowing from 2r wide to 0.6r at the bottom.
    Sdf tail = polygon({{head.x - r, head.y}, {head.x + r, head.y}, {head.x + r * 0.3f, bottom}, {head.x - r * 0.3f, bottom}});
    // smooth union: a plain min leaves a dark crease in the core shading where the parts meet
    auto shape = [&](V2 p) {
        float a = ball(p), b = tail(p), k = r * 0.6f;
        // This is a smooth minimum with a blend width k = 0.6r. Where the two distances differ by
        // k or more, h is 0 or 1 and the result is the plain smaller distance.
        float h = clamp01(0.5f + 0.5f * (b - a) / k);
        return mixf(b, a, h) - k * h * (1 - h);
    };
    for (int y = oy; y < oy + 32; y++)
        for (int x = ox; x < ox + 32; x++) {
            V2 p{x + 0.5f, y + 0.5f};
            float d = shape(p);
            float fadeTail = 1 - 0.55f * clamp01((p.y - top) / length);
            // halo must die out before the cell border or neighbouring frames show a box
            float edge = std::min({p.x - ox, ox + 32 - p.x, p.y - oy, oy + 32 - p.y});
            // smooth(0, 4, edge) fades the halo over the last 4 px before the cell edge.
            float halo = std::exp(-std::pow(std::max(d, 0.f) / haloR, 2)) * smooth(0, 4, edge);
            img.add(x, y, hue, halo * gain * fadeTail);
            float cov = clamp01(0.5f - d);
            if (cov > 0) {
                // inner reaches 1 at 0.7r inside the edge, where the colour is fully white. At the
                // outline it is 30% white over the hue.
                float inner = clamp01(-d / (r * 0.7f));
                Col cc = mix(hue, rgb(0xffffff), 0.3f + 0.7f * inner);
                img.over(x, y, cc, cov * (0.55f + 0.45f * fadeTail));
            }
        }
}

Image weapons() {
    // An 8 x 8 grid of 32 px cells: the column is the power and the row is the weapon type.
    const uint32_t hues[8] = {0x40d8ff, 0x50ff70, 0xffe040, 0xff9a28, 0xff3c2c, 0xff40d8, 0x9a5cff, 0xb8c8ff};
    Image img(256, 256);
    for (int type = 0; type < 8; type++)
        for (int power = 0; power < 8; power++) bolt(img, power * 32, type * 32, rgb(hues[type]), power);
    return img;
}

// The game's bitmap font: 14x15 cells, 16 per row, frame i+1 = table position i.
Image bitmapFont(const Font& f) {
    // 92 frames at 16 per row need 6 rows, so the sheet is 224 x 90. Frame 0 is never drawn.
    const int cw = 14, ch = 15, perRow = 16, frames = 92;
    Image img(cw * perRow, ch * ((frames + perRow - 1) / perRow));
    float sy = fontScale(f, 16);  // caps 11 px, descenders 3 px: the tallest glyphs just fit 15 rows
    float sx = sy * 1.22f;        // widened so the 12 px pen advance doesn't look gappy
    const int baseline = 12;
    // Every glyph is placed at the same x, based on the advance of "M". If adv is 12, x = floor(2
    // / 2) = 1.
    int adv = int(std::lround(textWidth(f, "M", sx)));
    // Table positions 0 to 90 take codes 33 to 123 and land in frames 1 to 91. Position 1 uses the
    // backtick instead of code 34, and position 5 stays empty.
    for (int i = 0; i < 91; i++) {
        int code = 33 + i;
        if (i == 1) code = '`';
        if (i == 5) continue;  // blank
        int frame = i + 1;
        // For example, frame 17 goes to column 1 and row 1, at (14, 15).
        int ox = (frame % perRow) * cw, oy = (frame / perRow) * ch;
        Mask m(cw, ch);
        std::string s(1, char(code));
        float x = std::floor((cw - adv) / 2.f);
        GlyphBox b = glyphBox(f, code, sx, sy);
        float base = baseline;
        // If a glyph reaches 4 px below the baseline, then 12 + 4 = 16 > 15, so the baseline is
        // lifted to 11. The next line pushes down any glyph whose top would rise above row 0.
        if (baseline + b.y1 > ch) base -= baseline + b.y1 - ch;  // underscore: lift rather than clip
        if (baseline + b.y0 < 0) base -= baseline + b.y0;
        textInto(m, f, s, x, base, sx, sy);
        for (int y = 0; y < ch; y++)
            for (int xx = 0; xx < cw; xx++) {
                // Coverage is remapped between 0.18 and 0.62, so faint fringes drop out. Only
                // pixels with some coverage are drawn.
                float a = smooth(0.18f, 0.62f, m.get(xx, y));
                if (a > 0) img.over(ox + xx, oy + y, rgb(0xffffff), a);
            }
    }
    return img;
}

// Normal-ish shading from a blurred coverage mask (for bevelled lettering).
float maskLight(const Mask& m, int x, int y) {
    // These are central differences of the blurred mask, which approximate the slope of the
    // lettering at (x, y).
    float gx = m.get(x + 1, y) - m.get(x - 1, y), gy = m.get(x, y + 1) - m.get(x, y - 1);
    return -(gx * -0.7f + gy * -0.7f);  // >0 where the surface tilts toward the upper-left light
}

Image logo(const Font& f) {
    const int W = 600, H = 120;
    Image img(W, H);
    const std::string title = "ZENTHAR";
    // The title is stretched 8% wider than the font scale and has 6 px extra tracking between
    // letters.
    float sy = fontScale(f, 102), sx = sy * 1.08f, track = 6;
    GlyphBox zb = glyphBox(f, 'Z', sx, sy);
    // Glyph y0 is negative above the baseline, so the top of the Z gives the cap height.
    float capH = float(-zb.y0);
    // This centres the caps vertically. If capH were 74, the baseline would be round(60 + 37) = 97
    // and the top would be at 23.
    float baseline = std::round(H / 2 + capH / 2);
    float tw = textWidth(f, title, sx, track);
    Mask m(W, H);
    textInto(m, f, title, std::round((W - tw) / 2), baseline, sx, sy, track);
    float top = baseline - capH;

    // The layers go from back to front: the wide blurred halo, the outline dilated by 3.2 px, then
    // the letters themselves.
    Mask haloM = blur(dilate(m, 3), 7);
    glowMask(img, haloM, rgb(0x2a7cff), 0.9f);
    Mask outline = dilate(m, 3.2f);
    paintMask(img, outline, [&](V2 p) { return mix(rgb(0x1a2c55), rgb(0x05070f), clamp01((p.y - top) / capH)); });
    Mask soft = blur(m, 1.6f);
    paintMask(img, m, [&](V2 p) {
        float t = (p.y - top) / capH;
        // chrome above a dark horizon, molten gold below it
        Col c = t < 0.52f ? mix(rgb(0xffffff), rgb(0x8ea4c8), std::pow(t / 0.52f, 1.4f))
                          : ramp(rgb(0x3a1c08), rgb(0xd8741c), rgb(0xffe6a0), (t - 0.52f) / 0.48f);
        // A thin dark line between t = 0.5 and 0.56 marks the horizon.
        if (t > 0.5f && t < 0.56f) c = mix(c, rgb(0x1a2440), 0.6f);
        float l = maskLight(soft, int(p.x), int(p.y));
        // The light term scales brightness by up to 1.6·l either way, and each channel is clamped
        // to 0..1 afterwards.
        float k = 1 + 1.6f * l;
        return Col{clamp01(c.r * k), clamp01(c.g * k), clamp01(c.b * k), 1};
    });
    // lens flare on the top of the E
    V2 flare{std::round((W - tw) / 2) + textWidth(f, "Z", sx, track) + 10, top + 2};
    sparkle(img, flare, 20, rgb(0xe8f4ff), 1.0f);
    // A horizontal streak reaches 260 px either side of the flare and fades with the square of the
    // distance. Fainter copies one row above and below thicken it.
    for (int x = 0; x < W; x++) {
        float dx = std::fabs(x + 0.5f - flare.x) / 260;
        if (dx < 1) {
            img.add(x, int(flare.y), rgb(0xbfe0ff), 0.5f * (1 - dx) * (1 - dx));
            img.add(x, int(flare.y) - 1, rgb(0xbfe0ff), 0.15f * (1 - dx) * (1 - dx));
            img.add(x, int(flare.y) + 1, rgb(0xbfe0ff), 0.15f * (1 - dx) * (1 - dx));
        }
    }
    return img;
}

Image korvelLogo(const Font& f) {
    Image img(100, 100);
    V2 c{50, 50};
    // The layers are a black disc (48.5), the metal rim ring (45.5), the blue face (42.5) and a
    // thin gold ring (39). The face gradient is centred up-left of the middle.
    fill(img, circle(c, 48.5f), rgb(0x05070c));
    Sdf rim = ring(c, 45.5f, 2.6f);
    fill(img, rim, [&](V2 p) { return mix(rgb(0xe8eef8), rgb(0x5a6478), clamp01((p.y + p.x - 20) / 140)); });
    fill(img, circle(c, 42.5f), [&](V2 p) {
        float r = len(p - c - V2{-8, -10}) / 60;
        return mix(rgb(0x1e4078), rgb(0x08122a), clamp01(r));
    });
    fill(img, ring(c, 39, 0.7f), rgb(0xf0b440, 0.8f));
    // stylised K: a bar and two blades that do not touch it
    Sdf k = unite(box({37, 39}, {5, 20}, 1), polygon({{46, 38}, {62, 19}, {72, 19}, {55, 39}}));
    k = unite(k, polygon({{48, 42}, {57, 42}, {72, 59}, {62, 59}}));
    // A dark border 1.4 px outside the K is painted first, under the K itself.
    fill(img, grow(k, 1.4f), grey(0, 0.7f));
    // The ramp runs over y 19 to 59, the K's full height.
    fill(img, k, [&](V2 p) { return ramp(rgb(0xfff0b0), rgb(0xf0a830), rgb(0x9a5010), clamp01((p.y - 19) / 40)); });
    // banner across the lower half with the name
    Sdf banner = box({50, 73}, {45, 9}, 2);
    fill(img, grow(banner, 1.2f), grey(0, 0.8f));
    fill(img, banner, bevelShader(banner, rgb(0xb8c4d8), 2, 0.5f));
    float sc = fontScale(f, 15);
    float w = textWidth(f, "KORVEL", sc, 1.5f);
    Mask m(100, 100);
    // The name is centred on x = 50 with 1.5 px tracking.
    textInto(m, f, "KORVEL", std::round(50 - w / 2), 78.5f, sc, sc, 1.5f);
    paintMask(img, m, [](V2) { return rgb(0x0c1a36); });
    return img;
}

Image brasco(const Font& f) {
    Image img(170, 36);
    Sdf badge = box({85, 18}, {84, 17}, 8);
    fill(img, badge, [&](V2 p) { return ramp(rgb(0x3a3f4a), rgb(0x1c1f26), rgb(0x101216), p.y / 36); });
    fill(img, shell(grow(badge, -1), 0.7f), rgb(0x8a93a4, 0.9f));
    // orange hexagon mark with a chevron cut through it
    std::vector<V2> hex;
    // The hexagon has radius 12 around (20, 18). The π/6 offset puts vertices at top and bottom,
    // leaving flat sides left and right.
    for (int i = 0; i < 6; i++) hex.push_back(V2{20, 18} + rot({12, 0}, i * PI / 3 + PI / 6));
    Sdf h = polygon(hex);
    fill(img, h, [&](V2 p) { return mix(rgb(0xffc060), rgb(0xe0500c), clamp01((p.y - 6) / 24)); });
    // The chevron is painted in the badge's dark colour, so it reads as a cut through the orange
    // hexagon.
    fill(img, polyline({{14, 22}, {20, 14}, {26, 22}}, 2.2f), rgb(0x1c1f26));
    float sc = fontScale(f, 25), sx = sc * 1.05f;
    float w = textWidth(f, "BRASCO", sx, 3);
    Mask m(170, 36);
    // The name is centred in the 126 px span from x = 38 to 164, to the right of the hexagon,
    // which ends near x = 30.4.
    textInto(m, f, "BRASCO", std::round(38 + (126 - w) / 2), 26, sx, sc, 3);
    paintMask(img, m, [](V2 p) { return mix(rgb(0xffffff), rgb(0xb8c4d4), clamp01((p.y - 9) / 17)); });
    return img;
}

}  // namespace

// The order of the calls is the order the files are written. Because save exits on failure, a
// failure means none of the later files are written.
void paintGameData(const std::string& dir, const Fonts& fonts) {
    save(joystick(), dir, "tabletJoystick.png");
    save(touchIcon(0), dir, "speedup.png");
    save(touchIcon(1), dir, "slowdown.png");
    save(touchIcon(2), dir, "jumpdrive.png");
    save(touchIcon(3), dir, "hyperspace.png");
    save(touchIcon(4), dir, "backbutton.png");
    save(blankButton(), dir, "ButtonBlank.png");
    save(functionHolder(), dir, "FunctionHolder.png");
    save(functionOverlay(fonts), dir, "FunctionOverlay.png");
    save(pointer(), dir, "Pointer.png");
    save(weaponLocator(), dir, "WeaponLocator.png");
    save(locatorArrow(), dir, "LocatorArrow.png");
    save(statsWindow(), dir, "StatsWindow.png");
    const char* locs[5] = {"sunlocator.png", "stationlocator.png", "gatelocator.png", "planetlocator.png",
                           "unknownlocator.png"};
    // The order of the names follows the locator kinds 0 to 4.
    for (int i = 0; i < 5; i++) save(locator(i, fonts), dir, locs[i]);
    save(backing(), dir, "backing.png");
    save(speedblock(), dir, "speedblock.png");
    save(weapons(), dir, "Weapons.png");
    save(bitmapFont(fonts.mono), dir, "KorvelFont.png");
    save(logo(fonts.sans), dir, "logo.png");
    save(korvelLogo(fonts.sans), dir, "KorvelLogo.png");
    save(brasco(fonts.sans), dir, "brasco.png");
}
