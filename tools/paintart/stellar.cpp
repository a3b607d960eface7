// Stellar pack: suns, planets, nebulae and other natural objects.
#include "art.h"

// Shades a disc as a lit sphere. The pixel's offset over r gives the normal's x and y, and z
// completes it to unit length. Lighting is Lambert plus a Blinn-Phong highlight with exponent 24.
void drawSphere(Image& img, V2 c, float r, Col base, float spec, float ambient) {
    V3 L = lightDir();
    fill(img, circle(c, r), [&](V2 p) {
        V2 d = (p - c) * (1 / r);
        float z = std::sqrt(std::max(0.f, 1 - dot(d, d)));
        V3 n{d.x, d.y, z};
        float lam = std::max(0.f, dot3(n, L));
        // Half vector between the light and a viewer looking along +z.
        V3 h = norm3({L.x, L.y, L.z + 1});
        float s = std::pow(std::max(0.f, dot3(n, h)), 24) * spec;
        // ambient sets the floor: with ambient 0.3 and lam 0.5 the colour is scaled by 0.65. The
        // highlight is then added to each channel and clamped, while alpha stays base.a.
        Col o = shade(base, ambient + (1 - ambient) * lam);
        return Col{clamp01(o.r + s), clamp01(o.g + s), clamp01(o.b + s), base.a};
    });
}

void drawRock(Image& img, V2 c, float R0, uint32_t seed, Col base) {
    // Every shape and surface choice comes from this one Rng in a fixed order, so a seed always
    // gives the same rock, and reordering the draws changes every rock.
    Rng rng(seed);
    float R = R0 * rng.range(0.95f, 1.08f), elong = rng.range(0.75f, 0.95f), tilt = rng.range(0, PI);
    float amp[6], ph[6];
    // Harmonics 2 to 5 wobble the outline, with amplitudes shrinking as k grows so higher
    // frequencies stay small; only indices 2..5 of amp and ph are written or read.
    for (int k = 2; k < 6; k++) {
        amp[k] = rng.range(0.04f, 0.16f) / (k * 0.6f);
        ph[k] = rng.range(0, 2 * PI);
    }
    struct Crater {
        V2 c;
        float r;
    };
    std::vector<Crater> craters;
    for (int i = 0; i < 7; i++) {
        // Taking sqrt of a uniform spreads crater centres evenly over a disc of radius 0.75R
        // instead of bunching them at its centre; the first two craters are the large ones.
        V2 at = c + rot({R * 0.75f * std::sqrt(rng.uni()), 0}, rng.range(0, 2 * PI));
        craters.push_back({at, (i < 2 ? rng.range(0.24f, 0.34f) : rng.range(0.1f, 0.18f)) * R});
    }
    auto radius = [&](float th) {
        float r = 1;
        for (int k = 2; k < 6; k++) r += amp[k] * std::sin(k * th + ph[k]);
        return R * r;
    };
    auto local = [&](V2 p) {
        V2 q = rot(p - c, -tilt);
        return V2{q.x, q.y / elong};
    };
    auto edge = [&](V2 p) {
        V2 q = local(p);
        // Approximate signed distance: the radial gap to the wobbly outline in the unstretched
        // frame, multiplied back by elong so fill's antialiasing stays about a pixel wide.
        return (len(q) - radius(std::atan2(q.y, q.x))) * elong;
    };
    uint32_t ns = 700 + seed;
    float fs = 19 / R0;  // keep surface detail the same size in pixels whatever the rock size
    auto height = [&](V2 p) {
        V2 q = local(p);
        float rr = len(q) / radius(std::atan2(q.y, q.x));
        // The dome rises to 0.9R at the centre and reaches 0 on the outline, where rr = 1.
        float h = std::sqrt(std::max(0.f, 1 - rr * rr)) * R * 0.9f;
        // Dividing by fs multiplies the noise bump by R0/19, so at R0 = 19 its factor is 1.6.
        h += 1.6f * fbm(p.x * 0.16f, p.y * 0.16f, 4, ns) / fs;
        for (auto& cr : craters) {
            float d = len(p - cr.c) / cr.r;
            // Crater bowls dip by up to 0.45 of their radius, and the ring from 1 to 1.4 radii is
            // raised, falling linearly to nothing at 1.4.
            if (d < 1) h -= cr.r * 0.45f * (1 - d * d);
            else if (d < 1.4f) h += cr.r * 0.12f * (1 - (d - 1) / 0.4f);  // raised lip
        }
        return h;
    };
    V3 L = lightDir();
    fill(img, edge, [&](V2 p) {
        // Height differences half a pixel to each side give the slope; the z of 1.1 in the normal
        // softens the relief before lighting.
        float hx = height({p.x + 0.5f, p.y}) - height({p.x - 0.5f, p.y});
        float hy = height({p.x, p.y + 0.5f}) - height({p.x, p.y - 0.5f});
        V3 n = norm3({-hx, -hy, 1.1f});
        float lam = std::max(0.f, dot3(n, L));
        float mott = 0.8f + 0.2f * fbm(p.x * 0.3f, p.y * 0.3f, 3, ns + 50);
        // The 0.1 term keeps the shadow side faintly visible, and mott varies brightness around
        // 0.8 with noise.
        float k = (0.1f + 0.95f * lam) * mott;
        // Low-frequency noise blends base toward a fixed grey, so patches of the surface differ in
        // colour.
        Col col = mix(base, rgb(0x6a6a70), clamp01(0.5f + fbm(p.x * 0.1f, p.y * 0.1f, 2, ns + 9)));
        return shade(col, k);
    });
}

