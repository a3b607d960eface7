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
    // A missing file opened for reading is an error too: every caller tests
    // for the file first, so reaching here means the file vanished.
    const bool exists = BeginOpen(path);
    Hold(exists || writeable ? FileStream::Open(path, writeable ? "w" : "r") : nullptr, writeable, path);
    return false;
}

int c_FileHandlerClass::p_OpenReplacement(const String& filename, bool internal) {
    const String path = p_LongFilename(filename, internal);
    BeginOpen(path);
    // Renaming over the file the links lead to keeps the links.
    const String target = FollowLinks(path);
    // A device, a FIFO or a socket in the file's place (or at the end of its
    // links) is nobody's settings file: it is neither replaced nor opened.
    if (const int special = SpecialFileError(target)) return special;
    const String written = ReplacementPath(target);
    // Left by a save killed before its rename.
    DeleteFile(written);
    int error = 0;
    if (const auto created = FileStream::CreateNew(written, target, &error)) {
        Hold(created, true, path);
        written_ = written;
        replacing_ = target;
        return 0;
    }
    // Truncating the file in place on a full disk could lose it.
    if (error == ENOSPC || error == EDQUOT) return error;
    // The folder takes no new file (no write permission, something in the
    // way of the name) while the file itself may still be writable. Where it
    // is not either, saving fails like any other failed save: no reason to
    // stop the game.
    const auto inPlace = FileStream::RewriteRegular(path, &error);
    if (!inPlace) return error;
    Hold(inPlace, true, path);
    written_ = replacing_ = path;
    return 0;
}

// The start of every open: lets go of the last stream, then checks path with
// the console lines of opening it. True when path names a file.
bool c_FileHandlerClass::BeginOpen(const String& path) {
    FileOk = false;
    written_ = replacing_ = String();
    // A stream the last user left open: its unwritten bytes must reach the
    // disk before the size is taken or the file is opened again.
    if (FileHand) FileHand->Close();
    Print("Checking it exists...");
    if (!p_FileExists(path)) return false;
    Size = FileSize(path);
    Print("It does with a size of " + String(Size));
    return true;
}

// Takes the stream an open of path gave, or stops the game when there is none.
void c_FileHandlerClass::Hold(const std::shared_ptr<FileStream>& opened, bool writeable, const String& path) {
    if (!opened) {
        Print("*** Error opening file " + path + " ***");
        Error("Error opening file " + path);
    }
    FileHand = opened;
    writing = writeable;
    FileOk = true;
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
    const String written = written_;
    written_ = replacing_ = String();
    FileHand->Flush();
    FileHand->Close();
    int error = FileHand->WriteError();
    if (written == target) return error;
    // Whatever took the file's place meanwhile is checked again.
    if (error == 0) error = SpecialFileError(target);
    if (error == 0) error = RenameFile(written, target);
    if (error != 0) DeleteFile(written);
    return error;
}

bool c_FileHandlerClass::p_IsOpen() { return FileOk; }
