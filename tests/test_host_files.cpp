// Integer streams on disk and the file queries.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "host/FileStream.h"
#include "pack_fixtures.h"

namespace {

// A fresh folder standing in for the data folder while a test runs.
class DataDirTest : public testing::Test {
protected:
    // Reads the whole named file from the scratch folder as raw bytes, so tests see exactly what
    // reached disk without going through FileStream; a missing file gives an empty vector.
    std::vector<unsigned char> Bytes(const char* name) {
        std::ifstream in(dir_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    packtest::ScratchDataDir scratch_;
    // Built from scratch_, which is declared just above it; members are initialised in declaration
    // order, so swapping these two lines would call Path() on an object not yet constructed.
    std::filesystem::path dir_ = scratch_.Path();
};

// 0x01020304 is stored least significant byte first as 4, 3, 2, 1, and -2 as its two's complement
// 0xFFFFFFFE, which is FE FF FF FF.
TEST_F(DataDirTest, IntegersRoundTripAsLittleEndianBytes) {
    auto out = FileStream::Open("brasco://data/ints.bin", "w");
    ASSERT_TRUE(out);
    out->WriteInt(0x01020304);
    out->WriteInt(-2);
    out->WriteInt(1);
    EXPECT_EQ(out->Position(), 12);
    out->Close();

    EXPECT_EQ(Bytes("ints.bin"),
              (std::vector<unsigned char>{4, 3, 2, 1, 0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0}));
    // A regular file gives 1; later checks show 2 for a folder and 0 when nothing is there.
    EXPECT_EQ(FileType("brasco://data/ints.bin"), 1);
    EXPECT_EQ(FileSize("brasco://data/ints.bin"), 12);

    auto in = FileStream::Open("brasco://data/ints.bin", "r");
    ASSERT_TRUE(in);
    EXPECT_EQ(in->ReadInt(), 0x01020304);
    EXPECT_EQ(in->ReadInt(), -2);
    EXPECT_EQ(in->Eof(), 0);
    EXPECT_EQ(in->ReadInt(), 1);
    // Eof turns 1 only once all 12 bytes have been read: after the second integer four bytes
    // remain, so it still gives 0.
    EXPECT_EQ(in->Eof(), 1);

    // Seek returns the new byte position; offset 4 is the start of the second integer.
    EXPECT_EQ(in->Seek(4), 4);
    EXPECT_EQ(in->Position(), 4);
    EXPECT_EQ(in->ReadInt(), -2);
    EXPECT_EQ(in->Seek(0), 0);
    EXPECT_EQ(in->ReadInt(), 0x01020304);
}

TEST_F(DataDirTest, ManyIntegersInOneReadAreTheIntegersOneByOne) {
    {
        // The writer lives in its own block so it is destroyed, and the file closed, before the
        // file is reopened for reading.
        auto out = FileStream::Open("brasco://data/ints.bin", "w");
        for (int value : {0x01020304, -2, 1, 7}) out->WriteInt(value);
    }
    auto in = FileStream::Open("brasco://data/ints.bin", "r");
    int values[3] = {};
    // A count of zero reads nothing and leaves the position at 0.
    in->ReadInts(values, 0);
    EXPECT_EQ(in->Position(), 0);
    in->ReadInts(values, 3);
    EXPECT_EQ(std::vector<int>(values, values + 3), (std::vector<int>{0x01020304, -2, 1}));
    EXPECT_EQ(in->Position(), 12);
    EXPECT_EQ(in->ReadInt(), 7);
    // From offset 8 only two integers remain, so asking for three is a short read and ends the
    // process with code 255.
    in->Seek(8);
    EXPECT_EXIT(in->ReadInts(values, 3), testing::ExitedWithCode(255),
                "Brasco Runtime Error : Uncaught exception: StreamReadError");
}

TEST_F(DataDirTest, WritingTruncatesAndMissingFilesDoNotOpen) {
    {
        auto out = FileStream::Open("brasco://data/f.bin", "w");
        out->WriteInt(1);
        out->WriteInt(2);
    }
    {
        auto out = FileStream::Open("brasco://data/f.bin", "w");
        out->WriteInt(3);
    }
    EXPECT_EQ(FileSize("brasco://data/f.bin"), 4);
    EXPECT_FALSE(FileStream::Open("brasco://data/missing.bin", "r"));
    // Only "r" and "w" open a file here; "rw" gives an empty pointer.
    EXPECT_FALSE(FileStream::Open("brasco://data/f.bin", "rw"));
    EXPECT_EQ(FileType("brasco://data/missing.bin"), 0);
    // A missing file reports size -1, so 0 remains a real size.
    EXPECT_EQ(FileSize("brasco://data/missing.bin"), -1);
    EXPECT_EQ(FileType("brasco://data/"), 2);
}

TEST_F(DataDirTest, ShortReadIsFatal) {
    // Six bytes make one full integer plus two spare bytes, so the second ReadInt is short.
    std::ofstream(dir_ / "short.bin", std::ios::binary) << "abcdef";
    auto in = FileStream::Open("brasco://data/short.bin", "r");
    ASSERT_TRUE(in);
    EXPECT_EQ(in->ReadInt(), 0x64636261);
    EXPECT_EXIT(in->ReadInt(), testing::ExitedWithCode(255), "Brasco Runtime Error : Uncaught exception: StreamReadError");
}

// Fails the nth time `step` comes, with `error`.
void FailAt(host::FileStep step, int nth, int error) {
    // The counter sits behind a shared_ptr so each copy of the lambda shares one count that can be
    // incremented across calls.
    auto seen = std::make_shared<int>(0);
    // The hook returns the error to inject, or 0 to let the step run; only the nth call of the
    // matching step fails.
    host::SetFileFaultHook([=](host::FileStep s) { return s == step && ++*seen == nth ? error : 0; });
}

class WriteSide : public DataDirTest {
protected:
    // Removes the fault hook before the base teardown so an injected failure cannot carry into the
    // next test, even after an ASSERT ends a test early.
    void TearDown() override {
        host::SetFileFaultHook(nullptr);
        DataDirTest::TearDown();
    }
};

TEST_F(WriteSide, EveryWriteReachesTheFileAtOnce) {
    auto out = FileStream::Open("brasco://data/w.bin", "w");
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->WriteInt(7));
    EXPECT_TRUE(out->WriteInt(-1));
    // Nothing waits in a buffer: a kill now would keep both integers.
    EXPECT_EQ(Bytes("w.bin"), (std::vector<unsigned char>{7, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_TRUE(out->Flush());
    EXPECT_TRUE(out->Close());
    EXPECT_EQ(out->WriteError(), 0);
}

TEST_F(WriteSide, AFailedWriteIsReportedThenAndAtClose) {
    // /dev/full refuses every byte, as a full disk does.
    auto full = FileStream::Open("/dev/full", "w");
    ASSERT_TRUE(full);
    EXPECT_FALSE(full->WriteInt(1));
    EXPECT_EQ(full->WriteError(), ENOSPC);
    // The error sticks: Close also fails and WriteError still reports ENOSPC.
    EXPECT_FALSE(full->Close());
    EXPECT_EQ(full->WriteError(), ENOSPC);

    std::ofstream(dir_ / "r.bin", std::ios::binary) << "abcd";
    auto reading = FileStream::Open("brasco://data/r.bin", "r");
    ASSERT_TRUE(reading);
    // A stream opened for reading refuses writes with EBADF, as a stream after Close does below.
    EXPECT_FALSE(reading->WriteInt(1));
    EXPECT_EQ(reading->WriteError(), EBADF);

    auto closed = FileStream::Open("brasco://data/c.bin", "w");
    ASSERT_TRUE(closed->Close());
    EXPECT_FALSE(closed->WriteInt(1));
    EXPECT_EQ(closed->WriteError(), EBADF);
    EXPECT_EQ(Bytes("c.bin").size(), 0u);
}

// In the Write, 2 case the first integer lands (4 bytes), the second fails with EIO, and because
// the error sticks, Flush and Close fail too; a Flush failure leaves both integers (8 bytes) on
// disk.
TEST_F(WriteSide, AFailingStepIsReportedThereAndSticks) {
    struct Case {
        host::FileStep step;
        int nth;
        int error;
        size_t bytesOnDisk;
    } cases[] = {
        {host::FileStep::Write, 1, ENOSPC, 0},
        {host::FileStep::Write, 2, EIO, 4},
        {host::FileStep::Flush, 1, EIO, 8},
        {host::FileStep::Close, 1, ENOSPC, 8},
    };
    for (const Case& c : cases) {
        FailAt(c.step, c.nth, c.error);
        // Opening with "w" truncates, so every case starts from an empty f.bin.
        auto out = FileStream::Open("brasco://data/f.bin", "w");
        ASSERT_TRUE(out);
        const bool first = out->WriteInt(1);
        const bool second = out->WriteInt(2);
        const bool flushed = out->Flush();
        EXPECT_EQ(first, c.step != host::FileStep::Write || c.nth != 1) << c.error;
        EXPECT_EQ(second, c.step != host::FileStep::Write) << c.error;
        EXPECT_EQ(flushed, c.step == host::FileStep::Close) << c.error;
        EXPECT_FALSE(out->Close());
        EXPECT_EQ(out->WriteError(), c.error);
        EXPECT_EQ(Bytes("f.bin").size(), c.bytesOnDisk) << c.error;
        // Cleared per case so the next FailAt starts its own count.
        host::SetFileFaultHook(nullptr);
    }
}

TEST_F(WriteSide, RenameFilePutsOneFileInTheOthersPlace) {
    std::ofstream(dir_ / "new", std::ios::binary) << "new!";
    std::ofstream(dir_ / "old", std::ios::binary) << "old";
    // RenameFile returns 0 on success and otherwise an errno value; an existing target is
    // replaced.
    EXPECT_EQ(RenameFile("brasco://data/new", "brasco://data/old"), 0);
    EXPECT_EQ(Bytes("old"), (std::vector<unsigned char>{'n', 'e', 'w', '!'}));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "new"));

    EXPECT_EQ(RenameFile("brasco://data/missing", "brasco://data/old"), ENOENT);
    std::filesystem::create_directory(dir_ / "sub");
    std::ofstream(dir_ / "sub" / "x", std::ios::binary) << "x";
    EXPECT_EQ(RenameFile("brasco://data/old", "brasco://data/sub"), EISDIR);
    FailAt(host::FileStep::Rename, 1, EIO);
    // The injected failure leaves both names untouched: old keeps its four bytes and other is not
    // created.
    EXPECT_EQ(RenameFile("brasco://data/old", "brasco://data/other"), EIO);
    EXPECT_EQ(Bytes("old").size(), 4u);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "other"));

    EXPECT_TRUE(DeleteFile("brasco://data/old"));
    EXPECT_FALSE(DeleteFile("brasco://data/old"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "old"));
    // Files only: an empty folder of the name is left alone.
    std::filesystem::create_directory(dir_ / "empty");
    EXPECT_FALSE(DeleteFile("brasco://data/empty"));
    EXPECT_TRUE(std::filesystem::is_directory(dir_ / "empty"));
}

TEST(ExtractExt, TakesTheTextAfterTheLastDotOfTheName) {
    struct Case {
        const char* path;
        const char* ext;
    } cases[] = {
        {"Aradis.txt", "txt"}, {"brasco://data/GameData.vrx", "vrx"}, {"a.tar.gz", "gz"}, {"logo.PNG", "PNG"},
        {"noext", ""},         {"dir.d/file", ""},                     {"trailing.", ""}, {"", ""},
    };
    // Only the last path component counts, so a dot in a folder name or a trailing dot yields an
    // empty extension.
    for (const Case& c : cases) EXPECT_EQ(ExtractExt(c.path), String(c.ext)) << c.path;
}

}  // namespace
