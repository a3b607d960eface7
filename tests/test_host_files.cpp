// Integer streams on disk and the file queries.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "host/FileStream.h"

namespace {

// A fresh folder standing in for the data folder while a test runs.
class DataDirTest : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/zenthar-files-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        saved_ = host::DataDir();
        host::SetDataDir(String(dir_.string()));
    }
    void TearDown() override {
        host::SetDataDir(saved_);
        std::filesystem::remove_all(dir_);
    }
    std::vector<unsigned char> Bytes(const char* name) {
        std::ifstream in(dir_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path dir_;
    String saved_;
};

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
    EXPECT_EQ(FileType("brasco://data/ints.bin"), 1);
    EXPECT_EQ(FileSize("brasco://data/ints.bin"), 12);

    auto in = FileStream::Open("brasco://data/ints.bin", "r");
    ASSERT_TRUE(in);
    EXPECT_EQ(in->ReadInt(), 0x01020304);
    EXPECT_EQ(in->ReadInt(), -2);
    EXPECT_EQ(in->Eof(), 0);
    EXPECT_EQ(in->ReadInt(), 1);
    EXPECT_EQ(in->Eof(), 1);

    EXPECT_EQ(in->Seek(4), 4);
    EXPECT_EQ(in->Position(), 4);
    EXPECT_EQ(in->ReadInt(), -2);
    EXPECT_EQ(in->Seek(0), 0);
    EXPECT_EQ(in->ReadInt(), 0x01020304);
}

TEST_F(DataDirTest, ManyIntegersInOneReadAreTheIntegersOneByOne) {
    {
        auto out = FileStream::Open("brasco://data/ints.bin", "w");
        for (int value : {0x01020304, -2, 1, 7}) out->WriteInt(value);
    }
    auto in = FileStream::Open("brasco://data/ints.bin", "r");
    int values[3] = {};
    in->ReadInts(values, 0);
    EXPECT_EQ(in->Position(), 0);
    in->ReadInts(values, 3);
    EXPECT_EQ(std::vector<int>(values, values + 3), (std::vector<int>{0x01020304, -2, 1}));
    EXPECT_EQ(in->Position(), 12);
    EXPECT_EQ(in->ReadInt(), 7);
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
    EXPECT_FALSE(FileStream::Open("brasco://data/f.bin", "rw"));
    EXPECT_EQ(FileType("brasco://data/missing.bin"), 0);
    EXPECT_EQ(FileSize("brasco://data/missing.bin"), -1);
    EXPECT_EQ(FileType("brasco://data/"), 2);
}

TEST_F(DataDirTest, ShortReadIsFatal) {
    std::ofstream(dir_ / "short.bin", std::ios::binary) << "abcdef";
    auto in = FileStream::Open("brasco://data/short.bin", "r");
    ASSERT_TRUE(in);
    EXPECT_EQ(in->ReadInt(), 0x64636261);
    EXPECT_EXIT(in->ReadInt(), testing::ExitedWithCode(255), "Brasco Runtime Error : Uncaught exception: StreamReadError");
}

TEST(ExtractExt, TakesTheTextAfterTheLastDotOfTheName) {
    struct Case {
        const char* path;
        const char* ext;
    } cases[] = {
        {"Aradis.txt", "txt"}, {"brasco://data/GameData.vrx", "vrx"}, {"a.tar.gz", "gz"}, {"logo.PNG", "PNG"},
        {"noext", ""},         {"dir.d/file", ""},                     {"trailing.", ""}, {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ExtractExt(c.path), String(c.ext)) << c.path;
}

}  // namespace
