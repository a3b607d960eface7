// The pack reader against packs written by the pack writer: round trips,
// the format's corners, console lines and the shared generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Zenthar.h"
#include "framework/PackLoader.h"
#include "framework/framework.h"
#include "framework/random.h"
#include "host/Runtime.h"
#include "pack_fixtures.h"
#include "support.h"

namespace {

using packtest::Data;
using packtest::Pixels;
using packwriter::kDefaultKey;

// G(0), G(1), ...: the draws of a generator freshly seeded with the key.
std::vector<int> Offsets(int key, int count) {
    // Seeds with the key and 1, then draws with a limit of 255 each time. This is the sequence the
    // writer adds to scrambled integers and the reader takes away again.
    c_RNDGenerator generator;
    generator.p_Seed(key, 1);
    std::vector<int> g;
    for (int i = 0; i < count; ++i) g.push_back(generator.p_Generate(255));
    return g;
}

std::vector<int> Values(const Array<int>& array) { return std::vector<int>(array.begin(), array.end()); }

// Surface pixels are cast back to the signed integers the pack stores, so they compare with an
// item's data.
std::vector<int> PixelsOf(const ImagePtr& image) {
    std::vector<int> out;
    for (uint32_t p : image->GetSurface()->pixels) out.push_back(static_cast<int>(p));
    return out;
}

class PackReader : public testing::Test {
protected:
    void SetUp() override { bbInit(); }

    // The framework's single pack loader. Its Version, ItemCount, DataWidth and DataHeight fields
    // still hold the last extraction's values after a call returns.
    c_PackerLoaderClass& Loader() { return *bb_framework_Framework->PackSystem; }

    // Runs an extraction with the console captured; returns the result.
    template <typename F>
    auto Quietly(F&& extract) {
        testing::internal::CaptureStdout();
        auto result = extract();
        console_ = testing::internal::GetCapturedStdout();
        return result;
    }

    packtest::ScratchDataDir dir_;
    std::string console_;
};

// A text item with 8 bytes of data followed by a 2 x 1 image.
packwriter::Pack TextThenImage() {
    // Each character is stored as one four-byte integer, which is where b.txt's 8 bytes come from.
    packwriter::Pack pack;
    pack.items.push_back(Data("b.txt", {'H', 'i'}));
    pack.items.push_back(Pixels("p.png", 2, 1, {static_cast<int32_t>(0xFF112233u), 0x40445566}));
    return pack;
}

TEST_F(PackReader, ImageAfterATextItemSkipsItsBytesAndPrintsEveryLineInOrder) {
    dir_.WritePack("t.vrx", TextThenImage());
    // Only the first draw is needed, because the first pixel is the first integer of the image's
    // block.
    const int g0 = Offsets(kDefaultKey, 1)[0];

    // With a final false, the image's handle stays at the corner.
    ImagePtr image = Quietly([&] { return Loader().p_ExtractImage("t.vrx", "p.png", kDefaultKey, false); });

    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), 2);
    EXPECT_EQ(image->Height(), 1);
    EXPECT_EQ(image->Frames(), 1);
    EXPECT_EQ(image->HandleX(), 0.0f);
    EXPECT_EQ(PixelsOf(image), (std::vector<int>{static_cast<int>(0xFF112233u), 0x40445566}));
    // Header 8 bytes, two entries of 16 + 4 x 5 bytes: the data starts at 80.
    const std::vector<std::string> want = {
        "Checking :brasco://data/t.vrx",
        "its a file...",
        "Checking it exists...",
        "Checking :brasco://data/t.vrx",
        "its a file...",
        "It does with a size of 96",
        "Pack Version:1",
        "Pack Item Count:2",
        "Item:b.txt / 0 x 0  size:8",
        "Bytes to miss:8",
        "Current position:80",
        "New Pos:88",
        "Size:2",
        "DataA:" + std::to_string(WrapAdd(static_cast<int32_t>(0xFF112233u), g0)),
        "DataB:" + std::to_string(static_cast<int32_t>(0xFF112233u)),
        "Width:2  Height:1",
    };
    // DataA is the first pixel as stored, with its draw still added; DataB is the same pixel with
    // the draw taken away.
    EXPECT_EQ(support::SplitLines(console_), want);
    // After the call the loader still holds the pack header and the found item's size.
    EXPECT_EQ(Loader().Version, 1);
    EXPECT_EQ(Loader().ItemCount, 2);
    EXPECT_EQ(Loader().DataWidth, 2);
    EXPECT_EQ(Loader().DataHeight, 1);
}

