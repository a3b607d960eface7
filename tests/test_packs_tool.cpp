// The packwriter tool end to end: files in, the game's reader out, and back.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Zenthar.h"
#include "framework/PackLoader.h"
#include "framework/framework.h"
#include "pack_fixtures.h"

#ifdef ZENTHAR_PACKWRITER

namespace {

namespace fs = std::filesystem;

// One pixel as the test gives it; WriteTga reorders the channels into the B, G, R, A bytes that
// the file stores.
struct Rgba {
    uint8_t r, g, b, a;
};

// An uncompressed 32-bit TGA stored top row first.
void WriteTga(const fs::path& path, int width, int height, const std::vector<Rgba>& pixels) {
    // The 18-byte TGA header stays zero except for the fields set below. Width and height go in as
    // little-endian 16-bit pairs, so a width of 2 becomes the bytes 2 and 0.
    std::vector<uint8_t> bytes(18, 0);
    bytes[2] = 2;  // uncompressed true colour
    bytes[12] = static_cast<uint8_t>(width);
    bytes[13] = static_cast<uint8_t>(width >> 8);
    bytes[14] = static_cast<uint8_t>(height);
    bytes[15] = static_cast<uint8_t>(height >> 8);
    bytes[16] = 32;
    bytes[17] = 0x28;  // top-left origin, 8 alpha bits
    // Pixel data follows the header directly, in the given order at four bytes each, so pixels
    // must hold width × height entries.
    for (const Rgba& p : pixels) bytes.insert(bytes.end(), {p.b, p.g, p.r, p.a});
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// Exit code and merged stdout/stderr text of one packwriter run.
struct ToolRun {
    int status;
    std::string output;
};

// Runs the packwriter executable through the shell with args appended as they stand. 2>&1 folds
// error messages into output, so tests can search them. The status is the process exit code, or -1
// when the process did not exit normally.
ToolRun Tool(const std::string& args) {
    const std::string command = std::string(ZENTHAR_PACKWRITER) + " " + args + " 2>&1";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    char buffer[256];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// Casts each 32-bit surface pixel to int, so a pixel such as 0xFFFF0000 compares equal to the same
// cast in kShipArgb.
std::vector<int> PixelsOf(const ImagePtr& image) {
    std::vector<int> out;
    for (uint32_t p : image->GetSurface()->pixels) out.push_back(static_cast<int>(p));
    return out;
}

class PackTool : public testing::Test {
protected:
    // Each test gets a fresh framework and a src folder holding a 2 × 2 image and a three-byte
    // text file whose last byte is above 0x7F.
    void SetUp() override {
        bbInit();
        src_ = dir_.Path() / "src";
        fs::create_directory(src_);
        WriteTga(src_ / "ship.TGA", 2, 2, {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 1}, {16, 32, 48, 0}});
        std::ofstream(src_ / "notes.txt", std::ios::binary) << "Hi\xE9";
    }

    template <typename F>
    static auto Quietly(F&& extract) {
        testing::internal::CaptureStdout();
        auto result = extract();
        testing::internal::GetCapturedStdout();
        return result;
    }

    // Single quotes keep a path with spaces as one shell word in Tool's command line.
    std::string Arg(const fs::path& path) const { return "'" + path.string() + "'"; }

    packtest::ScratchDataDir dir_;
    fs::path src_;
};

// The ship pixels packed as A, R, G, B bytes, so {0, 255, 0, 128} becomes 0x8000FF00. Alpha values
// of 1 and 0 must survive the round trip.
const std::vector<int> kShipArgb = {static_cast<int>(0xFFFF0000u), static_cast<int>(0x8000FF00u), 0x010000FF,
                                    0x00102030};

TEST_F(PackTool, BuiltPackReadsBackInTheGameAndExtractsToTheSameItems) {
    const fs::path pack = dir_.Path() / "t.vrx";
    ASSERT_EQ(Tool("build " + Arg(pack) + " " + Arg(src_ / "ship.TGA") + " " + Arg(src_ / "notes.txt")).status, 0);

    auto& loader = *bb_framework_Framework->PackSystem;
    ImagePtr ship = Quietly([&] { return loader.p_ExtractImage("t.vrx", "ship.TGA", kPackKey, false); });
    EXPECT_EQ(PixelsOf(ship), kShipArgb);
    Array<int> notes = Quietly([&] { return loader.p_ExtractData("t.vrx", "notes.txt", kPackKey); });
    EXPECT_EQ(std::vector<int>(notes.begin(), notes.end()), (std::vector<int>{'H', 'i', 0xE9}));
    EXPECT_EQ(loader.Version, 1);

    const ToolRun list = Tool("list " + Arg(pack));
    EXPECT_EQ(list.status, 0);
    // Each row gives name, width x height and a last number that is four times the element count
    // in both rows: 4 pixels give 16 and 3 bytes give 12.
    EXPECT_EQ(list.output, "ship.TGA  2 x 2  16\nnotes.txt  0 x 0  12\n");

    // Extracted files build the same pack again.
    const fs::path out = dir_.Path() / "out";
    ASSERT_EQ(Tool("extract " + Arg(pack) + " " + Arg(out)).status, 0);
    // Images come out as PNG with .png appended to the stored name. The rebuilt pack then stores
    // them under that longer name.
    EXPECT_TRUE(fs::exists(out / "ship.TGA.png"));
    ASSERT_EQ(Tool("build " + Arg(dir_.Path() / "again.vrx") + " " + Arg(out / "ship.TGA.png") + " " +
                   Arg(out / "notes.txt"))
                  .status,
              0);
    ImagePtr again = Quietly([&] { return loader.p_ExtractImage("again.vrx", "ship.TGA.png", kPackKey, false); });
    EXPECT_EQ(PixelsOf(again), kShipArgb);
    Array<int> notesAgain = Quietly([&] { return loader.p_ExtractData("again.vrx", "notes.txt", kPackKey); });
    EXPECT_EQ(std::vector<int>(notesAgain.begin(), notesAgain.end()), (std::vector<int>{'H', 'i', 0xE9}));
}

TEST_F(PackTool, KeyOptionAndEmptyPacks) {
    // --key 0x10 and a reader key of 16 are the same value, so the hex form is parsed. Reading
    // with kPackKey instead returns nullptr.
    ASSERT_EQ(Tool("build --key 0x10 " + Arg(dir_.Path() / "k.vrx") + " " + Arg(src_ / "notes.txt")).status, 0);
    auto& loader = *bb_framework_Framework->PackSystem;
    Array<int> notes = Quietly([&] { return loader.p_ExtractData("k.vrx", "notes.txt", 16); });
    EXPECT_EQ(notes.Length(), 3);
    EXPECT_EQ(Quietly([&] { return loader.p_ExtractFile("k.vrx", "notes.txt", kPackKey, false); }), nullptr);
    EXPECT_EQ(Tool("list --key 16 " + Arg(dir_.Path() / "k.vrx")).output, "notes.txt  0 x 0  12\n");

    // A build with no input files still writes a pack: eight bytes that list as no items.
    ASSERT_EQ(Tool("build " + Arg(dir_.Path() / "e.vrx")).status, 0);
    EXPECT_EQ(fs::file_size(dir_.Path() / "e.vrx"), 8u);
    EXPECT_EQ(Tool("list " + Arg(dir_.Path() / "e.vrx")).output, "");
}

TEST_F(PackTool, FailuresLeaveNoPackBehind) {
    std::ofstream(src_ / "broken.png", std::ios::binary) << "not an image";
    const fs::path pack = dir_.Path() / "bad.vrx";
    // notes.txt is valid, so the failure comes from the second input after the build has started.
    const ToolRun bad = Tool("build " + Arg(pack) + " " + Arg(src_ / "notes.txt") + " " + Arg(src_ / "broken.png"));
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.output.find("cannot decode"), std::string::npos) << bad.output;
    EXPECT_FALSE(fs::exists(pack));
    // Neither the finished pack nor a .part file may remain after the failed build.
    EXPECT_FALSE(fs::exists(dir_.Path() / "bad.vrx.part"));

    dir_.WriteBytes("junk.vrx", {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F});  // item count 2147483647
    const ToolRun damaged = Tool("list " + Arg(dir_.Path() / "junk.vrx"));
    EXPECT_EQ(damaged.status, 1);
    EXPECT_NE(damaged.output.find("damaged"), std::string::npos) << damaged.output;
    // An unknown command exits with 2, distinct from the 1 used for bad input.
    EXPECT_EQ(Tool("frobnicate").status, 2);
}

}  // namespace

#endif  // ZENTHAR_PACKWRITER
