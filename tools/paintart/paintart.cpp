// paintart: paints every image of Zenthar procedurally and writes them as PNGs.
//
// Build: g++ -std=c++20 -O2 -o paintart tools/paintart/*.cpp -I/usr/include/stb
// Run:   paintart <assets-dir>      (writes <assets-dir>/{GameData,Stellar,Terran}/*.png)
//
// All randomness is seeded, so repeated runs write identical files.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "art.h"

namespace fs = std::filesystem;

void save(const Image& img, const std::string& dir, const std::string& name) {
    std::string path = dir + "/" + name;
    if (!img.save(path)) {
        std::fprintf(stderr, "paintart: cannot write %s\n", path.c_str());
        std::exit(1);
    }
    std::printf("%-40s %4d x %d\n", path.c_str(), img.w, img.h);
}

static void loadFont(Font& f, const char* path) {
    if (!f.load(path)) {
        std::fprintf(stderr, "paintart: font file %s is missing or unreadable (install fonts-dejavu-core)\n",
                     path);
        std::exit(2);
    }
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: paintart <assets-dir>\n");
        return 2;
    }
    std::string root = argv[1];
    Fonts fonts;
    loadFont(fonts.mono, "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf");
    loadFont(fonts.sans, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");

    for (const char* pack : {"GameData", "Stellar", "Terran"}) {
        std::error_code ec;
        fs::create_directories(fs::path(root) / pack, ec);
        if (ec) {
            std::fprintf(stderr, "paintart: cannot create %s/%s: %s\n", root.c_str(), pack, ec.message().c_str());
            return 1;
        }
    }
    paintGameData(root + "/GameData", fonts);
    paintStellar(root + "/Stellar");
    paintTerran(root + "/Terran");
    return 0;
}
