// The single file handle: one stream at a time, data-folder paths, and
// symmetric integer records (the same calls write and read a record).
#pragma once

#include <memory>

#include "host/FileStream.h"
#include "host/String.h"

// The fatal error of reading past the end of a file.
[[noreturn]] void ReadBeyondEndOfFile();

class c_FileHandlerClass {
public:
    static std::shared_ptr<c_FileHandlerClass> m_new() { return std::make_shared<c_FileHandlerClass>(); }

    std::shared_ptr<FileStream> FileHand;
    bool FileOk = false;
    bool writing = false;
    int Size = 0;

    String p_LongFilename(const String& filename, bool internal);
    bool p_FileExists(const String& filename);
    bool p_OpenFile(const String& filename, bool writeable, bool internal);
    int p_UseInt(int value);
    bool p_UseBool(bool value);
    // Reading: `count` integers with one read of the stream. A file too short
    // for them ends with the end-of-file error, before anything is read.
    void p_ReadInts(int* values, int count);
    // Bytes from the position to the end of the file, 0 without a stream.
    int p_BytesLeft();
    int p_SeekPos();
    void p_SeekTo(int newposition);
    // 0 when everything written since the open reached the file, otherwise
    // the system's error number of the first write, flush or close that
    // failed (p_UseInt and p_UseBool cannot say; their failures wait here).
    int p_CloseFile();
    bool p_IsOpen();

    // Saving a file whole: p_OpenReplacement opens a new file for writing
    // beside filename (beside the file its links lead to, when it is a link),
    // with the checks, console lines and fatal error of opening filename
    // itself, and leaves filename as it is; after the writes, p_ReplaceFile
    // flushes and closes the new file and renames it over filename, so
    // filename is always the old file or the new one, whole.
    // Where the folder cannot take a new file, filename itself is opened for
    // writing instead, as p_OpenFile does, and p_ReplaceFile only closes it.
    // Only a regular file is ever written or replaced: where filename, or
    // what its links lead to, is a device, a FIFO or a socket, nothing is
    // opened (nothing waits) and the error is kNotRegularFile.
    // p_OpenReplacement gives 0 with a stream open, or the error number with
    // nothing opened and filename untouched: a full disk, not a regular file,
    // or neither the new file nor filename could be opened for writing.
    // p_ReplaceFile gives 0, or the error number with the new file removed
    // and filename untouched. FileErrorText says what a number means.
    int p_OpenReplacement(const String& filename, bool internal);
    int p_ReplaceFile();

private:
    bool BeginOpen(const String& path);
    void Hold(const std::shared_ptr<FileStream>& opened, bool writeable, const String& path);

    // While a save is open: the file it writes and the one that file takes
    // the place of, the same path when written in place; empty otherwise.
    String written_, replacing_;
};
