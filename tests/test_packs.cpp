// The pack reader against packs written by the pack writer: round trips,
// the format's corners, console lines and the shared generator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Zenthar.h"
#include "framework/PackLoader.h"
#include "framework/framework.h"
#include "framework/random.h"
#include "host/Runtime.h"
#include "pack_fixtures.h"

namespace {

using packtest::Data;
using packtest::Pixels;
using packwriter::kDefaultKey;

// G(0), G(1), ...: the draws of a generator freshly seeded with the key.
std::vector<int> Offsets(int key, int count) {
    c_RNDGenerator generator;
    generator.p_Seed(key, 1);
    std::vector<int> g;
    for (int i = 0; i < count; ++i) g.push_back(generator.p_Generate(255));
    return g;
}

std::vector<int> Values(const Array<int>& array) { return std::vector<int>(array.begin(), array.end()); }

std::vector<int> PixelsOf(const ImagePtr& image) {
    std::vector<int> out;
    for (uint32_t p : image->GetSurface()->pixels) out.push_back(static_cast<int>(p));
    return out;
}

class PackReader : public testing::Test {
protected:
    void SetUp() override { bbInit(); }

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
    packwriter::Pack pack;
    pack.items.push_back(Data("b.txt", {'H', 'i'}));
    pack.items.push_back(Pixels("p.png", 2, 1, {static_cast<int32_t>(0xFF112233u), 0x40445566}));
    return pack;
}

TEST_F(PackReader, ImageAfterATextItemSkipsItsBytesAndPrintsEveryLineInOrder) {
    dir_.WritePack("t.vrx", TextThenImage());
    const int g0 = Offsets(kDefaultKey, 1)[0];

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
    EXPECT_EQ(packtest::Lines(console_), want);
    EXPECT_EQ(Loader().Version, 1);
    EXPECT_EQ(Loader().ItemCount, 2);
    EXPECT_EQ(Loader().DataWidth, 2);
    EXPECT_EQ(Loader().DataHeight, 1);
}

TEST_F(PackReader, TextItemSkipsNothingAndComesBackAsCodes) {
    dir_.WritePack("t.vrx", TextThenImage());
    Array<int> data = Quietly([&] { return Loader().p_ExtractData("t.vrx", "b.txt", kDefaultKey); });
    EXPECT_EQ(Values(data), (std::vector<int>{'H', 'i'}));
    EXPECT_NE(console_.find("Bytes to miss:0\n"), std::string::npos);
}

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
        auto file = Quietly([&] { return Loader().p_ExtractFile("r.vrx", name, kDefaultKey, true); });
        ASSERT_TRUE(file) << name.ToUtf8();
        EXPECT_FALSE(file->Image);
        EXPECT_EQ(Values(file->Data), item.data) << name.ToUtf8();
        EXPECT_EQ(Loader().DataWidth, item.width);
        EXPECT_EQ(Loader().Version, 7);
    }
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

    Array<int> dup = Quietly([&] { return Loader().p_ExtractData("n.vrx", "dup.txt", kDefaultKey); });
    EXPECT_EQ(Values(dup), (std::vector<int>{1, 2}));
    auto upper = Quietly([&] { return Loader().p_ExtractFile("n.vrx", "SHIP.PNG", kDefaultKey, false); });
    EXPECT_EQ(upper, nullptr);
    auto photo = Quietly([&] { return Loader().p_ExtractFile("n.vrx", "photo.JpEg", kDefaultKey, false); });
    ASSERT_TRUE(photo);
    ASSERT_TRUE(photo->Image);
    EXPECT_EQ(photo->Data.Length(), 0);
    EXPECT_EQ(PixelsOf(photo->Image), (std::vector<int>{7, 8}));
}

TEST_F(PackReader, PixelDataGivesRawPixelsAndExtractDataOfAnImageIsEmpty) {
    dir_.WritePack("t.vrx", TextThenImage());
    auto raw = Quietly([&] { return Loader().p_ExtractFile("t.vrx", "p.png", kDefaultKey, true); });
    ASSERT_TRUE(raw);
    EXPECT_FALSE(raw->Image);
    EXPECT_EQ(Values(raw->Data), (std::vector<int>{static_cast<int>(0xFF112233u), 0x40445566}));
    Array<int> data = Quietly([&] { return Loader().p_ExtractData("t.vrx", "p.png", kDefaultKey); });
    EXPECT_EQ(data.Length(), 0);
}

TEST_F(PackReader, LeftoverBytesAreSkippedAndTheNextBlockStartsAfterThem) {
    packwriter::Pack pack;
    pack.items.push_back(Data("odd.bin", {11, 22}, 2));  // DataLength 10
    pack.items.push_back(Data("next.bin", {33, 44}));
    dir_.WritePack("o.vrx", pack);

    Array<int> odd = Quietly([&] { return Loader().p_ExtractData("o.vrx", "odd.bin", kDefaultKey); });
    EXPECT_EQ(Values(odd), (std::vector<int>{11, 22}));
    Array<int> next = Quietly([&] { return Loader().p_ExtractData("o.vrx", "next.bin", kDefaultKey); });
    EXPECT_EQ(Values(next), (std::vector<int>{33, 44}));
    EXPECT_NE(console_.find("Bytes to miss:10\n"), std::string::npos);
}

