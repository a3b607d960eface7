// The options file: its 12 bytes, loading, saving and a damaged file.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Zenthar.h"
#include "Zenthar_Options.h"
#include "host/FatalSignals.h"
#include "host/FileStream.h"
#include "host/Input.h"
#include "pack_fixtures.h"
#include "support.h"

namespace {

using Bytes = std::vector<uint8_t>;

class OptionsFile : public testing::Test {
protected:
    // Each test starts from the option globals as bbInit leaves them, which ExpectDefaults spells
    // out, with host input state reset as well.
    void SetUp() override {
        bbInit();
        host::ResetInput();
    }
    // The hook is cleared here as well as inside tests. A hook set in a loop captures that loop's
    // case by reference, so it must not reach a later test, including one that stops early on an
    // ASSERT.
    void TearDown() override { host::SetFileFaultHook(nullptr); }

    // This is the host path of the options file inside the scratch data folder. The runtime's
    // console lines call the same file kFullPath, or just "Options.txt" in the load's first check.
    std::filesystem::path Path() const { return dir_ / "Options.txt"; }

    void WriteFile(const Bytes& bytes) const { WriteFile(Path(), bytes); }
    // An ofstream opened this way truncates, so the given bytes become the whole file. This lets a
    // test make a file shorter than 12 bytes or pad it past them.
    static void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    Bytes ReadFile() const { return ReadFile(Path()); }
    // Reads every byte unaltered for comparison with the byte tables below; a file that cannot be
    // opened reads as an empty vector.
    static Bytes ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Everything in the folder, links not followed, by name from the folder.
    std::vector<std::string> Listing() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_))
            names.push_back(entry.path().lexically_relative(dir_).string());
        // Sorted so that comparisons do not depend on the order in which the directory iterator
        // returns entries.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Captures everything printed while the options load, split into lines, so tests check the
    // exact console messages as well as the globals.
    static std::vector<std::string> Load() {
        testing::internal::CaptureStdout();
        c_OptionClass::m_LoadOptions();
        return support::SplitLines(testing::internal::GetCapturedStdout());
    }

    // The same capture around a save; the lines include the existence check the save makes on the
    // current file before writing.
    static std::vector<std::string> Save() {
        testing::internal::CaptureStdout();
        c_OptionClass::m_SaveOptions();
        return support::SplitLines(testing::internal::GetCapturedStdout());
    }

    // This is the state a rejected or absent file must leave alone. OptionsLoaded stays false
    // unless a load takes its values from a file.
    static void ExpectDefaults() {
        EXPECT_EQ(bb_Zenthar_Options_VideoWidth, 640);
        EXPECT_EQ(bb_Zenthar_Options_VideoHeight, 480);
        EXPECT_TRUE(bb_Zenthar_Options_VideoFullScreen);
        EXPECT_FALSE(bb_Zenthar_Options_OptionsLoaded);
    }

    // Declared before dir_ so it is built first: members initialise in declaration order, and
    // dir_'s initializer calls scratch_.Path().
    packtest::ScratchDataDir scratch_;
    std::filesystem::path dir_ = scratch_.Path();
};

// The layout the tests read back is three four-byte integers, low byte first: width, height, then
// the full-screen flag.
const Bytes k800x600Full = {0x20, 0x03, 0x00, 0x00, 0x58, 0x02, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00};
// The name the runtime prints for the options file, not the host path that Path() returns.
const std::string kFullPath = "brasco://data/Options.txt";

// All 20 junk bytes must go, not just the first 12. The console reports the old file's size of 20
// before the save replaces it.
TEST_F(OptionsFile, SaveReplacesTheWholeFileWithTwelveBytes) {
    WriteFile(Bytes(20, 0xAB));
    c_OptionClass::m_SetNewValues(800, 600, true);
    const auto lines = Save();
    EXPECT_EQ(ReadFile(), k800x600Full);
    EXPECT_EQ(lines, (std::vector<std::string>{"Checking it exists...", "Checking :" + kFullPath, "its a file...",
                                               "It does with a size of 20"}));
}

