// Image loading: which item lands in which global, in which order, with
// which handle; first against packs written here, then against the game's
// own packs when the build has them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Zenthar.h"
#include "Zenthar_GUI.h"
#include "Zenthar_Graphics.h"
#include "framework/PackLoader.h"
#include "framework/framework.h"
#include "framework/random.h"
#include "pack_fixtures.h"
#include "support.h"

namespace {

// One extraction: the pack file and the name of the item read from it.
struct Load {
    const char* pack;
    const char* item;
};

// Every extraction of m_LoadGraphics, in order, ending with the font atlas.
const std::vector<Load> kLoadOrder = {
    {"GameData.vrx", "tabletJoystick.png"}, {"GameData.vrx", "speedup.png"},
    {"GameData.vrx", "slowdown.png"},       {"GameData.vrx", "jumpdrive.png"},
    {"GameData.vrx", "hyperspace.png"},     {"GameData.vrx", "backbutton.png"},
    {"GameData.vrx", "ButtonBlank.png"},    {"GameData.vrx", "FunctionHolder.png"},
    {"GameData.vrx", "FunctionOverlay.png"}, {"GameData.vrx", "Pointer.png"},
    {"GameData.vrx", "WeaponLocator.png"},  {"GameData.vrx", "LocatorArrow.png"},
    {"GameData.vrx", "StatsWindow.png"},    {"GameData.vrx", "sunlocator.png"},
    {"GameData.vrx", "stationlocator.png"}, {"GameData.vrx", "gatelocator.png"},
    {"GameData.vrx", "planetlocator.png"},  {"GameData.vrx", "unknownlocator.png"},
    {"GameData.vrx", "backing.png"},        {"GameData.vrx", "ButtonBlank.png"},
    {"GameData.vrx", "speedblock.png"},     {"Stellar.vrx", "nebulae.png"},
    {"Stellar.vrx", "dust1.png"},           {"Stellar.vrx", "dust2.png"},
    {"Stellar.vrx", "dust3.png"},           {"Stellar.vrx", "nebulae.png"},
    {"Stellar.vrx", "lightning.png"},       {"Stellar.vrx", "wormhole.png"},
    {"Stellar.vrx", "planet.png"},          {"Stellar.vrx", "galaxy.png"},
    {"Stellar.vrx", "asteroid1.png"},       {"Stellar.vrx", "asteroid2.png"},
    {"Stellar.vrx", "asteroid3.png"},       {"Stellar.vrx", "asteroid4.png"},
    {"Terran.vrx", "ship1.png"},            {"Terran.vrx", "jumpgate.png"},
    {"Stellar.vrx", "sun1.png"},            {"Stellar.vrx", "sun2.png"},
    {"Stellar.vrx", "sun3.png"},            {"Stellar.vrx", "sun4.png"},
    {"Stellar.vrx", "sun5.png"},            {"Stellar.vrx", "sun6.png"},
    {"Stellar.vrx", "sun7.png"},            {"Stellar.vrx", "blackhole.png"},
    {"Terran.vrx", "explosion.png"},        {"GameData.vrx", "Weapons.png"},
    {"Terran.vrx", "spacemisc.png"},        {"Terran.vrx", "station.png"},
    {"GameData.vrx", "KorvelFont.png"},
};

// Read only by ChangeMode(0), not by m_LoadGraphics.
const std::vector<Load> kLogos = {
    {"GameData.vrx", "logo.png"}, {"GameData.vrx", "KorvelLogo.png"}, {"GameData.vrx", "brasco.png"}};

// Strip sources sized to hold their frames, each with a pixel count of its own.
const std::map<std::string, std::pair<int, int>> kStripSources = {
    {"speedblock.png", {8, 32}},     {"explosion.png", {320, 320}},  {"Weapons.png", {256, 256}},
    {"spacemisc.png", {256, 320}},   {"station.png", {1024, 1024}},  {"KorvelFont.png", {14 * 92, 15}},
};

// rfind from position 0 only matches at the start, so this keeps the lines that begin with the
// prefix.
std::vector<std::string> LinesStartingWith(const std::string& console, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& line : support::SplitLines(console))
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}

// Reads the first pixel, which holds the marker the item was filled with.
int MarkerOf(const ImagePtr& image) { return static_cast<int>(image->GetSurface()->pixels.at(0)); }

