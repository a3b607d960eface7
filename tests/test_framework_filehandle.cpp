// The single file handle: data-folder paths, opening, and the symmetric
// integer records of the options file and the packs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "framework/FileHandle.h"
#include "host/FatalSignals.h"
#include "host/FileStream.h"
#include "host/Runtime.h"
#include "pack_fixtures.h"
#include "support.h"

namespace {

namespace fs = std::filesystem;

template <typename F>
std::string CaptureOutOf(F&& statement) {
    testing::internal::CaptureStdout();
    statement();
    return testing::internal::GetCapturedStdout();
}

constexpr int kCouldNotDropOverride = 101;

// In a forked child: root's power to pass over file permissions (to write,
// read and search anything, to act as any file's owner) goes for good, so a
// folder or file it may not write binds it as it binds a player. It stays
// the same account, so it still reaches its own folders whatever their mode
// (a private temporary folder of mode 0700 included).
void DropPermissionOverride() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct caps[2] = {};
    if (syscall(SYS_capget, &header, caps) != 0) _exit(kCouldNotDropOverride);
    for (const unsigned cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        caps[cap / 32].effective &= ~(1u << (cap % 32));
        caps[cap / 32].permitted &= ~(1u << (cap % 32));
        caps[cap / 32].inheritable &= ~(1u << (cap % 32));
    }
    if (syscall(SYS_capset, &header, caps) != 0) _exit(kCouldNotDropOverride);
}

// What a save in a forked child printed, the console lines of opening
// filtered out: "open: E, open|not open" then, once open, "replace: E".
std::vector<std::string> SaveResults(const std::string& out) {
    std::vector<std::string> results;
    for (const std::string& line : support::SplitLines(out))
        if (line.rfind("open: ", 0) == 0 || line.rfind("replace: ", 0) == 0) results.push_back(line);
    return results;
}

// The save of a 1024 x 768 window, as the options make it, printed for
// SaveResults.
void SaveAWindow(c_FileHandlerClass& fh) {
    const int error = fh.p_OpenReplacement("Options.txt", true);
    std::printf("open: %d, %s\n", error, fh.p_IsOpen() ? "open" : "not open");
    if (error != 0) return;
    fh.p_UseInt(1024);
    fh.p_UseInt(768);
    fh.p_UseBool(false);
    std::printf("replace: %d\n", fh.p_ReplaceFile());
}

class FileHandle : public testing::Test {
protected:
    void TearDown() override { host::SetFileFaultHook(nullptr); }

    std::string Native(const char* name) const { return dir_ + "/" + name; }

