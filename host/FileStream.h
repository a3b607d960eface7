// Binary file streams of 32-bit little-endian integers, and file queries.
#pragma once

#include <cstdio>
#include <memory>

#include "host/String.h"

class FileStream {
public:
    // Mode "r" reads from the start; "w" creates or truncates. Returns null
    // when the file cannot be opened. "brasco://data/" names the data folder.
    static std::shared_ptr<FileStream> Open(const String& path, const String& mode);
    ~FileStream();

    // `count` integers in one read, as from `count` calls of ReadInt.
    void ReadInts(int* values, int count);
    // A short read is the fatal "StreamReadError" of an uncaught exception.
    int ReadInt();
    void WriteInt(int value);
    int Eof();  // 1 when the position equals the length
    int Position();
    int Length();
    int Seek(int position);
    void Close();

private:
    FileStream(std::FILE* file, int length) : file_(file), length_(length) {}
    std::FILE* file_;
    int position_ = 0;  // tracked here so end-of-file tests cost no seeks
    int length_;
};

// 0 missing, 1 file, 2 directory.
int FileType(const String& path);
int FileSize(const String& path);  // -1 when missing
// The text after the last '.' of the last path component, or "".
String ExtractExt(const String& path);

namespace host {

// The folder "brasco://data/" stands for; by default "data" next to the
// executable.
void SetDataDir(const String& dir);
String DataDir();
// Turns a "brasco://data/" path into a native one; other paths pass through.
std::string NativePath(const String& path);

}  // namespace host