// b.txt's block comes straight after the directory, so nothing is skipped, and each character
// comes back as its code.
TEST_F(PackReader, TextItemSkipsNothingAndComesBackAsCodes) {
    dir_.WritePack("t.vrx", TextThenImage());
    Array<int> data = Quietly([&] { return Loader().p_ExtractData("t.vrx", "b.txt", kDefaultKey); });
    EXPECT_EQ(Values(data), (std::vector<int>{'H', 'i'}));
    EXPECT_NE(console_.find("Bytes to miss:0\n"), std::string::npos);
}

// Version 7, an empty item, a trailing zero and pixel values at both ends of the int32 range must
// all come back through the scrambling.
TEST_F(PackReader, EveryItemRoundTripsThroughWriterAndReader) {
    packwriter::Pack pack;
    pack.version = 7;
    pack.items.push_back(packwriter::DataItem("Aradis.txt", {'[', 'S', 'Y', 'S', ']', '\n', 0xE9, 0}));
    pack.items.push_back(Pixels("ship1.png", 3, 2, {1, -1, 0x7FFFFFFF, INT32_MIN, 255, 256}));
    pack.items.push_back(Data("empty.dat", {}));
    pack.items.push_back(Pixels("strip.bmp", 4, 1, {10, 20, 30, 40}));
    pack.items.push_back(Data("tail.bin", {-5, 5, 1 << 30}));
    dir_.WritePack("r.vrx", pack);

    for (const packwriter::Item& item : pack.items) {
        const String name(packwriter::NameText(item));
        // With true, ExtractFile returns every item's integers as Data and builds no Image, even
        // for images, so all five items compare the same way.
        auto file = Quietly([&] { return Loader().p_ExtractFile("r.vrx", name, kDefaultKey, true); });
        ASSERT_TRUE(file) << name.ToUtf8();
        EXPECT_FALSE(file->Image);
        EXPECT_EQ(Values(file->Data), item.data) << name.ToUtf8();
        // DataWidth follows the item just read: 0 for data items and the width for images.
        EXPECT_EQ(Loader().DataWidth, item.width);
        EXPECT_EQ(Loader().Version, 7);
    }
    // With true, ExtractImage puts the handle at the centre, so 3 x 2 gives 1.5 and 1.0.
    ImagePtr ship = Quietly([&] { return Loader().p_ExtractImage("r.vrx", "ship1.png", kDefaultKey, true); });
    EXPECT_EQ(PixelsOf(ship), pack.items[1].data);
    EXPECT_EQ(ship->HandleX(), 1.5f);
    EXPECT_EQ(ship->HandleY(), 1.0f);
}

TEST_F(PackReader, NamesAreExactTheFirstOfTwoWinsAndJpegInAnyCaseIsAnImage) {
    packwriter::Pack pack;
    pack.items.push_back(Data("dup.txt", {1, 2}));
    pack.items.push_back(Data("dup.txt", {3, 4, 5}));
    pack.items.push_back(Pixels("ship.png", 1, 1, {9}));
    pack.items.push_back(Pixels("photo.JpEg", 1, 2, {7, 8}));
    dir_.WritePack("n.vrx", pack);

    // Of the two dup.txt entries, the first one is served.
    Array<int> dup = Quietly([&] { return Loader().p_ExtractData("n.vrx", "dup.txt", kDefaultKey); });
    EXPECT_EQ(Values(dup), (std::vector<int>{1, 2}));
    // Names compare exactly, so SHIP.PNG finds nothing and the call returns null rather than
    // raising a fatal error.
    auto upper = Quietly([&] { return Loader().p_ExtractFile("n.vrx", "SHIP.PNG", kDefaultKey, false); });
    EXPECT_EQ(upper, nullptr);
    // The .JpEg extension counts as an image whatever its case, so with false the file comes back
    // with an Image and no Data.
    auto photo = Quietly([&] { return Loader().p_ExtractFile("n.vrx", "photo.JpEg", kDefaultKey, false); });
    ASSERT_TRUE(photo);
    ASSERT_TRUE(photo->Image);
    EXPECT_EQ(photo->Data.Length(), 0);
    EXPECT_EQ(PixelsOf(photo->Image), (std::vector<int>{7, 8}));
}