// Packs holding every item, each single image k of width k + 2 and height 2
// filled with the marker 1000 + k, so both its size and its pixels tell
// which item it came from.
class LoadGraphics : public testing::Test {
protected:
    // Builds the packs once for the whole suite; every test reads the same files.
    static void SetUpTestSuite() {
        dir_ = std::make_unique<packtest::ScratchDataDir>();
        std::map<std::string, packwriter::Pack> packs;
        std::vector<Load> all = kLoadOrder;
        all.insert(all.end(), kLogos.begin(), kLogos.end());
        int k = 0;
        for (const Load& load : all) {
            // An item listed twice is written once, so it keeps its first marker and k only counts
            // new items.
            if (sizes_.count(load.item)) continue;
            auto strip = kStripSources.find(load.item);
            // Strips take their listed size; other items are k + 2 by 2, so tabletJoystick.png is
            // 2 by 2 with marker 1000 and speedup.png is 3 by 2 with marker 1001.
            const int w = strip != kStripSources.end() ? strip->second.first : k + 2;
            const int h = strip != kStripSources.end() ? strip->second.second : 2;
            markers_[load.item] = 1000 + k;
            // The pixel count is what the loader prints as its Size line.
            sizes_[load.item] = w * h;
            packs[load.pack].items.push_back(packtest::Solid(load.item, w, h, 1000 + k));
            ++k;
        }
        // Each pack is written once, with all its items in order.
        for (const auto& [name, pack] : packs) dir_->WritePack(name, pack);
    }
    static void TearDownTestSuite() { dir_.reset(); }

    // Each test starts from reset globals, so images from a previous test do not remain.
    void SetUp() override { bbInit(); }

    // The loader prints to the console; the capture is returned for tests that check the printed
    // lines.
    static std::string LoadAll() {
        testing::internal::CaptureStdout();
        c_Graphics::m_LoadGraphics();
        return testing::internal::GetCapturedStdout();
    }

    static std::unique_ptr<packtest::ScratchDataDir> dir_;
    static std::map<std::string, int> markers_;
    static std::map<std::string, int> sizes_;
};

std::unique_ptr<packtest::ScratchDataDir> LoadGraphics::dir_;
std::map<std::string, int> LoadGraphics::markers_;
std::map<std::string, int> LoadGraphics::sizes_;

TEST_F(LoadGraphics, ExtractsEveryItemOnceInTableOrder) {
    const std::string console = LoadAll();
    std::vector<std::string> want;
    // One Size line per extraction, in table order, with the twice-read items printed twice.
    for (const Load& load : kLoadOrder) want.push_back("Size:" + std::to_string(sizes_[load.item]));
    EXPECT_EQ(LinesStartingWith(console, "Size:"), want);
    // The six strips are the only items without a Width line.
    EXPECT_EQ(LinesStartingWith(console, "Width:").size(), kLoadOrder.size() - 6);  // strips print no size line
    // The font atlas came last: the generator stands after its data.
    c_RNDGenerator after;
    // Seeding as the loader does and drawing one value per pixel of the font item rebuilds the
    // generator's state; it only matches if the font was the last item read.
    after.p_Seed(kPackKey, 1);
    for (int i = 0; i < sizes_["KorvelFont.png"]; ++i) after.p_Generate(255);
    EXPECT_EQ(bb_framework_Framework->Random->iSeed, after.iSeed);
    EXPECT_EQ(bb_framework_Framework->Random->iScanUp, after.iScanUp);
}

