// Binary file streams of 32-bit little-endian integers, and file queries.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>

#include "host/String.h"

class FileStream {
public:
    // Mode "r" reads from the start; "w" creates or truncates. Returns null
    // when the file cannot be opened. "brasco://data/" names the data folder.
    static std::shared_ptr<FileStream> Open(const String& path, const String& mode);
    // A new file for writing, made by this call: it fails when anything of
    // that name exists, a link or a folder included. It takes the permission
    // bits and, as far as the system lets it, the owner of the file `like`
    // names, when there is one. Null when it cannot be made, with the
    // system's error number in *error.
    static std::shared_ptr<FileStream> CreateNew(const String& path, const String& like, int* error);
    // The regular file path leads to, made when missing, opened for writing
    // from its start (truncated). Anything else of that name (a device, a
    // FIFO, a socket) is neither opened nor changed: null with
    // kNotRegularFile. The open never waits, not even on a FIFO. Null with
    // the system's error number in *error when the file cannot be opened.
    static std::shared_ptr<FileStream> RewriteRegular(const String& path, int* error);
    ~FileStream();

    // `count` integers in one read, as from `count` calls of ReadInt.
    void ReadInts(int* values, int count);
    // A short read is the fatal "StreamReadError" of an uncaught exception.
    int ReadInt();
    // The write side never fails silently: WriteInt, Flush and Close return
    // false when the bytes have not reached the file. The first failure
    // sticks to the stream: later writes are refused and Flush and Close
    // report it as well. Writes are unbuffered, so a failure shows at the
    // WriteInt that met it.
    bool WriteInt(int value);
    bool Flush();  // onto the disk itself, not just the system's cache
    int Eof();     // 1 when the position equals the length
    int Position();
    int Length();
    int Seek(int position);
    bool Close();
    // The system's error number of the first failed write, flush or close;
    // 0 while everything written has reached the file.
    int WriteError() const { return error_; }

private:
    // A stream that writes through fd, or null with fd closed.
    static std::shared_ptr<FileStream> Writer(int fd, int* error);
    FileStream(std::FILE* file, int length, bool writes) : file_(file), length_(length), writes_(writes) {}
    bool Fail(int error);
    std::FILE* file_;
    int position_ = 0;  // tracked here so end-of-file tests cost no seeks
    int length_;
    bool writes_;
    int error_ = 0;
};

// The error number of a save refused because what it would write is neither
// a regular file nor missing: above every number the system itself uses.
inline constexpr int kNotRegularFile = 4096;
// What an error number of the file functions means, as strerror says it.
String FileErrorText(int error);
// kNotRegularFile when path, past its links, leads to something other than a
// regular file or a folder (a device, a FIFO, a socket), otherwise 0. Only
// looks: opening a FIFO can wait for ever, opening a device can act.
int SpecialFileError(const String& path);

// 0 missing, 1 file, 2 directory.
int FileType(const String& path);
int FileSize(const String& path);  // -1 when missing
// The text after the last '.' of the last path component, or "".
String ExtractExt(const String& path);
// Puts file `from` in the place of `to` in one step, so `to` is always either
// the old file or the new one. 0, or the system's error number.
int RenameFile(const String& from, const String& to);
// Removes a file or a link, never a folder.
bool DeleteFile(const String& path);
// Where path leads past its symbolic links, a link to nothing yet included;
// path itself when it is no link.
String FollowLinks(const String& path);

namespace host {

// The folder "brasco://data/" stands for; by default "data" next to the
// executable.
void SetDataDir(const String& dir);
String DataDir();
// Turns a "brasco://data/" path into a native one; other paths pass through.
std::string NativePath(const String& path);

// Test seam for the write side: the hook runs before every write, flush and
// close of a stream opened for writing, before every CreateNew and before
// every RenameFile; a nonzero result makes that step fail with that error
// number without doing it (a failed close still lets go of the file).
// nullptr removes it.
enum class FileStep { Write, Flush, Close, Rename, Create };
using FileFaultHook = std::function<int(FileStep step)>;
void SetFileFaultHook(FileFaultHook hook);

}  // namespace host