TEST_F(PackReader, PixelDataGivesRawPixelsAndExtractDataOfAnImageIsEmpty) {
    dir_.WritePack("t.vrx", TextThenImage());
    // With true, image pixels come back as raw integers and no Image is built.
    auto raw = Quietly([&] { return Loader().p_ExtractFile("t.vrx", "p.png", kDefaultKey, true); });
    ASSERT_TRUE(raw);
    EXPECT_FALSE(raw->Image);
    EXPECT_EQ(Values(raw->Data), (std::vector<int>{static_cast<int>(0xFF112233u), 0x40445566}));
    // ExtractData of an image item gives an empty array, not its pixels.
    Array<int> data = Quietly([&] { return Loader().p_ExtractData("t.vrx", "p.png", kDefaultKey); });
    EXPECT_EQ(data.Length(), 0);
}

TEST_F(PackReader, LeftoverBytesAreSkippedAndTheNextBlockStartsAfterThem) {
    packwriter::Pack pack;
    pack.items.push_back(Data("odd.bin", {11, 22}, 2));  // DataLength 10
    pack.items.push_back(Data("next.bin", {33, 44}));
    dir_.WritePack("o.vrx", pack);

    // Only the two whole integers are read back; the two extra bytes are not.
    Array<int> odd = Quietly([&] { return Loader().p_ExtractData("o.vrx", "odd.bin", kDefaultKey); });
    EXPECT_EQ(Values(odd), (std::vector<int>{11, 22}));
    Array<int> next = Quietly([&] { return Loader().p_ExtractData("o.vrx", "next.bin", kDefaultKey); });
    EXPECT_EQ(Values(next), (std::vector<int>{33, 44}));
    // Passing odd.bin skips all ten bytes, so next.bin's block starts right after the padding.
    EXPECT_NE(console_.find("Bytes to miss:10\n"), std::string::npos);
}

TEST_F(PackReader, ScramblingWrapsAndNameCodesKeepTheirLow16Bits) {
    packwriter::Pack pack;
    packwriter::Item wide = Data("", {-1});
    wide.name = {65601, '.', 'b', 'i', 'n'};  // 65601 = 65536 + 'A'
    pack.items.push_back(wide);
    // WritePack returns the bytes it wrote, which lets the test look at stored integers directly.
    const std::vector<uint8_t> bytes = dir_.WritePack("w.vrx", pack);
    const std::vector<int> g = Offsets(kDefaultKey, 5);

    // Directory: header 8 + entry 16 + 5 name integers; the data follows.
    EXPECT_EQ(packtest::GetInt(bytes, 24), 65601 + g[0]);
    // Byte 44 is the first data integer, 24 plus five 4-byte name integers. The generator is
    // reseeded for the data block, so -1 is offset by g[0] again.
    EXPECT_EQ(packtest::GetInt(bytes, 44), g[0] - 1);
    // Looking up "A.bin" finds the entry, so only the low 16 bits of 65601 take part in the name
    // comparison.
    Array<int> data = Quietly([&] { return Loader().p_ExtractData("w.vrx", "A.bin", kDefaultKey); });
    EXPECT_EQ(Values(data), std::vector<int>{-1});
}

TEST_F(PackReader, TheSharedGeneratorIsLeftWhereTheExtractionStopped) {
    packwriter::Pack pack;
    std::vector<int32_t> hundred(100);
    for (int i = 0; i < 100; ++i) hundred[static_cast<size_t>(i)] = i * 7;
    pack.items.push_back(Data("hundred.bin", hundred));
    pack.items.push_back(Pixels("six.png", 3, 2, {1, 2, 3, 4, 5, 6}));
    pack.items.push_back(Data("last.txt", {1}));
    dir_.WritePack("g.vrx", pack);
    // Extraction draws from the framework's shared generator, so any code using it afterwards sees
    // the state the extraction left.
    c_RNDGenerator& shared = *bb_framework_Framework->Random;
    // Compares all three fields with a fresh generator drawn `draws` times. A match shows the
    // shared one was reseeded with the key for the last block read and drawn once per integer.
    auto expectAt = [&](int draws) {
        c_RNDGenerator want;
        want.p_Seed(kDefaultKey, 1);
        for (int i = 0; i < draws; ++i) want.p_Generate(255);
        EXPECT_EQ(shared.iScanUp, want.iScanUp) << draws;
        EXPECT_EQ(shared.iSeed, want.iSeed) << draws;
        EXPECT_EQ(shared.iValue, want.iValue) << draws;
    };

    // Seeded to another value first, so a generator the extraction never touched cannot pass.
    shared.p_Seed(99, 1);
    Quietly([&] { return Loader().p_ExtractData("g.vrx", "hundred.bin", kDefaultKey); });
    // hundred.bin's block holds 100 integers, hence 100 draws.
    expectAt(100);
    shared.p_Seed(99, 1);
    Quietly([&] { return Loader().p_ExtractImage("g.vrx", "six.png", kDefaultKey, false); });
    // six.png's 3 x 2 pixels take 6 draws.
    expectAt(6);
    // Not found: the last entry's name ("last.txt", 8 characters) was the last reseed.
    shared.p_Seed(99, 1);
    auto missing = Quietly([&] { return Loader().p_ExtractFile("g.vrx", "nothing", kDefaultKey, false); });
    EXPECT_EQ(missing, nullptr);
    expectAt(8);
}

