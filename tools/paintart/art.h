// Declarations shared by the per-pack painters.
#pragma once
#include "paint.h"

struct Fonts {
    Font mono;  // DejaVu Sans Mono Bold: the in-game bitmap font and key labels
    Font sans;  // DejaVu Sans Bold: logos and emblems
};

// Writes img to <dir>/<name>; exits the program on failure so a bad run never looks complete.
void save(const Image& img, const std::string& dir, const std::string& name);

void paintGameData(const std::string& dir, const Fonts& fonts);
void paintStellar(const std::string& dir);
void paintTerran(const std::string& dir);

// The player ship, also parked inside the station's docking bay.
void drawShip(Image& img, V2 centre, float scale);
// Shaded sphere lit from the upper left (planets, tanks, locator markers).
void drawSphere(Image& img, V2 c, float r, Col base, float spec = 0.35f, float ambient = 0.12f);
// Lumpy cratered rock of roughly radius r (asteroids and debris).
void drawRock(Image& img, V2 c, float r, uint32_t seed, Col base);