TEST_F(LoadGraphics, EachGlobalHoldsItsItemWithItsHandle) {
    LoadAll();
    struct Slot {
        const char* what;
        ImagePtr image;
        const char* item;
        bool centred;
    };
    // Each global, its item and whether its handle is at the image's centre or at its top-left
    // corner.
    const std::vector<Slot> slots = {
        {"Joyback", bb_Zenthar_Graphics_Joyback, "tabletJoystick.png", false},
        {"SpeedUp", bb_Zenthar_Graphics_SpeedUp, "speedup.png", false},
        {"SlowDown", bb_Zenthar_Graphics_SlowDown, "slowdown.png", false},
        {"JumpIcon", bb_Zenthar_Graphics_JumpIcon, "jumpdrive.png", false},
        {"HyperspaceIcon", bb_Zenthar_Graphics_HyperspaceIcon, "hyperspace.png", false},
        {"BackButton", bb_Zenthar_Graphics_BackButton, "backbutton.png", false},
        {"MenuButtons", bb_Zenthar_Graphics_MenuButtons, "ButtonBlank.png", false},
        {"FKeyHolder", bb_Zenthar_Graphics_FKeyHolder, "FunctionHolder.png", true},
        {"FKeyHolderKeys", bb_Zenthar_Graphics_FKeyHolderKeys, "FunctionOverlay.png", true},
        {"Pointer", bb_Zenthar_Graphics_Pointer, "Pointer.png", false},
        {"WeaponCursor", bb_Zenthar_Graphics_WeaponCursor, "WeaponLocator.png", true},
        {"TurnPointer", bb_Zenthar_Graphics_TurnPointer, "LocatorArrow.png", true},
        {"PlayerStats", bb_Zenthar_Graphics_PlayerStats, "StatsWindow.png", false},
        {"SunLocator", bb_Zenthar_GUI_SunLocator, "sunlocator.png", true},
        {"StationLocator", bb_Zenthar_GUI_StationLocator, "stationlocator.png", true},
        {"GateLocator", bb_Zenthar_GUI_GateLocator, "gatelocator.png", true},
        {"PlanetLocator", bb_Zenthar_GUI_PlanetLocator, "planetlocator.png", true},
        {"UnknownLocator", bb_Zenthar_GUI_UnknownLocator, "unknownlocator.png", true},
        {"Backing", bb_Zenthar_Graphics_Backing, "backing.png", false},
        {"Button", bb_Zenthar_Graphics_Button, "ButtonBlank.png", false},
        {"Decals[0]", bb_Zenthar_Graphics_Decals[0], "nebulae.png", true},
        {"Dust[0]", bb_Zenthar_Graphics_Dust[0], "dust1.png", true},
        {"Dust[1]", bb_Zenthar_Graphics_Dust[1], "dust2.png", true},
        {"Dust[2]", bb_Zenthar_Graphics_Dust[2], "dust3.png", true},
        {"Nebulae", bb_Zenthar_Graphics_Nebulae, "nebulae.png", true},
        {"Wormhole", bb_Zenthar_Graphics_Wormhole, "wormhole.png", true},
        {"Planet", bb_Zenthar_Graphics_Planet, "planet.png", true},
        {"Background", bb_Zenthar_Graphics_Background, "galaxy.png", true},
        {"Asteroid[0]", bb_Zenthar_Graphics_Asteroid[0], "asteroid1.png", true},
        {"Asteroid[1]", bb_Zenthar_Graphics_Asteroid[1], "asteroid2.png", true},
        {"Asteroid[2]", bb_Zenthar_Graphics_Asteroid[2], "asteroid3.png", true},
        {"Asteroid[3]", bb_Zenthar_Graphics_Asteroid[3], "asteroid4.png", true},
        {"Ship", bb_Zenthar_Graphics_Ship, "ship1.png", true},
        {"Jumpgate", bb_Zenthar_Graphics_Jumpgate, "jumpgate.png", true},
        {"Sun[0]", bb_Zenthar_Graphics_Sun[0], "sun1.png", true},
        {"Sun[6]", bb_Zenthar_Graphics_Sun[6], "sun7.png", true},
        {"Sun[7]", bb_Zenthar_Graphics_Sun[7], "blackhole.png", true},
    };
    for (const Slot& slot : slots) {
        ASSERT_TRUE(slot.image) << slot.what;
        EXPECT_EQ(MarkerOf(slot.image), markers_[slot.item]) << slot.what;
        EXPECT_EQ(slot.image->Frames(), 1) << slot.what;
        // A centred image has its handle at half its width and height; otherwise the handle is at
        // 0, 0.
        const float half = slot.centred ? 0.5f : 0.0f;
        EXPECT_EQ(slot.image->HandleX(), static_cast<float>(slot.image->Width()) * half) << slot.what;
        EXPECT_EQ(slot.image->HandleY(), static_cast<float>(slot.image->Height()) * half) << slot.what;
    }
    // Sun slots 0 to 6 hold sun1.png to sun7.png, one apart from the file number.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(MarkerOf(bb_Zenthar_Graphics_Sun[i]), markers_["sun" + std::to_string(i + 1) + ".png"]) << i;
    // Items read twice become two images.
    EXPECT_NE(bb_Zenthar_Graphics_Nebulae, bb_Zenthar_Graphics_Decals[0]);
    EXPECT_NE(bb_Zenthar_Graphics_Button, bb_Zenthar_Graphics_MenuButtons);

    ASSERT_TRUE(bb_Zenthar_Graphics_Lightning);
    EXPECT_EQ(MarkerOf(bb_Zenthar_Graphics_Lightning), markers_["lightning.png"]);
    // Lightning is the one image handled at the middle of its top edge.
    EXPECT_EQ(bb_Zenthar_Graphics_Lightning->HandleX(), static_cast<float>(bb_Zenthar_Graphics_Lightning->Width()) / 2);
    EXPECT_EQ(bb_Zenthar_Graphics_Lightning->HandleY(), 0.0f);

    // Slots past the loaded ones stay empty, and m_LoadGraphics loads no logo.
    for (int i = 4; i < 10; ++i) EXPECT_FALSE(bb_Zenthar_Graphics_Asteroid[i]) << i;
    for (int i = 2; i < 10; ++i) EXPECT_FALSE(bb_Zenthar_Graphics_Decals[i]) << i;
    EXPECT_FALSE(bb_Zenthar_Graphics_LogoGraphic);
}