TEST_F(PackReader, AnEmptyPackFindsNothingAndLeavesTheGeneratorAlone) {
    dir_.WritePack("e.vrx", packwriter::Pack{});
    c_RNDGenerator& shared = *bb_framework_Framework->Random;
    shared.p_Seed(4242, 1);
    shared.p_Generate(10);
    const c_RNDGenerator before = shared;
    auto result = Quietly([&] { return Loader().p_ExtractFile("e.vrx", "a.png", kDefaultKey, false); });
    EXPECT_EQ(result, nullptr);
    // With no entries nothing reseeds or draws, so the generator is exactly as it was before.
    EXPECT_EQ(shared.iScanUp, before.iScanUp);
    EXPECT_EQ(shared.iSeed, before.iSeed);
    EXPECT_EQ(Loader().ItemCount, 0);
    // The pack was closed: the handle's stream is at rest and a new open works.
    auto again = Quietly([&] { return Loader().p_ExtractFile("e.vrx", "a.png", kDefaultKey, false); });
    EXPECT_EQ(again, nullptr);
}

TEST_F(PackReader, AnimationStripIsCutIntoFramesWithItsHandle) {
    std::vector<int32_t> pixels(8 * 4);
    // Each pixel holds its own index, so frame positions can be traced.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<int32_t>(i);
    packwriter::Pack pack;
    pack.items.push_back(Pixels("strip.png", 8, 4, pixels));
    dir_.WritePack("s.vrx", pack);

    // Frames of 4 x 2 are cut left to right, then down the 8 x 4 strip. That puts frame 2 at (0,
    // 2), and centring puts the handle at (2, 1).
    ImagePtr centred =
        Quietly([&] { return Loader().p_ExtractAnimImage("s.vrx", "strip.png", kDefaultKey, 4, 2, 4, true); });
    EXPECT_EQ(centred->Frames(), 4);
    EXPECT_EQ(centred->Width(), 4);
    EXPECT_EQ(centred->Height(), 2);
    EXPECT_EQ(centred->HandleX(), 2.0f);
    EXPECT_EQ(centred->HandleY(), 1.0f);
    EXPECT_EQ(centred->FrameAt(2).x, 0);
    EXPECT_EQ(centred->FrameAt(2).y, 2);
    // The strip call prints no Width line.
    EXPECT_EQ(console_.find("Width:"), std::string::npos);
    ImagePtr plain =
        Quietly([&] { return Loader().p_ExtractAnimImage("s.vrx", "strip.png", kDefaultKey, 4, 2, 3, false); });
    EXPECT_EQ(plain->Frames(), 3);
    EXPECT_EQ(plain->HandleX(), 0.0f);
}

// --- Damaged and odd packs -------------------------------------------------

// Offsets in TextThenImage's file (96 bytes): entry 0 ("b.txt") at 8, entry 1
// ("p.png") at 44, each Width +0, Height +4, DataLength +8, StringLength +12;
// the data of b.txt at 80, of p.png at 88.
constexpr int32_t kFirstPixel = static_cast<int32_t>(0xFF112233u);

// Joins values with commas and no spaces; an empty range gives "", so empty data reads "data: ".
std::string Joined(const int* begin, const int* end) {
    std::string out;
    for (const int* p = begin; p != end; ++p) out += (p == begin ? "" : ",") + std::to_string(*p);
    return out;
}