TEST_F(PackReader, ScramblingWrapsAndNameCodesKeepTheirLow16Bits) {
    packwriter::Pack pack;
    packwriter::Item wide = Data("", {-1});
    wide.name = {65601, '.', 'b', 'i', 'n'};  // 65601 = 65536 + 'A'
    pack.items.push_back(wide);
    const std::vector<uint8_t> bytes = dir_.WritePack("w.vrx", pack);
    const std::vector<int> g = Offsets(kDefaultKey, 5);

    // Directory: header 8 + entry 16 + 5 name integers; the data follows.
    EXPECT_EQ(packtest::GetInt(bytes, 24), 65601 + g[0]);
    EXPECT_EQ(packtest::GetInt(bytes, 44), g[0] - 1);
    Array<int> data = Quietly([&] { return Loader().p_ExtractData("w.vrx", "A.bin", kDefaultKey); });
    EXPECT_EQ(Values(data), std::vector<int>{-1});
}

TEST_F(PackReader, TheSharedGeneratorIsLeftWhereTheExtractionStopped) {
    packwriter::Pack pack;
    std::vector<int32_t> hundred(100);
    for (int i = 0; i < 100; ++i) hundred[static_cast<size_t>(i)] = i * 7;
    pack.items.push_back(Data("hundred.bin", hundred));
    pack.items.push_back(Data("last.txt", {1}));
    dir_.WritePack("g.vrx", pack);
    c_RNDGenerator& shared = *bb_framework_Framework->Random;
    auto expectAt = [&](int draws) {
        c_RNDGenerator want;
        want.p_Seed(kDefaultKey, 1);
        for (int i = 0; i < draws; ++i) want.p_Generate(255);
        EXPECT_EQ(shared.iScanUp, want.iScanUp) << draws;
        EXPECT_EQ(shared.iSeed, want.iSeed) << draws;
        EXPECT_EQ(shared.iValue, want.iValue) << draws;
    };

    shared.p_Seed(99, 1);
    Quietly([&] { return Loader().p_ExtractData("g.vrx", "hundred.bin", kDefaultKey); });
    expectAt(100);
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
    EXPECT_EQ(shared.iScanUp, before.iScanUp);
    EXPECT_EQ(shared.iSeed, before.iSeed);
    EXPECT_EQ(Loader().ItemCount, 0);
    // The pack was closed: the handle's stream is at rest and a new open works.
    auto again = Quietly([&] { return Loader().p_ExtractFile("e.vrx", "a.png", kDefaultKey, false); });
    EXPECT_EQ(again, nullptr);
}

TEST_F(PackReader, AnimationStripIsCutIntoFramesWithItsHandle) {
    std::vector<int32_t> pixels(8 * 4);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<int32_t>(i);
    packwriter::Pack pack;
    pack.items.push_back(Pixels("strip.png", 8, 4, pixels));
    dir_.WritePack("s.vrx", pack);

    ImagePtr centred =
        Quietly([&] { return Loader().p_ExtractAnimImage("s.vrx", "strip.png", kDefaultKey, 4, 2, 4, true); });
    EXPECT_EQ(centred->Frames(), 4);
    EXPECT_EQ(centred->Width(), 4);
    EXPECT_EQ(centred->Height(), 2);
    EXPECT_EQ(centred->HandleX(), 2.0f);
    EXPECT_EQ(centred->HandleY(), 1.0f);
    EXPECT_EQ(centred->FrameAt(2).x, 0);
    EXPECT_EQ(centred->FrameAt(2).y, 2);
    EXPECT_EQ(console_.find("Width:"), std::string::npos);
    ImagePtr plain =
        Quietly([&] { return Loader().p_ExtractAnimImage("s.vrx", "strip.png", kDefaultKey, 4, 2, 3, false); });
    EXPECT_EQ(plain->Frames(), 3);
    EXPECT_EQ(plain->HandleX(), 0.0f);
}

// --- Fatal errors -----------------------------------------------------------

class PackReaderDeath : public PackReader {};

