#include "framework/FileHandle.h"

#include "framework/conversion.h"
#include "host/Runtime.h"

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
    FileOk = false;
    // Let go of a stream the last user left open before looking at the file:
    // its unwritten bytes must reach the disk before the size is taken or the
    // file is opened again.
    if (FileHand) FileHand->Close();
    Print("Checking it exists...");
    const String path = p_LongFilename(filename, internal);
    std::shared_ptr<FileStream> opened;
    bool attempted = false;
    if (p_FileExists(path)) {
        Size = FileSize(path);
        Print("It does with a size of " + String(Size));
        opened = FileStream::Open(path, writeable ? "w" : "r");
        attempted = true;
    } else if (writeable) {
        opened = FileStream::Open(path, "w");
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
    return false;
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
    if (FileHand) FileHand->Close();
    return 0;
}

bool c_FileHandlerClass::p_IsOpen() { return FileOk; }