std::string Describe(const ImagePtr& image) {
    const std::vector<uint32_t>& pixels = image->GetSurface()->pixels;
    const std::vector<int> values(pixels.begin(), pixels.end());
    return "image " + std::to_string(image->Width()) + "x" + std::to_string(image->Height()) + ": " +
           Joined(values.data(), values.data() + values.size());
}

std::string Describe(const Array<int>& data) { return "data: " + Joined(data.begin(), data.end()); }

// A not-found result reads "null", unlike an empty item. When a file has an Image, it is described
// in place of its Data.
std::string Describe(const std::shared_ptr<c_PackFileClass>& file) {
    if (!file) return "null";
    return file->Image ? Describe(file->Image) : Describe(file->Data);
}

// The integers a reader gets from `count` integers at byte `at` of a pack.
std::vector<int> UnscrambledAt(const std::vector<uint8_t>& bytes, size_t at, int count) {
    const std::vector<int> g = Offsets(kDefaultKey, count);
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(WrapSub(packtest::GetInt(bytes, at + 4 * static_cast<size_t>(i)), g[static_cast<size_t>(i)]));
    return out;
}

// One value per loader method that Outcome can call.
enum class Call { File, Image, Strip, Data };

// An extraction of `item` from `pack` with fatal errors thrown: what it gave,
// or "fatal: " and the message.
std::string Outcome(Call call, const std::string& pack, const std::string& item) {
    c_PackerLoaderClass& loader = *bb_framework_Framework->PackSystem;
    const String p(pack), i(item);
    // FatalError is thrown only while a packtest::FatalThrows is alive; without one, a fatal error
    // ends the process.
    try {
        switch (call) {
            case Call::File: return Describe(loader.p_ExtractFile(p, i, kDefaultKey, false));
            case Call::Image: return Describe(loader.p_ExtractImage(p, i, kDefaultKey, false));
            // One frame the size of the fixture's 2 x 1 image.
            case Call::Strip: return Describe(loader.p_ExtractAnimImage(p, i, kDefaultKey, 2, 1, 1, false));
            case Call::Data: return Describe(loader.p_ExtractData(p, i, kDefaultKey));
        }
    } catch (const packtest::FatalError& e) {
        return std::string("fatal: ") + e.what();
    }
    return "?";
}

// Integers go in unscrambled. Header and entry fields are stored plain, as a patched count prints
// as written, while only names and data are offset.
std::vector<uint8_t> Patched(std::vector<uint8_t> bytes, std::initializer_list<std::pair<size_t, int32_t>> ints) {
    for (const auto& [at, value] : ints) packtest::PutInt(bytes, at, value);
    return bytes;
}

// Keeps only the first `size` bytes, ending a pack early.
std::vector<uint8_t> Cut(const std::vector<uint8_t>& bytes, size_t size) {
    return std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(size));
}