namespace {

// Soft cloud; white so the game's tint decides its colour.
Image nebula() {
    Image img(128, 128);
    each(img, [](int x, int y, Col& o) {
        float fx = (x + 0.5f) / 128, fy = (y + 0.5f) / 128;
        // Domain warping: the two fbm fields wx and wy shift the coordinates of a third,
        // six-octave fbm, bending its detail into wisps.
        float wx = fbm(fx * 3, fy * 3, 4, 501), wy = fbm(fx * 3 + 7, fy * 3 + 3, 4, 502);
        float n = fbm(fx * 3.5f + wx * 0.9f, fy * 3.5f + wy * 0.9f, 6, 503);
        float r = len({fx - 0.5f, fy - 0.5f}) * 2;
        r *= 1 + 0.25f * fbm(fx * 2, fy * 2, 3, 504);  // ragged outline rather than a disc
        // The reversed edges make smooth 1 at radius 0.8 and 0 at 0.99, so alpha is zero at the
        // disc's rim however far the noise stretches r.
        float fall = std::pow(clamp01(1 - r), 1.3f) * smooth(0.99f, 0.8f, len({fx - 0.5f, fy - 0.5f}) * 2);
        float v = clamp01(n * 1.1f + 0.55f);
        float a = clamp01(v * v * fall * 2.2f);
        float g = 0.8f + 0.2f * v;
        // Stored premultiplied, with each colour channel equal to g·a.
        o = {g * a, g * a, g * a, a};
    });
    return img;
}

Image dust(int size) {
    Image img(size, size);
    // Gaussian blob with σ = size/4.2, so size 3 gives about 0.71; colour equals alpha, which
    // makes it premultiplied white.
    float c = size / 2.f, sigma = size / 4.2f;
    each(img, [&](int x, int y, Col& o) {
        V2 d{x + 0.5f - c, y + 0.5f - c};
        float a = std::exp(-dot(d, d) / (2 * sigma * sigma));
        o = {a, a, a, a};
    });
    return img;
}

// Jagged path by midpoint displacement between two points.
void jag(Rng& rng, std::vector<V2>& out, V2 a, V2 b, float spread, int depth) {
    // Each level splits the segment at a displaced midpoint, so depth d appends 2^d points ending
    // at b; the caller must push a itself.
    if (depth == 0) {
        out.push_back(b);
        return;
    }
    V2 m = (a + b) * 0.5f;
    // The offset runs along the unit perpendicular, and spread shrinks by 0.62 per level, so the
    // large kinks come first and the detail gets finer.
    V2 d = b - a, n = norm({-d.y, d.x});
    m = m + n * rng.range(-spread, spread);
    // Clamping x to [5, 27] keeps the path at least 5 pixels from the sides of the 32-wide bolt
    // image.
    m.x = std::clamp(m.x, 5.f, 27.f);
    jag(rng, out, a, m, spread * 0.62f, depth - 1);
    jag(rng, out, m, b, spread * 0.62f, depth - 1);
}

Image lightning() {
    Image img(32, 128);
    Rng rng(77);
    std::vector<V2> main{{16, -2}};
    // Depth 6 appends 64 points, so main holds 65, and indices 14, 30 and 44 used below always
    // exist.
    jag(rng, main, {16, -2}, {19, 127}, 9, 6);
    std::vector<std::vector<V2>> branches;
    for (int i : {14, 30, 44}) {
        V2 s = main[i];
        // Branches head back toward the centre column: a start left of x = 16 goes right, any
        // other goes left, and every branch runs downward.
        V2 e = s + V2{(s.x < 16 ? 1.f : -1.f) * rng.range(6, 10), rng.range(18, 30)};
        std::vector<V2> br{s};
        // Depth 4 gives each branch 17 points.
        jag(rng, br, s, e, 4, 4);
        branches.push_back(br);
    }
    auto dist = [](const std::vector<V2>& pl, V2 p) { return polyline(pl, 0)(p); };
    each(img, [&](int x, int y, Col& o) {
        V2 p{x + 0.5f, y + 0.5f};
        float d = dist(main, p), fadeMain = 1 - 0.35f * (p.y / 128);
        // core is 1 within 0.4 px of the path and 0 beyond 1.4 px; fadeMain dims the main bolt by
        // up to 35% toward the bottom.
        float core = clamp01(1.4f - d) * fadeMain;
        float halo = std::exp(-d / 2.6f) * 0.75f * fadeMain;
        for (auto& br : branches) {
            float db = dist(br, p);
            // t runs from 0 to 1 over the branch's vertical span, so each branch tapers toward its
            // end.
            float t = clamp01((p.y - br.front().y) / (br.back().y - br.front().y));
            core = std::max(core, clamp01(1.1f - db) * (1 - 0.7f * t));
            halo = std::max(halo, std::exp(-db / 2.2f) * 0.6f * (1 - 0.8f * t));
        }
        // The halo fades to zero within 3 px of the left and right borders so it is never cut off
        // hard.
        halo *= smooth(0, 3, std::min(p.x, 32 - p.x));
        Col glowC = rgb(0xa060ff), coreC = rgb(0xf4eeff);
        float a = clamp01(core + halo * (1 - core));
        // Colour leans toward the core colour where the core dominates alpha; the a > 0 check
        // avoids dividing by zero on empty pixels.
        Col c = a > 0 ? mix(glowC, coreC, clamp01(core / a * 1.2f)) : Col{};
        o = {c.r * a, c.g * a, c.b * a, a};
    });
    return img;
}

Image wormhole() {
    Image img(64, 64);
    each(img, [](int x, int y, Col& o) {
        V2 d{x + 0.5f - 32, y + 0.5f - 32};
        // r is in units of the 31-pixel radius; pixels at r ≥ 1 keep the zero, transparent colour
        // the image starts with.
        float r = len(d) / 31, th = std::atan2(d.y, d.x);
        if (r >= 1) return;
        // th * 3 makes three spiral arms, the log term winds them tighter toward the centre, and
        // 0.03 keeps log finite at r = 0.
        float swirl = th * 3 + std::log(r + 0.03f) * 5.5f;
        float arms = 0.5f + 0.5f * std::sin(swirl + 1.2f * fbm(d.x * 0.08f, d.y * 0.08f, 3, 901));
        arms = std::pow(arms, 1.6f);
        // The rim is held at zero at r = 1 and reaches full strength by r = 0.85 through smooth's
        // reversed edges.
        float rim = std::pow(1 - r, 0.9f) * smooth(1, 0.85f, r);
        // Bright centre: at r = 0.1 this term is exp(-0.5), about 0.61.
        float core = std::exp(-r * r / 0.02f);
        // The ramp argument reaches 1, its last stop, near r = 0.87.
        Col c = ramp(rgb(0xffffff), rgb(0x4a8cff), rgb(0x7a2cd8), std::pow(r, 0.7f) * 1.1f);
        float a = clamp01(rim * (0.25f + 0.85f * arms) + core);
        float lum = 0.6f + 0.5f * arms + core;
        o = {clamp01(c.r * lum) * a, clamp01(c.g * lum) * a, clamp01(c.b * lum) * a, a};
    });
    return img;
}

Image planet() {
    Image img(64, 64);
    V2 c{32, 32};
    const float R = 31;
    V3 L = lightDir();
    fill(img, circle(c, R), [&](V2 p) {
        V2 d = (p - c) * (1 / R);
        float z = std::sqrt(std::max(0.f, 1 - dot(d, d)));
        V3 n{d.x, d.y, z};
        // texture mapped on the sphere so features bunch up toward the limb
        float u = std::atan2(n.x, n.z), v = std::asin(std::clamp(n.y, -1.f, 1.f));
        float tex = 0.86f + 0.1f * fbm(u * 2.2f, v * 2.6f, 5, 321) + 0.05f * std::sin(v * 9 + fbm(u, v * 2, 3, 322) * 2);
        float lam = dot3(n, L);
        // lam is smoothed from -0.25 to 0.65 so the dark side blends in gradually, and rim adds
        // light near the limb where the surface turns edge-on.
        float lit = smooth(-0.25f, 0.65f, lam);  // soft terminator
        float rim = std::pow(1 - z, 3) * clamp01(lam + 0.3f) * 0.35f;
        // The 0.05 floor keeps the night side just visible.
        float g = clamp01(0.05f + 0.95f * lit * tex + rim);
        return grey(g);
    });
    return img;
}

void starDot(Image& img, V2 p, Col c, float b) {
    if (b > 0.45f) {
        gauss(img, p, 0.55f + b * 0.5f, c, b * 0.9f);
    } else {
        img.add(int(p.x), int(p.y), c, b);
    }
}

Image galaxy() {
    Image img(640, 480);
    // faint milky band from lower left to upper right
    auto band = [](float x, float y) {
        // Distance from the line y = 400 - 0.42x in units of 80 px; the band's centre runs from y
        // = 400 at x = 0 to about 131 at x = 640.
        float d = (y - (400 - x * 0.42f)) / 80;
        return std::exp(-d * d);
    };
    each(img, [&](int x, int y, Col& o) {
        float fx = x / 640.f, fy = y / 480.f;
        float b = band(float(x), float(y));
        float cloud = clamp01(0.5f + 0.6f * fbm(fx * 5, fy * 4, 6, 611));
        float lane = smooth(0.1f, 0.5f, std::fabs(fbm(fx * 7 + 3, fy * 6, 5, 612)));  // dark dust lanes
        float v = b * cloud * (0.4f + 0.6f * lane) * 0.13f;
        float tint = fbm(fx * 2, fy * 2, 3, 613);
        // Alpha is 1 everywhere, so the background is opaque and the stars add light on top of it.
        o = {v * (0.9f + 0.2f * tint), v * 0.92f, v * (1.1f - 0.15f * tint), 1};
    });
    // All star layers draw from one seeded Rng in a fixed order, so changing any layer's count or
    // draws shifts every later star.
    Rng rng(2024);
    for (int i = 0; i < 2600; i++) {
        V2 p{rng.range(0, 640), rng.range(0, 480)};
        // The fifth power keeps most stars faint: b passes 0.45, and gets a Gaussian, only when
        // uni() is above about 0.903, roughly one star in ten.
        float b = 0.12f + 0.55f * std::pow(rng.uni(), 5.f);
        starDot(img, p, mix(rgb(0xc8d8ff), rgb(0xfff4e0), rng.uni()), b);
    }
    // a haze of faint stars crowding the band
    for (int i = 0; i < 3500; i++) {
        float x = rng.range(0, 640);
        // Three uniforms minus 1.5 give a bell-shaped offset around 0, so haze stars cluster on
        // the band's centre within ±165 px.
        float off = (rng.uni() + rng.uni() + rng.uni() - 1.5f) * 110;
        V2 p{x, 400 - x * 0.42f + off};
        // Stars pushed off the image are skipped before starDot, so they use up no further random
        // numbers.
        if (p.y < 0 || p.y >= 480) continue;
        starDot(img, p, mix(rgb(0xd0dcff), rgb(0xffefd8), rng.uni()), 0.07f + 0.25f * std::pow(rng.uni(), 3.f));
    }
    const uint32_t tints[5] = {0x8ab4ff, 0xffb070, 0xff7060, 0xfff090, 0xa0fff0};
    for (int i = 0; i < 45; i++) {
        // Positions stay 4 px inside the border so Gaussian stars are not clipped, and the tints
        // cycle through the five entries.
        V2 p{rng.range(4, 636), rng.range(4, 476)};
        starDot(img, p, rgb(tints[i % 5]), rng.range(0.45f, 0.85f));
    }
    for (int i = 0; i < 30; i++) {
        V2 p{rng.range(4, 636), rng.range(4, 476)};
        starDot(img, p, rgb(0xf0f4ff), rng.range(0.5f, 1.0f));
    }
    return img;
}

Image asteroid(int seed) {
    Image img(48, 48);
    // Asteroid index i uses rock seed 100 + i; the rock is centred in a 48 px square with a
    // nominal radius of 19.
    drawRock(img, {24, 24}, 19, 100 + seed, rgb(0x8a7a68));
    return img;
}

// coreR is the disc radius in pixels. The three packed colours run from disc centre to limb to
// outer corona. scale is the corona's falloff length in pixels, and gain multiplies its strength.
struct SunLook {
    float coreR;
    uint32_t centre, limb, corona;
    float scale, gain;
};

Image sun(const SunLook& s, uint32_t seed) {
    Image img(64, 64);
    Col cc = rgb(s.centre), lc = rgb(s.limb), co = rgb(s.corona);
    each(img, [&](int x, int y, Col& o) {
        V2 d{x + 0.5f - 32, y + 0.5f - 32};
        float r = len(d), th = std::atan2(d.y, d.x);
        // streamers: angular noise stretched along the radius
        float out = std::max(0.f, r - s.coreR);
        // Sampling noise on the circle (cos, sin) keeps it continuous across atan2's ±π seam, and
        // the small r term stretches features along the radius into streamers.
        float streak = fbm(std::cos(th) * 4 + 10, std::sin(th) * 4 + r * 0.03f, 3, seed);
        // Rays only take effect toward 8 px outside the disc, because smooth(0, 8, out) is 0 at
        // the limb.
        float rays = 1 + 0.45f * streak * smooth(0, 8, out);
        // Reversed smooth edges give full strength inside r = 22 and zero at 31.8, so the corona
        // never reaches the 64 px border.
        float fade = smooth(31.8f, 22, r);
        // glow starts at full strength on the limb so the disc melts into its corona
        float tight = std::exp(-out / s.scale), wide = std::exp(-out / (s.scale * 3));
        float corona = clamp01((0.65f * tight + 0.35f * wide) * s.gain * (1 - 0.5f * smooth(0, 6, out) * (1 - rays))) * fade;
        // The disc edge is antialiased over one pixel: with coreR 10, r = 10 gives coverage 0.5.
        float coreCov = clamp01(s.coreR + 0.5f - r);
        // The limb colour mixes in by t², so the disc stays near the centre colour until close to
        // its edge; max(1, coreR) avoids dividing by a zero radius.
        float t = clamp01(r / std::max(1.f, s.coreR));
        // Granulation scales brightness by 1 plus 0.04 times the noise value.
        float gran = 1 + 0.04f * noise(d.x * 0.5f, d.y * 0.5f, seed + 1);
        Col core = shade(mix(cc, lc, t * t), gran);
        Col glowC = mix(lc, co, clamp01(out / (s.scale * 1.5f)));
        // Disc and corona combine as stacked layers, and the colour is weighted by the disc's
        // share of the final alpha.
        float a = clamp01(coreCov + corona * (1 - coreCov));
        Col c = mix(glowC, core, a > 0 ? coreCov / a : 0);
        o = {clamp01(c.r) * a, clamp01(c.g) * a, clamp01(c.b) * a, a};
    });
    return img;
}

Image blackhole() {
    Image img(64, 64);
    each(img, [](int x, int y, Col& o) {
        V2 d{x + 0.5f - 32, y + 0.5f - 32};
        float r = len(d), th = std::atan2(d.y, d.x);
        float fade = smooth(31.8f, 20, r);
        // lensing halo: a faint violet haze around the hole
        float halo = 0.28f * std::exp(-std::max(0.f, r - 12) / 7) * fade;
        Col c = rgb(0x7a48d8);
        float a = halo;
        // accretion ring: orange on the approaching side, violet on the receding one
        float side = 0.5f + 0.5f * std::cos(th + 2.3f);
        // Gaussian ring centred at r = 12.5 with a 1.5 px width, dimmer where side is low.
        float ringI = std::exp(-std::pow((r - 12.5f) / 1.5f, 2)) * (0.55f + 0.45f * side);
        ringI *= 0.85f + 0.15f * noise(th * 3, r * 0.3f, 1212);
        Col ringC = mix(rgb(0xa050ff), rgb(0xffa030), side);
        // Parts of the ring brighter than 0.6 blend toward the hot colour.
        Col hot = mix(ringC, rgb(0xfff2d8), clamp01(ringI - 0.6f) * 1.5f);
        float ra = clamp01(ringI * 1.3f);
        c = mix(c, hot, ra);
        // Each layer merges by the alpha union a + x(1 - a), so alpha only grows.
        a = clamp01(a + ra * (1 - a));
        // event horizon
        float hole = clamp01(10.5f - r);
        c = mix(c, rgb(0x000000), hole);
        a = clamp01(a + hole * (1 - a));
        o = {c.r * a, c.g * a, c.b * a, a};
    });
    return img;
}

}  // namespace