TEST_F(LoadGraphics, StripsAreCutIntoTheirFrames) {
    LoadAll();
    struct Strip {
        const char* what;
        ImagePtr image;
        const char* item;
        int width, height, frames;
        bool centred;
    };
    // Frame size, frame count and handle each strip must have after it is cut.
    const std::vector<Strip> strips = {
        {"Bars", bb_Zenthar_GUI_Bars, "speedblock.png", 1, 32, 8, false},
        {"Decals[1]", bb_Zenthar_Graphics_Decals[1], "explosion.png", 64, 64, 25, true},
        {"WeaponImage", bb_Zenthar_Graphics_WeaponImage, "Weapons.png", 32, 32, 64, true},
        {"Debris", bb_Zenthar_Graphics_Debris, "spacemisc.png", 64, 64, 16, true},
        {"SpaceStation", bb_Zenthar_Graphics_SpaceStation, "station.png", 256, 256, 16, true},
        {"font", bb_Zenthar_Graphics_GameFont->FontImage, "KorvelFont.png", 14, 15, 92, false},
    };
    for (const Strip& strip : strips) {
        ASSERT_TRUE(strip.image) << strip.what;
        EXPECT_EQ(MarkerOf(strip.image), markers_[strip.item]) << strip.what;
        EXPECT_EQ(strip.image->Width(), strip.width) << strip.what;
        EXPECT_EQ(strip.image->Height(), strip.height) << strip.what;
        EXPECT_EQ(strip.image->Frames(), strip.frames) << strip.what;
        // Centred strips have their handle at half of one frame, not of the whole strip.
        EXPECT_EQ(strip.image->HandleX(), strip.centred ? strip.width * 0.5f : 0.0f) << strip.what;
        EXPECT_EQ(strip.image->HandleY(), strip.centred ? strip.height * 0.5f : 0.0f) << strip.what;
    }
}

TEST_F(LoadGraphics, TheGameFontGetsItsTableSizesAndCase) {
    LoadAll();
    const c_KorvelFontClass& font = *bb_Zenthar_Graphics_GameFont;
    std::u16string table;
    // The expected table is the codes 33 to 126 with position 1 replaced by a backtick and
    // position 5 by a space.
    for (int code = 33; code <= 126; ++code) table += static_cast<char16_t>(code);
    table[1] = u'`';
    table[5] = u' ';
    EXPECT_EQ(font.FontString, String(table));
    // The width is 12 although each glyph frame is 14 wide.
    EXPECT_EQ(font.FontWidth, 12);
    EXPECT_EQ(font.FontHeight, 15);
    EXPECT_TRUE(font.LowerCase);
}