TEST_F(PackReader, DamagedAndOddPacksEndAsTheReadingDoes) {
    // Encoded in memory only; each case writes its own bytes as d.vrx.
    const std::vector<uint8_t> base = packwriter::EncodePack(TextThenImage(), kDefaultKey);
    const std::string cantRead = "fatal: Error:cant read beyond end of file";

    // An entry with an empty name stands for one whose StringLength is -1:
    // both have no name integers.
    packwriter::Pack unnamed;
    unnamed.items = {Data("", {7}), Data("c.txt", {8})};
    const std::vector<uint8_t> noName = Patched(packwriter::EncodePack(unnamed, kDefaultKey), {{8 + 12, -1}});
    // neg.bin's entry at 8 (16 + 4 x 7 bytes), c.txt's at 52; data at 88.
    packwriter::Pack negative;
    negative.items = {Data("neg.bin", {}), Data("c.txt", {8, 9})};
    // A DataLength of -4 at byte 16 prints Size:-1 and gives no integers. Skipping it moves the
    // position back 4, so c.txt's block is read from byte 84.
    const std::vector<uint8_t> backFour = Patched(packwriter::EncodePack(negative, kDefaultKey), {{8 + 8, -4}});
    // Two lengths of 2^31-1 skip 2^32-2 bytes: 2 back from the data at 116.
    packwriter::Pack wrapping;
    wrapping.items = {Data("a.bin", {}), Data("b.bin", {}), Data("c.txt", {8, 9})};
    const std::vector<uint8_t> wrapped =
        Patched(packwriter::EncodePack(wrapping, kDefaultKey), {{8 + 8, 0x7FFFFFFF}, {44 + 8, 0x7FFFFFFF}});
    // One length of 2^31-1 after the directory's end at 80 wraps the seek to
    // a negative position, which the stream refuses: it stays at 80.
    packwriter::Pack farSkip;
    farSkip.items = {Data("a.bin", {}), Data("c.txt", {8, 9})};
    const std::vector<uint8_t> refused = Patched(packwriter::EncodePack(farSkip, kDefaultKey), {{8 + 8, 0x7FFFFFFF}});
    packwriter::Pack odd;
    odd.items = {Data("odd.bin", {11, 22}, 2), Data("c.txt", {8})};
    // odd.bin is 10 bytes long: two integers plus two bytes that are skipped.
    const std::vector<uint8_t> tenBytes = packwriter::EncodePack(odd, kDefaultKey);
    std::vector<uint8_t> trailing = base;
    trailing.insert(trailing.end(), {1, 2, 3, 4, 5});
    // a.txt's entry at 8, b.txt's at 44: cut where the third of five would start.
    packwriter::Pack texts;
    texts.items = {Data("a.txt", {1}), Data("b.txt", {2, 3})};
    // The count is patched to 5 and the file cut at 80, the end of the two real entries, so
    // reading a third entry hits the end.
    const std::vector<uint8_t> cutDirectory = Cut(Patched(packwriter::EncodePack(texts, kDefaultKey), {{4, 5}}), 80);
    // 20 bytes: version 1, a count of 2^31-1, then 12 zero bytes, too few for one 16-byte entry.
    std::vector<uint8_t> hugeCount(20, 0);
    packtest::PutInt(hugeCount, 0, 1);
    packtest::PutInt(hugeCount, 4, 0x7FFFFFFF);

    const auto joined = [](const std::vector<int>& v) { return Joined(v.data(), v.data() + v.size()); };
    // `line`: for a fatal outcome the lines printed just before the one naming
    // the pack and item; otherwise a line the reading printed.
    struct Case {
        // A wanted data length of 2^31-1 prints Size:536870911, the length divided by 4 with the
        // remainder dropped, and reading that many integers runs off the file. A count of 0 or -1
        // reads no entries, so a file call gives null while an image call is fatal.
        const char* what;
        std::vector<uint8_t> bytes;  // none: no pack at all
        Call call;
        std::string item;
        // Describe's text, or "fatal: " followed by the message.
        std::string outcome;
        std::string line;
    } cases[] = {
        {"cut inside the header", Cut(base, 6), Call::File, "b.txt", cantRead, "Pack Version:1"},
        {"cut inside an entry", Cut(base, 50), Call::File, "b.txt", cantRead, "Item:b.txt / 0 x 0  size:8"},
        {"directory cut after two entries of five", cutDirectory, Call::File, "c.txt", cantRead,
         "Item:a.txt / 0 x 0  size:4\nItem:b.txt / 0 x 0  size:8"},
        {"cut inside the wanted block", Cut(base, 92), Call::File, "p.png", cantRead, "Size:2"},
        {"cut inside a later block", Cut(base, 90), Call::File, "b.txt", "data: 72,105", "New Pos:80"},
        {"item count -1", Patched(base, {{4, -1}}), Call::File, "b.txt", "null", "Pack Item Count:-1"},
        {"item count 0", Patched(base, {{4, 0}}), Call::File, "b.txt", "null", "Pack Item Count:0"},
        {"item count 0, as an image", Patched(base, {{4, 0}}), Call::Image, "p.png", "fatal: No image extracted",
         "Pack Item Count:0"},
        {"name length -1 is an empty name", noName, Call::File, "", "data: 7", "Bytes to miss:0"},
        {"an entry after it", noName, Call::File, "c.txt", "data: 8", "Bytes to miss:4"},
        {"data length -4 is no data", backFour, Call::File, "neg.bin", "data: ", "Size:-1"},
        {"and skips 4 bytes back", backFour, Call::File, "c.txt", "data: " + joined(UnscrambledAt(backFour, 84, 2)),
         "New Pos:84"},
        {"skipped lengths wrap", wrapped, Call::File, "c.txt", "data: " + joined(UnscrambledAt(wrapped, 114, 2)),
         "Bytes to miss:-2"},
        {"a skip that wraps the position", refused, Call::File, "c.txt", "data: 8,9", "New Pos:80"},
        {"data length 10 holds 2 integers", tenBytes, Call::File, "odd.bin", "data: 11,22", "Size:2"},
        {"and 2 bytes are skipped", tenBytes, Call::File, "c.txt", "data: 8", "Bytes to miss:10"},
        {"trailing bytes", trailing, Call::File, "p.png", "image 2x1: " + std::to_string(kFirstPixel) + ",1078220134",
         "Size:2"},
        {"item count 2^31-1 in 20 bytes", hugeCount, Call::File, "b.txt", cantRead, "Pack Item Count:2147483647"},
        {"name length 2^31-1", Patched(base, {{8 + 12, 0x7FFFFFFF}}), Call::File, "b.txt", cantRead,
         "Pack Item Count:2"},
        {"wanted data length 2^31-1", Patched(base, {{44 + 8, 0x7FFFFFFF}}), Call::File, "p.png", cantRead,
         "Size:536870911"},
        {"image larger than its pixels", Patched(base, {{44, 0x4000}, {48, 0x4000}}), Call::File, "p.png",
         "fatal: Invalid array rectangle", "DataB:" + std::to_string(kFirstPixel)},
        {"image smaller than its pixels", Patched(base, {{44, 1}}), Call::File, "p.png",
         "image 1x1: " + std::to_string(kFirstPixel), "Size:2"},
        {"image width 0", Patched(base, {{44, 0}}), Call::File, "p.png", "fatal: Invalid image size",
         "DataB:" + std::to_string(kFirstPixel)},
        {"image width -5", Patched(base, {{44, -5}}), Call::File, "p.png", "fatal: Invalid image size",
         "DataB:" + std::to_string(kFirstPixel)},
        {"image height 0", Patched(base, {{48, 0}}), Call::File, "p.png", "fatal: Invalid image size",
         "DataB:" + std::to_string(kFirstPixel)},
        {"image smaller than its strip", Patched(base, {{44, 1}}), Call::Strip, "p.png",
         "fatal: Image frame outside surface", "DataB:" + std::to_string(kFirstPixel)},
        {"no pack", {}, Call::File, "b.txt", "fatal: No file to load", "I dunno"},
        {"missing item, as an image", base, Call::Image, "q.png", "fatal: No image extracted",
         "Item:b.txt / 0 x 0  size:8"},
        {"text item, as a strip", base, Call::Strip, "b.txt", "fatal: No image extracted", "DataB:72"},
        {"missing item, as data", base, Call::Data, "c.txt", "fatal: No data extracted",
         "Item:b.txt / 0 x 0  size:8"},
    };

    // While `throws` lives, each fatal error is thrown and caught in Outcome, so a single process
    // runs every case.
    packtest::FatalThrows throws;
    for (const Case& c : cases) {
        // Removed first, so the no-pack case finds nothing and no case reads an earlier case's
        // file.
        std::filesystem::remove(dir_.Path() / "d.vrx");
        if (!c.bytes.empty()) dir_.WriteBytes("d.vrx", c.bytes);
        testing::internal::CaptureStdout();
        const std::string outcome = Outcome(c.call, "d.vrx", c.item);
        const std::vector<std::string> lines = support::SplitLines(testing::internal::GetCapturedStdout());
        EXPECT_EQ(outcome, c.outcome) << c.what;
        // For a fatal outcome the last printed line names the pack and item, and the lines of
        // c.line come just before it.
        if (outcome.starts_with("fatal")) {
            const std::vector<std::string> before = support::SplitLines(c.line);
            ASSERT_GT(lines.size(), before.size()) << c.what;
            EXPECT_EQ(lines.back(), "Pack:d.vrx  Item:" + c.item) << c.what;
            EXPECT_EQ(std::vector<std::string>(lines.end() - 1 - static_cast<long>(before.size()), lines.end() - 1),
                      before)
                << c.what;
        } else {
            // Otherwise c.line only has to appear somewhere in the output.
            EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << c.what << ": " << c.line;
        }
    }
}

