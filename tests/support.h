// Helpers shared by the test fixtures and the benchmarks: readable strings in
// failure messages, text (and text files) as the character codes a pack
// delivers, and stand-in pictures and font for runs without the packs.
#pragma once

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "Zenthar_GUI.h"
#include "Zenthar_Graphics.h"
#include "host/Array.h"
#include "host/Graphics.h"
#include "host/String.h"

// Readable failure messages for the game's strings.
inline void PrintTo(const String& text, std::ostream* out) { *out << '"' << text.ToUtf8() << '"'; }

namespace support {

// One Int per character, as a text item of a pack arrives.
inline Array<int> ToCodes(const std::string& text) {
    Array<int> codes(static_cast<int>(text.size()));
    for (int i = 0; i < codes.Length(); ++i) codes[i] = static_cast<unsigned char>(text[static_cast<size_t>(i)]);
    return codes;
}

// A file as the character codes a pack would deliver its text.
inline Array<int> FileCodes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return ToCodes(text.str());
}

// Captured console output as its lines, without their line ends.
inline std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// What a forked copy of the test left on each stream, and how it ended.
struct ChildConsole {
    int status = 0;  // as waitpid reports it
    std::string out, err;
    bool ExitedWith(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
    bool KilledBy(int signal) const { return WIFSIGNALED(status) && WTERMSIG(status) == signal; }
};

// The status of a child whose body returned without ending it.
constexpr int kChildReturned = 100;

// Runs body in a forked copy of the test whose standard output and standard
// error are pipes of their own, as a terminal keeps them apart (and no file
// size limit the body sets reaches them); the copy exits with kChildReturned
// after body unless body ends it first.
inline ChildConsole RunInChild(const std::function<void()>& body) {
    std::fflush(stdout);
    std::fflush(stderr);
    int out[2], err[2];
    ChildConsole console;
    if (pipe(out) != 0 || pipe(err) != 0) {
        console.status = -1;
        return console;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        for (int fd : {out[0], out[1], err[0], err[1]}) close(fd);
        body();
        std::fflush(stdout);
        std::fflush(stderr);
        _exit(kChildReturned);
    }
    close(out[1]);
    close(err[1]);
    pollfd open[] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* text[] = {&console.out, &console.err};
    for (int left = 2; left > 0;) {
        if (poll(open, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (open[i].fd < 0 || open[i].revents == 0) continue;
            char buf[4096];
            const ssize_t n = read(open[i].fd, buf, sizeof buf);
            if (n > 0) {
                text[i]->append(buf, static_cast<size_t>(n));
            } else {
                close(open[i].fd);
                open[i].fd = -1;
                --left;
            }
        }
    }
    if (pid < 0 || waitpid(pid, &console.status, 0) != pid) console.status = -1;
    return console;
}

inline ImagePtr Centred(int width = 64, int height = 64, int frames = 1) {
    ImagePtr image = CreateImage(width, height, frames);
    image->SetHandle(static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f);
    return image;
}

inline ImagePtr TopLeft(int width = 64, int height = 64, int frames = 1) { return CreateImage(width, height, frames); }

// Gives every picture the flight scene and the HUD draw a stand-in, with the
// handles image loading sets.
inline void MakeStandInImages() {
    bb_Zenthar_Graphics_FKeyHolder = Centred(128, 32);
    bb_Zenthar_Graphics_FKeyHolderKeys = Centred(128, 32);
    bb_Zenthar_Graphics_Pointer = TopLeft(16, 16);
    bb_Zenthar_Graphics_WeaponCursor = Centred(16, 16);
    bb_Zenthar_Graphics_TurnPointer = Centred(16, 16);
    bb_Zenthar_GUI_SunLocator = Centred(8, 8);
    bb_Zenthar_GUI_StationLocator = Centred(8, 8);
    bb_Zenthar_GUI_GateLocator = Centred(8, 8);
    bb_Zenthar_GUI_PlanetLocator = Centred(8, 8);
    bb_Zenthar_GUI_UnknownLocator = Centred(8, 8);
    bb_Zenthar_GUI_Bars = TopLeft(1, 32, 8);
    bb_Zenthar_Graphics_Lightning = TopLeft(16, 64);
    bb_Zenthar_Graphics_Lightning->SetHandle(8.0f, 0.0f);
    bb_Zenthar_Graphics_Wormhole = Centred();
    bb_Zenthar_Graphics_Planet = Centred();
    bb_Zenthar_Graphics_Background = Centred(256, 256);
    bb_Zenthar_Graphics_Ship = Centred(32, 32);
    bb_Zenthar_Graphics_Jumpgate = Centred();
    for (int slot = 0; slot < 8; ++slot) bb_Zenthar_Graphics_Sun[slot] = Centred();
    bb_Zenthar_Graphics_Debris = Centred(64, 64, 16);
    bb_Zenthar_Graphics_SpaceStation = Centred(64, 64, 16);
}

// Stand-ins for the pictures of the ships' world: bullets, smoke and
// explosions, and every kind of dust.
inline void MakeStandInCombatImages() {
    bb_Zenthar_Graphics_WeaponImage = Centred(32, 32, 64);
    bb_Zenthar_Graphics_Decals[0] = Centred(16, 16);
    bb_Zenthar_Graphics_Decals[1] = Centred(64, 64, 25);
    for (int slot = 0; slot < 3; ++slot) bb_Zenthar_Graphics_Dust[slot] = Centred(4, 4);
    bb_Zenthar_Graphics_Nebulae = Centred();
    bb_Zenthar_Graphics_Asteroid[0] = Centred();
}

// The game font's layout with a blank atlas: 12-unit advance, 15-unit line,
// the game's table, case kept.
inline void MakeStandInFont() {
    c_KorvelFontClass& font = *bb_Zenthar_Graphics_GameFont;
    font.FontImage = TopLeft(14, 15, 92);
    font.FontString = bb_Zenthar_Graphics_GameFontTable();
    font.FontWidth = 12;
    font.FontHeight = 15;
    font.LowerCase = true;
}

}  // namespace support