TEST_F(PackReaderDeath, MissingPackOrItemEndsTheProgramNamingIt) {
    dir_.WritePack("t.vrx", TextThenImage());
    auto& loader = Loader();
    EXPECT_EXIT(loader.p_ExtractImage("none.vrx", "p.png", kDefaultKey, false), testing::ExitedWithCode(255),
                "Brasco Runtime Error : No file to load");
    EXPECT_EXIT(loader.p_ExtractImage("t.vrx", "q.png", kDefaultKey, false), testing::ExitedWithCode(255),
                "Brasco Runtime Error : No image extracted: q\\.png in t\\.vrx");
    EXPECT_EXIT(loader.p_ExtractAnimImage("t.vrx", "b.txt", kDefaultKey, 1, 1, 1, false),
                testing::ExitedWithCode(255), "Brasco Runtime Error : No image extracted: b\\.txt in t\\.vrx");
    EXPECT_EXIT(loader.p_ExtractData("t.vrx", "c.txt", kDefaultKey), testing::ExitedWithCode(255),
                "Brasco Runtime Error : No data extracted: c\\.txt in t\\.vrx");
}

TEST_F(PackReaderDeath, DamagedPackEndsTheProgramNamingThePack) {
    const std::vector<uint8_t> good = packwriter::EncodePack(TextThenImage(), kDefaultKey);
    std::vector<uint8_t> bytes = good;
    packtest::PutInt(bytes, 4, 0x7FFFFFFF);  // item count
    dir_.WriteBytes("d.vrx", bytes);
    auto& loader = Loader();
    EXPECT_EXIT(loader.p_ExtractImage("d.vrx", "p.png", kDefaultKey, false), testing::ExitedWithCode(255),
                "Brasco Runtime Error : Pack file damaged: d\\.vrx");
    dir_.WriteBytes("cut.vrx", std::vector<uint8_t>(good.begin(), good.begin() + 90));
    EXPECT_EXIT(loader.p_ExtractData("cut.vrx", "b.txt", kDefaultKey), testing::ExitedWithCode(255),
                "Brasco Runtime Error : Pack file damaged: cut\\.vrx");
}

// The fatal message of a call made while fatal errors throw.
template <typename F>
std::string OutcomeOf(F&& call) {
    try {
        call();
    } catch (const packtest::FatalError& e) {
        return e.what();
    }
    return "no fatal error";
}

// Offsets in TextThenImage's file: entry 0 at 8, entry 1 at 44; in each
// entry Width +0, Height +4, DataLength +8, StringLength +12.
TEST_F(PackReader, BadCountsAndLengthsAreCaughtBeforeAnythingIsAllocated) {
    struct Case {
        const char* what;
        size_t at;
        int32_t value;
    } cases[] = {
        {"negative item count", 4, -1},
        {"item count past the end", 4, 6},
        {"huge item count", 4, 0x7FFFFFFF},
        {"negative data length", 8 + 8, -8},
        {"data length past the end", 8 + 8, 24},
        {"huge data length", 44 + 8, 0x7FFFFFFF},
        {"data lengths summing past the end", 44 + 8, 12},
        {"negative name length", 8 + 12, -1},
        {"name length past the end", 44 + 12, 100},
        {"huge name length", 8 + 12, 0x7FFFFFFF},
        {"image wider than its data", 44 + 0, 3},
        {"image taller than its data", 44 + 4, 0x40000000},
        {"image of zero width", 44 + 0, 0},
        {"image of negative height", 44 + 4, -1},
    };
    const std::vector<uint8_t> good = packwriter::EncodePack(TextThenImage(), kDefaultKey);
    std::vector<std::string> outcomes;
    {
        packtest::FatalThrows throws;
        testing::internal::CaptureStdout();
        for (const Case& c : cases) {
            std::vector<uint8_t> bytes = good;
            packtest::PutInt(bytes, c.at, c.value);
            dir_.WriteBytes("d.vrx", bytes);
            outcomes.push_back(OutcomeOf([&] { Loader().p_ExtractImage("d.vrx", "p.png", kDefaultKey, false); }));
        }
        testing::internal::GetCapturedStdout();
    }
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(outcomes[i], "Pack file damaged: d.vrx") << cases[i].what;
}

TEST_F(PackReader, APackCutAtAnyOffsetFailsCleanly) {
    packwriter::Pack pack = TextThenImage();
    pack.items.push_back(Data("pad.bin", {5}, 3));
    const std::vector<uint8_t> good = packwriter::EncodePack(pack, kDefaultKey);
    std::vector<std::string> failures;
    {
        packtest::FatalThrows throws;
        testing::internal::CaptureStdout();
        for (size_t cut = 0; cut < good.size(); ++cut) {
            dir_.WriteBytes("c.vrx", std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(cut)));
            for (const char* item : {"b.txt", "p.png", "pad.bin", "absent"}) {
                const std::string outcome =
                    OutcomeOf([&] { Loader().p_ExtractFile("c.vrx", item, kDefaultKey, false); });
                if (outcome != "Pack file damaged: c.vrx")
                    failures.push_back("cut at " + std::to_string(cut) + ", " + item + ": " + outcome);
            }
        }
        testing::internal::GetCapturedStdout();
    }
    EXPECT_EQ(failures, std::vector<std::string>{});
}

}  // namespace