    std::vector<unsigned char> Bytes(const char* name) const {
        std::ifstream in(Native(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    void WriteBytes(const char* name, const std::vector<unsigned char>& bytes) const {
        std::ofstream out(Native(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Opens quietly; the console lines are checked in their own tests.
    void Open(const char* name, bool writeable) {
        testing::internal::CaptureStdout();
        fh.p_OpenFile(name, writeable, true);
        testing::internal::GetCapturedStdout();
    }

    // SaveAWindow in a forked child, after `prepare` there. Where the folder
    // is to take no new file, it is read-only meanwhile and the child drops
    // root's override of that.
    support::ChildConsole SaveInChild(bool folderTakesNoFile, const std::function<void()>& prepare = {}) {
        if (folderTakesNoFile) fs::permissions(dir_, fs::perms(0555));
        const support::ChildConsole run = support::RunInChild([&] {
            if (prepare) prepare();
            if (folderTakesNoFile) DropPermissionOverride();
            SaveAWindow(fh);
        });
        fs::permissions(dir_, fs::perms::owner_all);
        return run;
    }

    void WriteRecord(const char* name) {
        Open(name, true);
        fh.p_UseInt(1024);
        fh.p_UseInt(768);
        fh.p_UseBool(true);
        fh.p_CloseFile();
    }

    packtest::ScratchDataDir scratch_;
    std::string dir_ = scratch_.Path().string();
    c_FileHandlerClass fh;
};

TEST_F(FileHandle, LongFilename) {
    struct Case {
        const char* in;
        const char* want;
    } cases[] = {
        {"Options.txt", "brasco://data/Options.txt"},
        {"brasco://data/Stellar.vrx", "brasco://data/Stellar.vrx"},
        {"brasco://elsewhere", "brasco://elsewhere"},
        {"BRASCO://data/a", "brasco://data/BRASCO://data/a"},  // the scheme test is case-sensitive
        {"brasco:/", "brasco://data/brasco:/"},
        {"", "brasco://data/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fh.p_LongFilename(c.in, false), String(c.want)) << c.in;
        EXPECT_EQ(fh.p_LongFilename(c.in, true), String(c.want)) << c.in;
    }
}

TEST_F(FileHandle, RecordIsTwelveLittleEndianBytesAndReadsBack) {
    WriteRecord("Options.txt");
    EXPECT_EQ(Bytes("Options.txt"),
              (std::vector<unsigned char>{0x00, 0x04, 0, 0, 0x00, 0x03, 0, 0, 0x01, 0, 0, 0}));

    Open("Options.txt", false);
    EXPECT_EQ(fh.Size, 12);
    EXPECT_EQ(fh.p_UseInt(0), 1024);
    EXPECT_EQ(fh.p_UseInt(0), 768);
    EXPECT_TRUE(fh.p_UseBool(false));
    EXPECT_EXIT(fh.p_UseInt(0), testing::ExitedWithCode(255), "Brasco Runtime Error : Error:cant read beyond end of file");
    EXPECT_EXIT(fh.p_UseBool(false), testing::ExitedWithCode(255),
                "Brasco Runtime Error : Error:cant read beyond end of file");
    fh.p_CloseFile();
}

TEST_F(FileHandle, WriteModeReturnsZeroAndFalse) {
    Open("w.dat", true);
    EXPECT_EQ(fh.p_UseInt(-1), 0);
    EXPECT_EQ(fh.p_UseInt(12345), 0);
    EXPECT_FALSE(fh.p_UseBool(true));
    EXPECT_FALSE(fh.p_UseBool(false));
    fh.p_CloseFile();
    EXPECT_EQ(Bytes("w.dat"), (std::vector<unsigned char>{0xFF, 0xFF, 0xFF, 0xFF, 0x39, 0x30, 0, 0, 1, 0, 0, 0,
                                                          0, 0, 0, 0}));
    Open("w.dat", false);
    EXPECT_EQ(fh.p_UseInt(0), -1);
    EXPECT_EQ(fh.p_UseInt(0), 12345);
    EXPECT_TRUE(fh.p_UseBool(false));
    EXPECT_FALSE(fh.p_UseBool(true));
    fh.p_CloseFile();
}

TEST_F(FileHandle, AnyNonzeroIntReadsAsTrue) {
    WriteBytes("b.dat", {2, 0, 0, 0, 0, 0, 0, 0x80, 0, 0, 0, 0});
    Open("b.dat", false);
    EXPECT_TRUE(fh.p_UseBool(false));
    EXPECT_TRUE(fh.p_UseBool(false));
    EXPECT_FALSE(fh.p_UseBool(true));
}

TEST_F(FileHandle, PartialIntegerAtTheEndIsFatal) {
    WriteBytes("short.dat", {1, 0, 0, 0, 7, 0});
    Open("short.dat", false);
    EXPECT_EQ(fh.p_UseInt(0), 1);
    EXPECT_EXIT(fh.p_UseInt(0), testing::ExitedWithCode(255), "Brasco Runtime Error : Uncaught exception: StreamReadError");
}

TEST_F(FileHandle, ReadIntsTakesABlockOrStopsBeforeReadingPastTheEnd) {
    WriteBytes("r.dat", {1, 0, 0, 0, 2, 0, 0, 0, 0xFD, 0xFF, 0xFF, 0xFF, 9, 9});
    Open("r.dat", false);
    EXPECT_EQ(fh.p_BytesLeft(), 14);
    int values[2] = {};
    fh.p_ReadInts(values, 2);
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(values[1], 2);
    EXPECT_EQ(fh.p_BytesLeft(), 6);
    EXPECT_EXIT(fh.p_ReadInts(values, 2), testing::ExitedWithCode(255),
                "Brasco Runtime Error : Error:cant read beyond end of file");
    const packtest::FatalThrows throws;
    EXPECT_THROW(fh.p_ReadInts(values, 2), packtest::FatalError);
    EXPECT_EQ(fh.p_SeekPos(), 8);  // nothing was read
    fh.p_ReadInts(values, 1);
    EXPECT_EQ(values[0], -3);
    fh.p_CloseFile();
}

TEST_F(FileHandle, SeekSkipsBytes) {
    WriteBytes("s.dat", {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0});
    Open("s.dat", false);
    EXPECT_EQ(fh.p_SeekPos(), 0);
    fh.p_SeekTo(fh.p_SeekPos() + 8);
    EXPECT_EQ(fh.p_SeekPos(), 8);
    EXPECT_EQ(fh.p_UseInt(0), 3);
    EXPECT_EQ(fh.p_SeekPos(), 12);
    fh.p_SeekTo(4);
    EXPECT_EQ(fh.p_UseInt(0), 2);
}

TEST_F(FileHandle, CreatingAMissingFile) {
    fh.Size = 77;
    EXPECT_FALSE(fh.p_IsOpen());
    std::string out = CaptureOutOf([&] { EXPECT_FALSE(fh.p_OpenFile("new.dat", true, true)); });
    EXPECT_EQ(out, "Checking it exists...\nChecking :brasco://data/new.dat\nI dunno\n");
    EXPECT_TRUE(fh.p_IsOpen());
    EXPECT_EQ(fh.Size, 77);
    fh.p_UseInt(5);
    EXPECT_EQ(fh.p_CloseFile(), 0);
    EXPECT_TRUE(fh.p_IsOpen());  // closing keeps the flag
    EXPECT_EQ(Bytes("new.dat").size(), 4u);
}

TEST_F(FileHandle, OpeningAnExistingFileForWritingTruncatesIt) {
    WriteRecord("Options.txt");
    std::string out = CaptureOutOf([&] { fh.p_OpenFile("Options.txt", true, true); });
    EXPECT_EQ(out,
              "Checking it exists...\nChecking :brasco://data/Options.txt\nits a file...\n"
              "It does with a size of 12\n");
    EXPECT_EQ(fh.Size, 12);
    fh.p_CloseFile();
    EXPECT_TRUE(Bytes("Options.txt").empty());
}

TEST_F(FileHandle, FileExistsVerdicts) {
    fs::create_directory(Native("sub"));
    WriteBytes("f.dat", {1});
    struct Case {
        const char* name;
        bool want;
        const char* out;
    } cases[] = {
        {"f.dat", true, "Checking :f.dat\nits a file...\n"},
        {"sub", false, "Checking :sub\nits a directory...\n"},
        {"none.dat", false, "Checking :none.dat\nI dunno\n"},
    };
    for (const Case& c : cases) {
        bool got = true;
        EXPECT_EQ(CaptureOutOf([&] { got = fh.p_FileExists(c.name); }), c.out);
        EXPECT_EQ(got, c.want) << c.name;
    }
}

TEST_F(FileHandle, MissingFileOpenedForReadingIsFatal) {
    const std::string path = "brasco://data/missing.dat";
    EXPECT_EXIT(fh.p_OpenFile("missing.dat", false, true), testing::ExitedWithCode(255),
                "Brasco Runtime Error : Error opening file brasco://data/missing\\.dat");

    // The console line that comes before the fatal error, even with an
    // earlier stream still held.
    Open("other.dat", true);
    fh.p_CloseFile();
    const packtest::FatalThrows throws;
    std::string message;
    std::string out = CaptureOutOf([&] {
        try {
            fh.p_OpenFile("missing.dat", false, true);
        } catch (const packtest::FatalError& e) {
            message = e.what();
        }
    });
    EXPECT_EQ(message, "Error opening file " + path);
    EXPECT_EQ(out, "Checking it exists...\nChecking :" + path + "\nI dunno\n*** Error opening file " + path + " ***\n");
    EXPECT_FALSE(fh.p_IsOpen());
}

TEST_F(FileHandle, DirectoryCannotBeCreatedAsAFile) {
    fs::create_directory(Native("Options.txt"));
    EXPECT_EXIT(fh.p_OpenFile("Options.txt", true, true), testing::ExitedWithCode(255),
                "Brasco Runtime Error : Error opening file brasco://data/Options\\.txt");
}

TEST_F(FileHandle, ReopeningFlushesAStreamLeftOpen) {
    // A writer that forgot to close must not lose its record to the next open.
    Open("Options.txt", true);
    fh.p_UseInt(800);
    fh.p_UseInt(600);
    fh.p_UseBool(false);
    // Not through Open(): capturing the console flushes every stream.
    fh.p_OpenFile("Options.txt", false, true);
    ASSERT_EQ(fh.Size, 12);
    EXPECT_EQ(fh.p_UseInt(0), 800);
    EXPECT_EQ(fh.p_UseInt(0), 600);
    EXPECT_FALSE(fh.p_UseBool(true));
}

TEST_F(FileHandle, CloseReportsAWriteThatFailed) {
    // A file on a full device: every write fails, yet p_UseInt keeps its result.
    fs::create_symlink("/dev/full", Native("full.dat"));
    Open("full.dat", true);
    EXPECT_EQ(fh.p_UseInt(800), 0);
    EXPECT_FALSE(fh.p_UseBool(true));
    EXPECT_EQ(fh.p_CloseFile(), ENOSPC);
}

const std::vector<unsigned char> kOldRecord = {0x00, 0x04, 0, 0, 0x00, 0x03, 0, 0, 0x01, 0, 0, 0};

TEST_F(FileHandle, AReplacementLeavesTheOldFileUntilItIsWhole) {
    WriteBytes("Options.txt", kOldRecord);
    const std::string out = CaptureOutOf([&] { EXPECT_EQ(fh.p_OpenReplacement("Options.txt", true), 0); });
    // The lines and the size are those of opening the file itself.
    EXPECT_EQ(out,
              "Checking it exists...\nChecking :brasco://data/Options.txt\nits a file...\n"
              "It does with a size of 12\n");
    EXPECT_EQ(fh.Size, 12);
    EXPECT_TRUE(fh.p_IsOpen());
    fh.p_UseInt(800);
    fh.p_UseInt(600);
    EXPECT_EQ(Bytes("Options.txt"), kOldRecord);
    fh.p_UseBool(false);
    EXPECT_EQ(fh.p_ReplaceFile(), 0);
    EXPECT_EQ(Bytes("Options.txt"), (std::vector<unsigned char>{0x20, 0x03, 0, 0, 0x58, 0x02, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(fs::exists(Native("Options.txt.new")));
    // Only an open replacement can be put in place.
    EXPECT_EQ(fh.p_ReplaceFile(), EBADF);
}

TEST_F(FileHandle, AReplacementThatFailsRemovesTheNewFileAndKeepsTheOld) {
    struct Case {
        host::FileStep step;
        int nth;
        int error;
    } cases[] = {
        {host::FileStep::Write, 1, ENOSPC},
        {host::FileStep::Write, 3, EIO},
        {host::FileStep::Flush, 1, EIO},
        {host::FileStep::Close, 1, ENOSPC},
        {host::FileStep::Rename, 1, EACCES},
    };
    for (const Case& c : cases) {
        WriteBytes("Options.txt", kOldRecord);
        auto seen = std::make_shared<int>(0);
        host::SetFileFaultHook([=](host::FileStep s) { return s == c.step && ++*seen == c.nth ? c.error : 0; });
        CaptureOutOf([&] { fh.p_OpenReplacement("Options.txt", true); });
        fh.p_UseInt(1);
        fh.p_UseInt(2);
        fh.p_UseBool(false);
        EXPECT_EQ(fh.p_ReplaceFile(), c.error);
        EXPECT_EQ(Bytes("Options.txt"), kOldRecord) << c.error;
        EXPECT_FALSE(fs::exists(Native("Options.txt.new"))) << c.error;
        host::SetFileFaultHook(nullptr);
    }
}

TEST_F(FileHandle, AReplacementWithNoRoomForTheNewFileOpensNothing) {
    WriteBytes("Options.txt", kOldRecord);
    for (const int error : {ENOSPC, EDQUOT}) {
        host::SetFileFaultHook([=](host::FileStep s) { return s == host::FileStep::Create ? error : 0; });
        EXPECT_EQ(CaptureOutOf([&] { EXPECT_EQ(fh.p_OpenReplacement("Options.txt", true), error); }),
                  "Checking it exists...\nChecking :brasco://data/Options.txt\nits a file...\n"
                  "It does with a size of 12\n");
        EXPECT_FALSE(fh.p_IsOpen());
        EXPECT_EQ(fh.p_ReplaceFile(), EBADF);
        EXPECT_EQ(Bytes("Options.txt"), kOldRecord);
    }
}

// Whatever sits at the new file's name, from a killed save or not, is no
// reason to fail: a file or a link there is removed (never followed), and a
// folder, which is not ours to remove, leaves the file to be written in place.
TEST_F(FileHandle, WhateverIsAtTheNewFilesNameNeverStopsAReplacement) {
    const std::vector<unsigned char> kBystander = {1, 2, 3};
    const std::vector<unsigned char> k800x600Window = {0x20, 0x03, 0, 0, 0x58, 0x02, 0, 0, 0, 0, 0, 0};
    struct Case {
        const char* name;
        std::function<void()> leave;
        bool inPlace;
    } cases[] = {
        {"a file", [&] { WriteBytes("Options.txt.new", {'h', 'a', 'l', 'f'}); }, false},
        {"a link", [&] { fs::create_symlink(Native("bystander"), Native("Options.txt.new")); }, false},
        {"a folder", [&] { fs::create_directories(Native("Options.txt.new") + "/inside"); }, true},
    };
    for (const Case& c : cases) {
        WriteBytes("Options.txt", kOldRecord);
        WriteBytes("bystander", kBystander);
        c.leave();
        struct stat before {};
        ASSERT_EQ(stat(Native("Options.txt").c_str(), &before), 0);
        CaptureOutOf([&] { EXPECT_EQ(fh.p_OpenReplacement("Options.txt", true), 0) << c.name; });
        // In place: truncated, as opening it for writing does.
        EXPECT_EQ(Bytes("Options.txt").empty(), c.inPlace) << c.name;
        fh.p_UseInt(800);
        fh.p_UseInt(600);
        fh.p_UseBool(false);
        EXPECT_EQ(fh.p_ReplaceFile(), 0) << c.name;
        EXPECT_EQ(Bytes("Options.txt"), k800x600Window) << c.name;
        struct stat after {};
        ASSERT_EQ(stat(Native("Options.txt").c_str(), &after), 0);
        EXPECT_EQ(after.st_ino == before.st_ino, c.inPlace) << c.name;
        EXPECT_EQ(Bytes("bystander"), kBystander) << c.name;
        EXPECT_EQ(fs::is_directory(Native("Options.txt.new") + "/inside"), c.inPlace) << c.name;
        if (!c.inPlace) {
            EXPECT_FALSE(fs::exists(fs::symlink_status(Native("Options.txt.new")))) << c.name;
        }
        fs::remove_all(Native("Options.txt.new"));
    }

    // Written in place, a write that fails is reported, and what reached the
    // file stays.
    fs::create_directory(Native("Options.txt.new"));
    auto seen = std::make_shared<int>(0);
    host::SetFileFaultHook([=](host::FileStep s) { return s == host::FileStep::Write && ++*seen == 2 ? EIO : 0; });
    CaptureOutOf([&] { fh.p_OpenReplacement("Options.txt", true); });
    fh.p_UseInt(1);
    fh.p_UseInt(2);
    fh.p_UseBool(true);
    EXPECT_EQ(fh.p_ReplaceFile(), EIO);
    EXPECT_EQ(Bytes("Options.txt"), (std::vector<unsigned char>{1, 0, 0, 0}));
}

// Where the folder takes no new file, the file itself is written in place;
// where it cannot be opened for writing either, nothing is opened and the
// reason comes back, as from any other failed save: never a fatal error.
TEST_F(FileHandle, WhereNoNewFileCanBeMadeTheFileItselfIsWrittenOrTheReasonGiven) {
    const std::vector<unsigned char> k1024x768Window = {0x00, 0x04, 0, 0, 0x00, 0x03, 0, 0, 0, 0, 0, 0};
    enum class Old { None, Writable, ReadOnly, Folder };
    struct Case {
        const char* name;
        Old old;
        int error;  // of p_OpenReplacement
    } cases[] = {
        {"a writable file", Old::Writable, 0},
        {"a read-only file", Old::ReadOnly, EACCES},
        {"no file", Old::None, EACCES},
        {"a folder of that name", Old::Folder, EISDIR},
    };
    for (const Case& c : cases) {
        fs::remove_all(Native("Options.txt"));
        if (c.old == Old::Folder) {
            fs::create_directory(Native("Options.txt"));
        } else if (c.old != Old::None) {
            WriteBytes("Options.txt", kOldRecord);
            fs::permissions(Native("Options.txt"), fs::perms(c.old == Old::Writable ? 0644 : 0444));
        }
        struct stat before {};
        const bool existed = stat(Native("Options.txt").c_str(), &before) == 0;
        const support::ChildConsole run = SaveInChild(true);
        ASSERT_TRUE(run.ExitedWith(support::kChildReturned)) << c.name << ": " << run.status << "\n" << run.out;
        EXPECT_EQ(SaveResults(run.out),
                  (c.error == 0 ? std::vector<std::string>{"open: 0, open", "replace: 0"}
                                : std::vector<std::string>{"open: " + std::to_string(c.error) + ", not open"}))
            << c.name;
        struct stat after {};
        EXPECT_EQ(stat(Native("Options.txt").c_str(), &after) == 0, existed) << c.name;
        if (existed) {
            EXPECT_EQ(after.st_ino, before.st_ino) << c.name;
        }
        if (c.old == Old::Writable) {
            EXPECT_EQ(Bytes("Options.txt"), k1024x768Window) << c.name;
        } else if (c.old == Old::ReadOnly) {
            EXPECT_EQ(Bytes("Options.txt"), kOldRecord) << c.name;
        }
        EXPECT_FALSE(fs::exists(fs::symlink_status(Native("Options.txt.new")))) << c.name;
    }

    // No data folder at all.
    host::SetDataDir(String(dir_ + "/missing"));
    CaptureOutOf([&] { EXPECT_EQ(fh.p_OpenReplacement("Options.txt", true), ENOENT); });
    EXPECT_FALSE(fh.p_IsOpen());
    EXPECT_FALSE(fs::exists(dir_ + "/missing"));
}

// A folder named as the file, in a folder that takes new files: the new file
// is written and cannot be put in the folder's place.
TEST_F(FileHandle, AReplacementCannotTakeTheNameOfAFolder) {
    fs::create_directories(Native("Options.txt") + "/inside");
    const std::string out = CaptureOutOf([&] { EXPECT_EQ(fh.p_OpenReplacement("Options.txt", true), 0); });
    EXPECT_EQ(out, "Checking it exists...\nChecking :brasco://data/Options.txt\nits a directory...\n");
    fh.p_UseInt(1);
    fh.p_UseInt(2);
    fh.p_UseBool(true);
    EXPECT_EQ(fh.p_ReplaceFile(), EISDIR);
    EXPECT_TRUE(fs::is_directory(Native("Options.txt") + "/inside"));
    EXPECT_FALSE(fs::exists(Native("Options.txt.new")));
}

// A device, a FIFO or a socket is nobody's settings file, whether it is
// Options.txt itself or what its link leads to: it is neither replaced nor
// opened (a FIFO would hold the open until someone reads it), and the save
// fails with a reason of its own. Each save runs in a child that an alarm
// ends if it waits.
TEST_F(FileHandle, OnlyARegularFileIsSavedIntoAndNothingWaits) {
    fs::create_directory(Native("elsewhere"));
    struct Case {
        const char* name;
        std::function<bool()> make;  // false: this system cannot make it here
        const char* node;            // what must stay as it is
        bool folderTakesNoFile;
    } cases[] = {
        {"a link to a device node",
         [&] {
             if (mknod(Native("elsewhere/null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) return false;
             fs::create_symlink(Native("elsewhere/null"), Native("Options.txt"));
             return true;
         },
         "elsewhere/null", false},
        {"a link to a FIFO elsewhere",
         [&] {
             fs::create_symlink("elsewhere/fifo", Native("Options.txt"));
             return mkfifo(Native("elsewhere/fifo").c_str(), 0666) == 0;
         },
         "elsewhere/fifo", false},
        {"a FIFO", [&] { return mkfifo(Native("Options.txt").c_str(), 0666) == 0; }, "Options.txt", false},
        {"a FIFO in a folder that takes no new file",
         [&] { return mkfifo(Native("Options.txt").c_str(), 0666) == 0; }, "Options.txt", true},
        {"a socket",
         [&] {
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             const std::string path = Native("Options.txt");
             if (path.size() >= sizeof address.sun_path) return false;
             path.copy(address.sun_path, path.size());
             const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
             const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
             close(fd);
             return bound;
         },
         "Options.txt", false},
    };
    EXPECT_EQ(FileErrorText(kNotRegularFile), String("Not a regular file"));
    for (const Case& c : cases) {
        for (const char* name : {"Options.txt", "elsewhere/null", "elsewhere/fifo"}) fs::remove(Native(name));
        if (!c.make()) {
            std::printf("skipped \"%s\": it cannot be made here\n", c.name);
            continue;
        }
        struct stat before {};
        ASSERT_EQ(lstat(Native(c.node).c_str(), &before), 0) << c.name;
        const support::ChildConsole run = SaveInChild(c.folderTakesNoFile, [] { alarm(10); });
        ASSERT_TRUE(run.ExitedWith(support::kChildReturned))
            << c.name << (run.KilledBy(SIGALRM) ? ": the save waited" : "") << "\n" << run.out;
        EXPECT_EQ(SaveResults(run.out),
                  std::vector<std::string>{"open: " + std::to_string(kNotRegularFile) + ", not open"})
            << c.name;
        struct stat after {};
        ASSERT_EQ(lstat(Native(c.node).c_str(), &after), 0) << c.name;
        EXPECT_EQ(after.st_ino, before.st_ino) << c.name;
        EXPECT_EQ(after.st_mode, before.st_mode) << c.name;
        EXPECT_EQ(after.st_rdev, before.st_rdev) << c.name;
        EXPECT_FALSE(fs::exists(fs::symlink_status(Native("Options.txt.new")))) << c.name;
        EXPECT_FALSE(fs::exists(fs::symlink_status(Native("elsewhere/null.new")))) << c.name;
        EXPECT_FALSE(fs::exists(fs::symlink_status(Native("elsewhere/fifo.new")))) << c.name;
    }
}

// Under a file-size limit a write fails with EFBIG, as the game sets its
// signals up: reported like a full disk, with the old file whole when a new
// one was being written. Written in place (a folder that takes no new file)
// the file keeps what went in before the limit.
TEST_F(FileHandle, AWritePastTheFileSizeLimitFailsAndTheGameGoesOn) {
    const std::vector<unsigned char> kFirstTwoInts = {0x00, 0x04, 0, 0, 0x00, 0x03, 0, 0};
    struct Case {
        const char* name;
        rlim_t limit;
        bool inPlace;
        std::vector<unsigned char> left;
    } cases[] = {
        {"no byte allowed", 0, false, kOldRecord},
        {"two integers allowed", 8, false, kOldRecord},
        {"written in place, two integers allowed", 8, true, kFirstTwoInts},
    };
    for (const Case& c : cases) {
        WriteBytes("Options.txt", kOldRecord);
        const support::ChildConsole run = SaveInChild(c.inPlace, [&] {
            host::IgnoreFileSizeLimitSignal();
            const rlimit limit{c.limit, c.limit};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
        ASSERT_TRUE(run.ExitedWith(support::kChildReturned)) << c.name << ": " << run.status;
        EXPECT_EQ(SaveResults(run.out), (std::vector<std::string>{"open: 0, open", "replace: " + std::to_string(EFBIG)}))
            << c.name;
        EXPECT_EQ(Bytes("Options.txt"), c.left) << c.name;
        EXPECT_FALSE(fs::exists(fs::symlink_status(Native("Options.txt.new")))) << c.name;
    }
}

}  // namespace