// A pack cut anywhere serves exactly the items whose entries and integers it
// still holds whole; everything else ends at the end of the file.
TEST_F(PackReader, APackCutAnywhereServesTheItemsItStillHolds) {
    packwriter::Pack pack = TextThenImage();
    // Three padding bytes make the pack end in bytes that belong to no integer.
    pack.items.push_back(Data("pad.bin", {5}, 3));
    const std::vector<uint8_t> whole = dir_.WritePack("c.vrx", pack);

    // Bytes each extraction needs: the directory, then the item's integers.
    size_t directory = 8;
    // Each entry takes 16 bytes plus 4 per name character. Here that is 8 + 36 + 36 + 44 = 124
    // bytes.
    for (const packwriter::Item& item : pack.items) directory += 16 + 4 * item.name.size();
    // A name not in the pack needs the whole directory before the search can end in null.
    std::vector<std::pair<std::string, size_t>> needs = {{"absent", directory}};
    size_t block = directory;
    for (const packwriter::Item& item : pack.items) {
        // An item needs its block's integers but not the padding after them; for example, b.txt
        // needs 124 + 8 = 132 bytes.
        needs.emplace_back(packwriter::NameText(item), block + 4 * item.data.size());
        block += 4 * item.data.size() + static_cast<size_t>(item.padding);
    }
    // The computed layout must add up to the written file's size, or the needs above would be
    // wrong.
    ASSERT_EQ(block, whole.size());

    std::vector<std::string> served;
    {
        packtest::FatalThrows throws;
        // Captured across the whole loop and then discarded, since only the outcomes matter here.
        testing::internal::CaptureStdout();
        // The whole pack's outcomes, recorded before any cut, are what a cut pack must still give.
        for (const auto& need : needs) served.push_back(Outcome(Call::File, "c.vrx", need.first));
        std::vector<std::string> failures;
        // Tries every length from 0 to one byte short of the whole file. An item is served when
        // the cut keeps every byte it needs; otherwise it must end in the end-of-file error.
        for (size_t cut = 0; cut < whole.size(); ++cut) {
            dir_.WriteBytes("c.vrx", Cut(whole, cut));
            for (size_t n = 0; n < needs.size(); ++n) {
                const std::string want = cut >= needs[n].second ? served[n] : "fatal: Error:cant read beyond end of file";
                const std::string got = Outcome(Call::File, "c.vrx", needs[n].first);
                // Collected rather than asserted at once, so one comparison lists every cut that
                // went wrong.
                if (got != want) failures.push_back("cut at " + std::to_string(cut) + ", " + needs[n].first + ": " + got);
            }
        }
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(failures, std::vector<std::string>{});
    }
    EXPECT_EQ(served[0], "null");
    // b.txt comes back as the character codes of its two letters.
    EXPECT_EQ(served[1], "data: 72,105");
}