// Writes every Stellar image from fixed seeds, so reruns produce the same files; save exits the
// program on the first write failure.
void paintStellar(const std::string& dir) {
    save(nebula(), dir, "nebulae.png");
    save(dust(3), dir, "dust1.png");
    save(dust(5), dir, "dust2.png");
    save(dust(7), dir, "dust3.png");
    save(lightning(), dir, "lightning.png");
    save(wormhole(), dir, "wormhole.png");
    save(planet(), dir, "planet.png");
    save(galaxy(), dir, "galaxy.png");
    for (int i = 1; i <= 4; i++) save(asteroid(i), dir, "asteroid" + std::to_string(i) + ".png");
    const SunLook suns[7] = {
        {5, 0xffffff, 0xd8e8ff, 0x8ab8ff, 3.5f, 1},     // white dwarf
        {11, 0xfffce0, 0xffc838, 0xff9a10, 5, 1},       // yellow dwarf
        {10, 0xf0f6ff, 0x70a8ff, 0x2a5cff, 5, 1},       // blue dwarf
        {10, 0xf4fff0, 0x70f070, 0x20c040, 5, 1},       // green dwarf
        {10, 0xfff0d0, 0xff8a3a, 0xff3c10, 5, 1},       // red dwarf
        {15, 0xffffff, 0xeef0ff, 0xb8c8ff, 5, 1},       // white
        {15, 0xffffff, 0xffffff, 0xe0ecff, 9, 1.15f},   // bright white
    };
    // Sun seeds run from 1300 to 1306, and file numbers start at 1 in the order of the suns array.
    for (int i = 0; i < 7; i++) save(sun(suns[i], 1300 + i), dir, "sun" + std::to_string(i + 1) + ".png");
    save(blackhole(), dir, "blackhole.png");
}
