// Pack reading: start-up image loading (every extraction of m_LoadGraphics
// from the build's packs, each one reopening its pack and reading its
// directory), and the reader's throughput on one large item against the old
// way of reading one integer per call.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Zenthar.h"
#include "Zenthar_Graphics.h"
#include "framework/FileHandle.h"
#include "framework/PackLoader.h"
#include "framework/framework.h"
#include "framework/random.h"
#include "host/FileStream.h"
#include "host/Runtime.h"
#include "quiet_console.h"
#include "tools/packwriter/PackWriter.h"

namespace {

// Whether the packs hold the game's art: the first item the loader wants.
bool GameArtPresent() {
    bool present = false;
    host::SetFatalHook([](const String&) { throw 0; });
    try {
        QuietConsole quiet;
        present = FileType("brasco://data/GameData.vrx") == 1 &&
                  bb_framework_Framework->PackSystem->p_ExtractFile("GameData.vrx", "tabletJoystick.png", kPackKey,
                                                                     true) != nullptr;
    } catch (int) {
        present = false;
    }
    host::SetFatalHook(nullptr);
    return present;
}

void BM_LoadGraphics(benchmark::State& state) {
    host::SetDataDir(ZENTHAR_DATA_DIR);
    bbInit();
    if (!GameArtPresent()) {
        state.SkipWithError("the build's packs do not hold the game's art yet");
        return;
    }
    QuietConsole quiet;
    for (auto _ : state) {
        c_Graphics::m_LoadGraphics();
        benchmark::DoNotOptimize(bb_Zenthar_Graphics_SpaceStation);
    }
}
BENCHMARK(BM_LoadGraphics)->Unit(benchmark::kMillisecond);

// 2048 x 2048 pixels: 16 MiB of image data behind a small text item, so the
// reader skips a block on its way.
constexpr int kLargeSide = 2048;
constexpr int64_t kLargeBytes = int64_t{4} * kLargeSide * kLargeSide;

// Writes the large pack once into a folder inside the run's own temporary
// folder (which goes at the end of the run), and makes it the data folder.
void UseLargePack() {
    static const std::string dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "large-pack-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        packwriter::Pack pack;
        pack.items.push_back(packwriter::DataItem("before.txt", {'a', 'b', 'c'}));
        packwriter::Item image;
        image.name = packwriter::NameCodes("large.png");
        image.width = kLargeSide;
        image.height = kLargeSide;
        image.data.resize(static_cast<size_t>(kLargeSide) * kLargeSide);
        for (size_t i = 0; i < image.data.size(); ++i) image.data[i] = static_cast<int32_t>(i * 2654435761u);
        pack.items.push_back(std::move(image));
        const std::vector<uint8_t> bytes = packwriter::EncodePack(pack, kPackKey);
        std::ofstream(pattern + "/large.vrx", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return pattern;
    }();
    host::SetDataDir(String(dir));
    bbInit();
}

void BM_ExtractLargeItem(benchmark::State& state) {
    UseLargePack();
    QuietConsole quiet;
    for (auto _ : state)
        benchmark::DoNotOptimize(bb_framework_Framework->PackSystem->p_ExtractImage("large.vrx", "large.png", kPackKey,
                                                                                     false));
    state.SetBytesProcessed(state.iterations() * kLargeBytes);
}
BENCHMARK(BM_ExtractLargeItem)->Unit(benchmark::kMillisecond);

// The reader as it was, kept only as the yardstick: every integer of the
// directory and the data through its own call of the file handle.
ImagePtr ExtractImagePerInt(const String& packfile, const String& filename, int key) {
    c_FileHandlerClass& files = *bb_framework_Framework->FileSystem;
    c_RNDGenerator& random = *bb_framework_Framework->Random;
    files.p_OpenFile(packfile, false, false);
    files.p_UseInt(0);
    const int count = files.p_UseInt(0);
    int missed = 0, width = 0, height = 0, length = 0;
    bool found = false;
    for (int item = 0; item < count; ++item) {
        const int w = files.p_UseInt(0), h = files.p_UseInt(0), dl = files.p_UseInt(0), sl = files.p_UseInt(0);
        c_PackScrambler names(random, key);
        std::u16string units;
        for (int j = 0; j < sl; ++j) units += static_cast<char16_t>(names.p_Unscramble(files.p_UseInt(0)) & 0xFFFF);
        if (!found && String(std::move(units)) == filename) {
            found = true;
            width = w;
            height = h;
            length = dl;
        } else if (!found) {
            missed = WrapAdd(missed, dl);
        }
    }
    files.p_SeekTo(WrapAdd(files.p_SeekPos(), missed));
    Array<int> data(length / 4);
    c_PackScrambler scrambler(random, key);
    for (int& value : data) value = scrambler.p_Unscramble(files.p_UseInt(0));
    files.p_CloseFile();
    ImagePtr image = CreateImage(width, height, 1, Image::DefaultFlags);
    image->WritePixels(data, 0, 0, width, height, 0, 0);
    return image;
}

void BM_ExtractLargeItemPerInt(benchmark::State& state) {
    UseLargePack();
    QuietConsole quiet;
    for (auto _ : state) benchmark::DoNotOptimize(ExtractImagePerInt("large.vrx", "large.png", kPackKey));
    state.SetBytesProcessed(state.iterations() * kLargeBytes);
}
BENCHMARK(BM_ExtractLargeItemPerInt)->Unit(benchmark::kMillisecond);

}  // namespace