// --- Fatal errors -----------------------------------------------------------

class PackReaderDeath : public PackReader {};

// The message is a whole line of the console, after the lines printed before it.
TEST_F(PackReaderDeath, EveryFatalErrorEndsWithStatusMinusOneAndItsMessage) {
    // No FatalThrows here, so each fatal error ends the process that EXPECT_EXIT runs the call in.
    const std::vector<uint8_t> bytes = dir_.WritePack("t.vrx", TextThenImage());
    // Cut at 92, inside p.png's block from 88 to 96, so the image read runs past the end.
    dir_.WriteBytes("cut.vrx", Cut(bytes, 92));
    auto& loader = Loader();
    // Exit code 255 is the status -1 seen through the 8 bits a process exit keeps. The pattern
    // requires the message to start a line.
    EXPECT_EXIT(loader.p_ExtractImage("none.vrx", "p.png", kDefaultKey, false), testing::ExitedWithCode(255),
                "(^|\n)Brasco Runtime Error : No file to load\n");
    EXPECT_EXIT(loader.p_ExtractImage("cut.vrx", "p.png", kDefaultKey, false), testing::ExitedWithCode(255),
                "(^|\n)Brasco Runtime Error : Error:cant read beyond end of file\n");
    EXPECT_EXIT(loader.p_ExtractImage("t.vrx", "q.png", kDefaultKey, false), testing::ExitedWithCode(255),
                "(^|\n)Brasco Runtime Error : No image extracted\n");
    EXPECT_EXIT(loader.p_ExtractAnimImage("t.vrx", "q.png", kDefaultKey, 1, 1, 1, false),
                testing::ExitedWithCode(255), "(^|\n)Brasco Runtime Error : No image extracted\n");
    EXPECT_EXIT(loader.p_ExtractData("t.vrx", "c.txt", kDefaultKey), testing::ExitedWithCode(255),
                "(^|\n)Brasco Runtime Error : No data extracted\n");
}

}  // namespace