TEST_F(OptionsFile, SaveCreatesAMissingFile) {
    c_OptionClass::m_SetNewValues(1024, 768, false);
    const auto lines = Save();
    EXPECT_EQ(ReadFile(), (Bytes{0x00, 0x04, 0, 0, 0x00, 0x03, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(lines, (std::vector<std::string>{"Checking it exists...", "Checking :" + kFullPath, "I dunno"}));
}

// Loading checks the relative name first, then opens the file through its full name. That repeats
// the existence lines and reports 12 bytes before the values are taken.
TEST_F(OptionsFile, LoadReadsTheSavedModeWithTheConsoleLines) {
    WriteFile(k800x600Full);
    const auto lines = Load();
    EXPECT_EQ(bb_Zenthar_Options_VideoWidth, 800);
    EXPECT_EQ(bb_Zenthar_Options_VideoHeight, 600);
    EXPECT_TRUE(bb_Zenthar_Options_VideoFullScreen);
    EXPECT_TRUE(bb_Zenthar_Options_OptionsLoaded);
    EXPECT_EQ(lines, (std::vector<std::string>{"Checking :Options.txt", "its a file...", "Options exist..loading",
                                               "Checking it exists...", "Checking :" + kFullPath, "its a file...",
                                               "It does with a size of 12"}));
}

// Flags 2 and all-ones both count as full screen and only zero as windowed, and bytes past the
// twelfth are ignored. An all-ones width loads as -1, so the width is read signed with no range
// check.
TEST_F(OptionsFile, LoadTakesAnyNonzeroFlagAsFullScreenAndIgnoresTrailingBytes) {
    struct Case {
        Bytes bytes;
        int width, height;
        bool full;
    } cases[] = {
        {{0x80, 2, 0, 0, 0xE0, 1, 0, 0, 2, 0, 0, 0}, 640, 480, true},
        {{0x80, 2, 0, 0, 0xE0, 1, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}, 640, 480, true},
        {{0x80, 2, 0, 0, 0xE0, 1, 0, 0, 0, 0, 0, 0}, 640, 480, false},
        {{0x20, 3, 0, 0, 0x58, 2, 0, 0, 1, 0, 0, 0, 9, 9, 9, 9}, 800, 600, true},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0}, -1, 0, false},
    };
    for (const Case& c : cases) {
        bbInit();
        // Set opposite to the expected flag, so a load that left the flag untouched fails the
        // check below.
        bb_Zenthar_Options_VideoFullScreen = !c.full;
        WriteFile(c.bytes);
        Load();
        EXPECT_EQ(bb_Zenthar_Options_VideoWidth, c.width);
        EXPECT_EQ(bb_Zenthar_Options_VideoHeight, c.height);
        EXPECT_EQ(bb_Zenthar_Options_VideoFullScreen, c.full);
        EXPECT_TRUE(bb_Zenthar_Options_OptionsLoaded);
        // Saved back, the flag is normalised to 1 or 0.
        Save();
        const Bytes saved = ReadFile();
        ASSERT_EQ(saved.size(), 12u);
        EXPECT_EQ(Bytes(saved.begin(), saved.begin() + 8), Bytes(c.bytes.begin(), c.bytes.begin() + 8));
        EXPECT_EQ(Bytes(saved.begin() + 8, saved.end()), (Bytes{c.full ? uint8_t(1) : uint8_t(0), 0, 0, 0}));
    }
}

// Sizes 0, 4 and 11 are all short of 12. Even when a whole width is present nothing is taken, and
// the damage line comes after the size line.
TEST_F(OptionsFile, AShortFileKeepsTheDefaultsAndTheNextSaveRewritesIt) {
    for (const size_t size : {0u, 4u, 11u}) {
        bbInit();
        WriteFile(Bytes(size, 0x07));
        const auto lines = Load();
        ExpectDefaults();
        EXPECT_EQ(lines, (std::vector<std::string>{"Checking :Options.txt", "its a file...", "Options exist..loading",
                                                   "Checking it exists...", "Checking :" + kFullPath, "its a file...",
                                                   "It does with a size of " + std::to_string(size),
                                                   "Options file damaged, using defaults"}))
            << size;
        // The damaged file is then fully replaced by a normal 12-byte save.
        c_OptionClass::m_SetNewValues(800, 600, true);
        Save();
        EXPECT_EQ(ReadFile(), k800x600Full) << size;
    }
}

TEST_F(OptionsFile, AMissingFileKeepsTheDefaults) {
    const auto lines = Load();
    ExpectDefaults();
    EXPECT_EQ(lines, (std::vector<std::string>{"Checking :Options.txt", "I dunno"}));
}

// Setting new values writes no file and leaves OptionsLoaded alone, both with no file and after a
// load. In the second case the file keeps its bytes and the flag stays true.
TEST_F(OptionsFile, SetNewValuesChangesOnlyTheGlobals) {
    c_OptionClass::m_SetNewValues(1280, 720, false);
    EXPECT_EQ(bb_Zenthar_Options_VideoWidth, 1280);
    EXPECT_EQ(bb_Zenthar_Options_VideoHeight, 720);
    EXPECT_FALSE(bb_Zenthar_Options_VideoFullScreen);
    EXPECT_FALSE(bb_Zenthar_Options_OptionsLoaded);
    EXPECT_FALSE(std::filesystem::exists(Path()));

    WriteFile(k800x600Full);
    Load();
    c_OptionClass::m_SetNewValues(1024, 768, true);
    EXPECT_EQ(ReadFile(), k800x600Full);
    EXPECT_TRUE(bb_Zenthar_Options_OptionsLoaded);
}

// The lines of saving over an existing 12-byte file.
const std::vector<std::string> kSaveOverTwelveBytes = {"Checking it exists...", "Checking :" + kFullPath,
                                                       "its a file...", "It does with a size of 12"};

// Those lines, then the failure line.
std::vector<std::string> FailedSaveLines(int error) {
    auto lines = kSaveOverTwelveBytes;
    // strerror is used so the expected text matches whatever the platform prints for that errno.
    lines.push_back("Could not save " + kFullPath + ": " + std::strerror(error));
    return lines;
}

const Bytes k1024x768Window = {0x00, 0x04, 0, 0, 0x00, 0x03, 0, 0, 0, 0, 0, 0};

// Each case kills the saving process at the nth call of one file step. The save writes the new
// mode to Options.txt.new and renames it over Options.txt. newFileBytes is the size of .new at the
// kill: each write of four bytes lands after its hook call, so the nth write finds (n-1) x 4
// bytes.
TEST_F(OptionsFile, ASaveKilledAtAnyStepLeavesTheOldFileWhole) {
    struct Case {
        host::FileStep step;
        int nth;
        size_t newFileBytes;  // what the killed save had written by then
    } cases[] = {
        {host::FileStep::Write, 1, 0},   // the new file just created
        {host::FileStep::Write, 2, 4},   // part of it written
        {host::FileStep::Write, 3, 8},
        {host::FileStep::Flush, 1, 12},  // written, not yet flushed
        {host::FileStep::Close, 1, 12},
        {host::FileStep::Rename, 1, 12},  // just before the rename
    };
    for (const Case& c : cases) {
        // Fresh globals and a fresh 12-byte file are set up for every case, because each killed
        // child leaves a .new behind.
        bbInit();
        WriteFile(k800x600Full);
        c_OptionClass::m_SetNewValues(1024, 768, false);
        // The save runs in a child process, so SIGKILL ends only the child and the parent then
        // inspects what was left on disk.
        const support::ChildConsole run = support::RunInChild([&] {
            int seen = 0;
            // The hook returns 0 so every other step goes ahead; only calls of the chosen step are
            // counted.
            host::SetFileFaultHook([&](host::FileStep s) {
                // SIGKILL cannot be caught, so no destructor or cleanup code of the save runs, as
                // with a crash.
                if (s == c.step && ++seen == c.nth) raise(SIGKILL);
                return 0;
            });
            c_OptionClass::m_SaveOptions();
        });
        // Asserted, so a step the save never reaches stops the test instead of passing on
        // unchanged files.
        ASSERT_TRUE(run.KilledBy(SIGKILL)) << "not killed at " << c.newFileBytes;
        EXPECT_EQ(ReadFile(), k800x600Full) << c.newFileBytes;
        // The leftover .new holds exactly the bytes written so far, which shows the kill came at
        // the intended point.
        EXPECT_EQ(std::filesystem::file_size(dir_ / "Options.txt.new"), c.newFileBytes);

        // The next start reads the old mode, and the next save goes through.
        bbInit();
        // A later run reads the old file and ignores the leftover .new, as the size line of 12
        // shows.
        const auto lines = Load();
        EXPECT_EQ(lines.back(), "It does with a size of 12");
        EXPECT_EQ(bb_Zenthar_Options_VideoWidth, 800);
        EXPECT_TRUE(bb_Zenthar_Options_OptionsLoaded);
        c_OptionClass::m_SetNewValues(1024, 768, false);
        Save();
        EXPECT_EQ(ReadFile(), k1024x768Window);
        // The next save replaced the stale .new and renamed it, so none remains.
        EXPECT_FALSE(std::filesystem::exists(dir_ / "Options.txt.new"));
    }
}

// Which failures there are, and that each leaves the old file whole, is the
// file handle's to decide; the options say why and play on with the mode.
TEST_F(OptionsFile, AFailedSaveSaysWhyAndTheModeStays) {
    // The hook returns the errno that fails the chosen step. Create fails before any new file
    // exists; Write fails after one does.
    struct Case {
        const char* what;
        host::FileStep step;
        int error;
    } cases[] = {
        {"nothing could be opened", host::FileStep::Create, ENOSPC},
        {"the writing failed", host::FileStep::Write, EIO},
    };
    for (const Case& c : cases) {
        WriteFile(k800x600Full);
        host::SetFileFaultHook([&](host::FileStep s) { return s == c.step ? c.error : 0; });
        c_OptionClass::m_SetNewValues(1024, 768, false);
        // The save prints its existence lines, then one line naming the file and the error.
        EXPECT_EQ(Save(), FailedSaveLines(c.error)) << c.what;
        // Cleared before reading back, so only the save saw the error.
        host::SetFileFaultHook(nullptr);
        EXPECT_EQ(ReadFile(), k800x600Full) << c.what;
        // The globals keep the new mode, so the running game uses it even though the file does not
        // hold it.
        EXPECT_EQ(bb_Zenthar_Options_VideoWidth, 1024) << c.what;
        EXPECT_FALSE(bb_Zenthar_Options_VideoFullScreen) << c.what;
    }
}

TEST_F(OptionsFile, ASaveOntoAFullDiskKeepsTheOldFileAndTheGameGoesOn) {
    WriteFile(k800x600Full);
    c_OptionClass::m_SetNewValues(1024, 768, false);
    const support::ChildConsole run = support::RunInChild([] {
        // Room for two of the three integers: the third write fails, as on
        // a full disk.
        host::IgnoreFileSizeLimitSignal();
        // Ignoring the limit's signal beforehand makes the third write return EFBIG, the errno the
        // failure line reports, instead of ending the child.
        const rlimit limit{8, 8};
        setrlimit(RLIMIT_FSIZE, &limit);
        c_OptionClass::m_SaveOptions();
        // Printed after the failed save, this line shows the child carried on with the globals
        // still at 1024.
        Print("still running at " + String(bb_Zenthar_Options_VideoWidth));
    });
    // kChildReturned means the child's function returned rather than a signal ending it;
    // run.status is printed otherwise.
    ASSERT_TRUE(run.ExitedWith(support::kChildReturned)) << run.status;
    auto expected = FailedSaveLines(EFBIG);
    expected.push_back("still running at 1024");
    EXPECT_EQ(support::SplitLines(run.out), expected);
    EXPECT_EQ(ReadFile(), k800x600Full);
    // A failed save removes its half-written .new.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "Options.txt.new"));
}

// A FIFO (or a device) named Options.txt is left as it is: the save says so
// and the game goes on. In a child, which an alarm ends should it wait.
TEST_F(OptionsFile, ASaveOntoSomethingNotARegularFileSaysSoAndTheGameGoesOn) {
    // Opening a FIFO can block until a peer opens the other end, hence the alarm in the child.
    ASSERT_EQ(mkfifo(Path().c_str(), 0644), 0);
    c_OptionClass::m_SetNewValues(1024, 768, false);
    const support::ChildConsole run = support::RunInChild([] {
        // After 10 seconds the alarm signal ends the child, so a save that waits on the FIFO fails
        // the test instead of hanging it.
        alarm(10);
        c_OptionClass::m_SaveOptions();
        Print("still running at " + String(bb_Zenthar_Options_VideoWidth));
    });
    ASSERT_TRUE(run.ExitedWith(support::kChildReturned)) << run.status;
    EXPECT_EQ(support::SplitLines(run.out),
              (std::vector<std::string>{"Checking it exists...", "Checking :" + kFullPath, "I dunno",
                                        "Could not save " + kFullPath + ": Not a regular file",
                                        "still running at 1024"}));
    EXPECT_TRUE(std::filesystem::is_fifo(Path()));
    // Nothing else is left in the folder, not even a .new.
    EXPECT_EQ(Listing(), std::vector<std::string>{"Options.txt"});
}

// Root may give a file away: the owner kept is then another account's.
constexpr uid_t kNobody = 65534;

TEST_F(OptionsFile, TheSavedFileKeepsItsPermissionBitsAndOwner) {
    // Owned by someone else where root can give it away.
    const uid_t owner = geteuid() == 0 ? kNobody : geteuid();
    const gid_t group = geteuid() == 0 ? kNobody : getegid();
    // 0444 is included: the save still succeeds because a new file takes the old name, as the
    // inode check below shows.
    for (const unsigned mode : {0600u, 0640u, 0666u, 0444u}) {
        WriteFile(k800x600Full);
        std::filesystem::permissions(Path(), std::filesystem::perms(mode));
        ASSERT_EQ(chown(Path().c_str(), owner, group), 0);
        struct stat before {};
        ASSERT_EQ(stat(Path().c_str(), &before), 0);
        c_OptionClass::m_SetNewValues(1024, 768, false);
        Save();
        EXPECT_EQ(ReadFile(), k1024x768Window);
        struct stat after {};
        ASSERT_EQ(stat(Path().c_str(), &after), 0);
        // A new inode shows the file was replaced rather than rewritten in place. The mode, owner
        // and group must still match the old file's.
        EXPECT_NE(after.st_ino, before.st_ino) << "not a new file";
        // Masked with 07777 so that only the permission, setuid, setgid and sticky bits are
        // compared, not the file-type bits.
        EXPECT_EQ(after.st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(after.st_uid, owner);
        EXPECT_EQ(after.st_gid, group);
    }
}

// A link named Options.txt stays a link: the file it leads to is replaced, in
// its own folder, and a link to nothing yet creates the file there.
TEST_F(OptionsFile, ASaveThroughALinkReplacesTheFileItLeadsTo) {
    namespace fs = std::filesystem;
    // Each case builds Options.txt as a link and returns the path the save must write to.
    struct Case {
        const char* name;
        std::function<fs::path(const fs::path& real)> link;  // makes Options.txt, gives the file it leads to
    } cases[] = {
        {"relative", [&](const fs::path& real) {
             // A relative link text resolves against the link's own folder, dir_.
             fs::create_symlink("real/opts.bin", Path());
             return real;
         }},
        {"absolute", [&](const fs::path& real) {
             fs::create_symlink(real, Path());
             return real;
         }},
        {"a chain", [&](const fs::path& real) {
             // The hop's text is relative to links/, so ../real leads back to dir_/real.
             fs::create_symlink("../real/opts.bin", dir_ / "links" / "hop");
             fs::create_symlink("links/hop", Path());
             return real;
         }},
        {"to nothing yet", [&](const fs::path& real) {
             // A dangling link: the save must create later.bin beside opts.bin in real/.
             fs::create_symlink("real/later.bin", Path());
             return real.parent_path() / "later.bin";
         }},
    };
    for (const Case& c : cases) {
        // Rebuilt for each case, so no link or file from an earlier case remains.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "real");
        fs::create_directories(dir_ / "links");
        const fs::path real = dir_ / "real" / "opts.bin";
        WriteFile(real, k800x600Full);
        const fs::path target = c.link(real);
        // Kept so the check after the save can show the link still reads exactly the same.
        const fs::path linkText = fs::read_symlink(Path());
        const bool existed = fs::exists(target);
        // After the save the listing must equal this one, plus the target when the save had to
        // create it. That means no .new or other file is left in any folder.
        auto expected = Listing();
        if (!existed) expected.push_back(target.lexically_relative(dir_).string());
        std::sort(expected.begin(), expected.end());

        c_OptionClass::m_SetNewValues(1024, 768, false);
        const auto lines = Save();
        const std::vector<std::string> missing = {"Checking it exists...", "Checking :" + kFullPath, "I dunno"};
        // Through a dangling link the existence check finds nothing, as with a missing file.
        EXPECT_EQ(lines, existed ? kSaveOverTwelveBytes : missing) << c.name;
        ASSERT_TRUE(fs::is_symlink(Path())) << c.name;
        EXPECT_EQ(fs::read_symlink(Path()), linkText) << c.name;
        EXPECT_EQ(ReadFile(target), k1024x768Window) << c.name;
        // The target is written as a regular file, not turned into another link.
        EXPECT_FALSE(fs::is_symlink(target)) << c.name;
        EXPECT_EQ(Listing(), expected) << c.name;
    }
}

}  // namespace