TEST_F(LoadGraphics, ChangeModeReleasesTheLogosAndReloadsThemForTheMenu) {
    testing::internal::CaptureStdout();
    // With no logos loaded, switching to mode 1 prints nothing and loads nothing.
    c_Graphics::m_ChangeMode(1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(bb_Zenthar_Graphics_LogoGraphic);

    testing::internal::CaptureStdout();
    c_Graphics::m_ChangeMode(0);
    const std::string console = testing::internal::GetCapturedStdout();
    std::vector<std::string> marks;
    // Only the logo labels and Size lines are kept, to check that each label comes right before
    // its item is read.
    for (const std::string& line : support::SplitLines(console))
        if (line == "logo" || line == "Korvel logo" || line == "brasco" || line.rfind("Size:", 0) == 0)
            marks.push_back(line);
    auto size = [](const char* item) { return "Size:" + std::to_string(sizes_[item]); };
    EXPECT_EQ(marks, (std::vector<std::string>{"logo", size("logo.png"), "Korvel logo", size("KorvelLogo.png"),
                                               "brasco", size("brasco.png")}));
    ImagePtr logo = bb_Zenthar_Graphics_LogoGraphic;
    ImagePtr korvel = bb_Zenthar_Graphics_KorvelLogo;
    ASSERT_TRUE(logo && korvel && bb_Zenthar_Graphics_BrascoLogo);
    EXPECT_EQ(MarkerOf(logo), markers_["logo.png"]);
    EXPECT_EQ(MarkerOf(korvel), markers_["KorvelLogo.png"]);
    EXPECT_EQ(MarkerOf(bb_Zenthar_Graphics_BrascoLogo), markers_["brasco.png"]);
    // The main logo is centred across; the Korvel logo keeps its handle at the left.
    EXPECT_EQ(logo->HandleX(), logo->Width() * 0.5f);
    EXPECT_EQ(korvel->HandleX(), 0.0f);

    testing::internal::CaptureStdout();
    c_Graphics::m_ChangeMode(1);
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(bb_Zenthar_Graphics_LogoGraphic);
    EXPECT_FALSE(bb_Zenthar_Graphics_KorvelLogo);
    EXPECT_FALSE(bb_Zenthar_Graphics_BrascoLogo);
    // Copies held here lose their surfaces too, so mode 1 frees the images themselves.
    EXPECT_FALSE(logo->GetSurface());  // released, not just forgotten
    EXPECT_FALSE(korvel->GetSurface());
}

// --- The game's own packs ------------------------------------------------------

// Whether the build's packs hold every item the game loads.
bool GamePacksPresent() {
    std::map<std::string, std::vector<std::string>> names;
    std::vector<Load> all = kLoadOrder;
    all.insert(all.end(), kLogos.begin(), kLogos.end());
    for (const Load& load : all) {
        if (!names.count(load.pack)) {
            std::ifstream in(std::filesystem::path(ZENTHAR_DATA_DIR) / load.pack, std::ios::binary);
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            packwriter::Pack pack;
            std::string error;
            // The bytes are read before the open check; an unopened stream gives an empty buffer
            // and then fails the check.
            if (!in.is_open() || !packwriter::DecodePack(bytes, kPackKey, pack, error)) return false;
            for (const packwriter::Item& item : pack.items) names[load.pack].push_back(packwriter::NameText(item));
        }
        const auto& have = names[load.pack];
        if (std::find(have.begin(), have.end(), load.item) == have.end()) return false;
    }
    return true;
}

// Skipped unless the build's packs hold every item of both tables.
TEST(LoadGraphicsFromGamePacks, EveryImageLoadsWithItsFramesAndHandles) {
    if (!GamePacksPresent()) GTEST_SKIP() << "the build's packs do not hold the game's art yet";
    bbInit();
    testing::internal::CaptureStdout();
    c_Graphics::m_LoadGraphics();
    // Mode 0 loads the logos, so the last check finds all three.
    c_Graphics::m_ChangeMode(0);
    testing::internal::GetCapturedStdout();

    for (int i = 0; i < 8; ++i) EXPECT_TRUE(bb_Zenthar_Graphics_Sun[i]) << i;
    for (int i = 4; i < 10; ++i) EXPECT_FALSE(bb_Zenthar_Graphics_Asteroid[i]) << i;
    EXPECT_EQ(bb_Zenthar_Graphics_Lightning->HandleX(), bb_Zenthar_Graphics_Lightning->Width() * 0.5f);
    EXPECT_EQ(bb_Zenthar_Graphics_Lightning->HandleY(), 0.0f);
    EXPECT_EQ(bb_Zenthar_Graphics_Ship->HandleX(), bb_Zenthar_Graphics_Ship->Width() * 0.5f);
    EXPECT_EQ(bb_Zenthar_GUI_Bars->Frames(), 8);
    EXPECT_EQ(bb_Zenthar_Graphics_Decals[1]->Frames(), 25);
    EXPECT_EQ(bb_Zenthar_Graphics_WeaponImage->Frames(), 64);
    EXPECT_EQ(bb_Zenthar_Graphics_Debris->Frames(), 16);
    EXPECT_EQ(bb_Zenthar_Graphics_SpaceStation->Frames(), 16);
    EXPECT_EQ(bb_Zenthar_Graphics_SpaceStation->Width(), 256);
    EXPECT_EQ(bb_Zenthar_Graphics_GameFont->FontImage->Frames(), 92);
    EXPECT_TRUE(bb_Zenthar_Graphics_LogoGraphic && bb_Zenthar_Graphics_KorvelLogo && bb_Zenthar_Graphics_BrascoLogo);
}

}  // namespace
