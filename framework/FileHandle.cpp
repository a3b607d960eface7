#include "framework/FileHandle.h"

#include <cerrno>

#include "framework/conversion.h"
#include "host/Runtime.h"

namespace {
// The new file of a replacement lies beside the one it replaces, so the
// rename never crosses file systems.
String ReplacementPath(const String& path) { return path + ".new"; }
}  // namespace

String c_FileHandlerClass::p_LongFilename(const String& filename, bool /*internal*/) {
    if (c_ConvertClass::m_Left(filename, 9) == "brasco://") return filename;
    return "brasco://data/" + filename;
}

bool c_FileHandlerClass::p_FileExists(const String& filename) {
    Print("Checking :" + filename);
    switch (FileType(p_LongFilename(filename, false))) {
        case 1:
            Print("its a file...");
            return true;
        case 2:
            Print("its a directory...");
            return false;
        default:
            Print("I dunno");
            return false;
    }
}

bool c_FileHandlerClass::p_OpenFile(const String& filename, bool writeable, bool internal) {
    const String path = p_LongFilename(filename, internal);
    Open(path, path, writeable);
    return false;
}

bool c_FileHandlerClass::p_OpenReplacement(const String& filename, bool internal) {
    const String path = p_LongFilename(filename, internal);
    Open(path, ReplacementPath(path), true);
    if (FileOk) replacing_ = path;
    return false;
}

// Checks path and reports on it, then opens openPath, which is path itself
// except for a replacement.
void c_FileHandlerClass::Open(const String& path, const String& openPath, bool writeable) {
    FileOk = false;
    replacing_ = String();
    // Let go of a stream the last user left open before looking at the file:
    // its unwritten bytes must reach the disk before the size is taken or the
    // file is opened again.
    if (FileHand) FileHand->Close();
    Print("Checking it exists...");
    std::shared_ptr<FileStream> opened;
    bool attempted = false;
    if (p_FileExists(path)) {
        Size = FileSize(path);
        Print("It does with a size of " + String(Size));
        opened = FileStream::Open(openPath, writeable ? "w" : "r");
        attempted = true;
    } else if (writeable) {
        opened = FileStream::Open(openPath, "w");
        attempted = true;
    }
    if (opened) {
        FileHand = opened;
        writing = writeable;
        FileOk = true;
    }
    // A missing file opened for reading is an error too: every caller tests
    // for the file first, so reaching here means the file vanished.
    if (!opened && (attempted || !writeable)) {
        Print("*** Error opening file " + path + " ***");
        Error("Error opening file " + path);
    }
}

void ReadBeyondEndOfFile() { Error("Error:cant read beyond end of file"); }

int c_FileHandlerClass::p_UseInt(int value) {
    if (writing) {
        FileHand->WriteInt(value);
        return 0;
    }
    if (!FileHand || FileHand->Eof() == 1) ReadBeyondEndOfFile();
    return FileHand->ReadInt();
}

bool c_FileHandlerClass::p_UseBool(bool value) {
    if (writing) {
        FileHand->WriteInt(value ? 1 : 0);
        return false;
    }
    if (!FileHand || FileHand->Eof() == 1) ReadBeyondEndOfFile();
    return FileHand->ReadInt() != 0;
}

void c_FileHandlerClass::p_ReadInts(int* values, int count) {
    if (count <= 0) return;
    if (p_BytesLeft() / 4 < count) ReadBeyondEndOfFile();
    FileHand->ReadInts(values, count);
}

int c_FileHandlerClass::p_BytesLeft() { return FileHand ? FileHand->Length() - FileHand->Position() : 0; }

int c_FileHandlerClass::p_SeekPos() { return FileHand ? FileHand->Position() : 0; }

void c_FileHandlerClass::p_SeekTo(int newposition) {
    if (FileHand) FileHand->Seek(newposition);
}

int c_FileHandlerClass::p_CloseFile() {
    if (!FileHand) return 0;
    FileHand->Close();
    return FileHand->WriteError();
}

int c_FileHandlerClass::p_ReplaceFile() {
    if (!FileHand || replacing_.Length() == 0) return EBADF;
    const String target = replacing_;
    const String written = ReplacementPath(target);
    replacing_ = String();
    FileHand->Flush();
    FileHand->Close();
    int error = FileHand->WriteError();
    if (error == 0) error = RenameFile(written, target);
    if (error != 0) DeleteFile(written);
    return error;
}

bool c_FileHandlerClass::p_IsOpen() { return FileOk; }
