#include "framework/PackLoader.h"

#include <cstdint>
#include <string>

#include "framework/FileHandle.h"
#include "framework/framework.h"
#include "framework/random.h"
#include "host/FileStream.h"
#include "host/Runtime.h"

c_PackScrambler::c_PackScrambler(c_RNDGenerator& generator, int key) : generator_(generator) {
    generator_.p_Seed(key, 1);
}

int c_PackScrambler::p_Scramble(int plain) { return WrapAdd(plain, generator_.p_Generate(255)); }

int c_PackScrambler::p_Unscramble(int stored) { return WrapSub(stored, generator_.p_Generate(255)); }

bool PackIsImageName(const String& name) {
    const String ext = ExtractExt(name).ToUpper();
    return ext == "PNG" || ext == "JPG" || ext == "TGA" || ext == "GIF" || ext == "BMP" || ext == "JPEG";
}

namespace {

// A count or length that the file cannot hold: stop before anything is read
// or allocated from it, so a damaged pack never becomes a crash, a huge
// allocation or a long loop.
[[noreturn]] void PackDamaged(c_FileHandlerClass& files, const String& packfile) {
    files.p_CloseFile();
    Error("Pack file damaged: " + packfile);
}

}  // namespace

std::shared_ptr<c_PackFileClass> c_PackerLoaderClass::p_ExtractFile(const String& packfile, const String& filename,
                                                                    int key, bool pixeldata) {
    c_FileHandlerClass& files = *bb_framework_Framework->FileSystem;
    c_RNDGenerator& random = *bb_framework_Framework->Random;

    if (!files.p_FileExists("brasco://data/" + packfile)) Error("No file to load");
    files.p_OpenFile(packfile, false, false);
    const int64_t fileSize = files.Size;
    auto bytesLeft = [&] { return fileSize - files.p_SeekPos(); };

    if (bytesLeft() < 4) PackDamaged(files, packfile);
    Version = files.p_UseInt(0);
    Print("Pack Version:" + String(Version));
    if (bytesLeft() < 4) PackDamaged(files, packfile);
    ItemCount = files.p_UseInt(0);
    Print("Pack Item Count:" + String(ItemCount));
    // Every entry takes at least its four 32-bit fields.
    if (ItemCount < 0 || ItemCount > bytesLeft() / 16) PackDamaged(files, packfile);

    List<c_PackItemsClass> entries;
    int BytesMissed = 0;
    int64_t totalData = 0;
    bool found = false;
    for (int item = 0; item < ItemCount; ++item) {
        if (bytesLeft() < 16) PackDamaged(files, packfile);
        auto entry = c_PackItemsClass::m_new();
        entry->Width = files.p_UseInt(0);
        entry->Height = files.p_UseInt(0);
        entry->DataLength = files.p_UseInt(0);
        entry->StringLength = files.p_UseInt(0);
        if (entry->DataLength < 0 || entry->StringLength < 0 || entry->StringLength > bytesLeft() / 4)
            PackDamaged(files, packfile);
        totalData += entry->DataLength;

        c_PackScrambler names(random, key);
        std::u16string units;
        units.reserve(static_cast<size_t>(entry->StringLength));
        for (int j = 0; j < entry->StringLength; ++j)
            units += static_cast<char16_t>(names.p_Unscramble(files.p_UseInt(0)) & 0xFFFF);
        entry->Filename = String(std::move(units));
        entries.AddLast(entry);

        if (ExtractExt(entry->Filename) == "txt")
            Print("Item:" + entry->Filename + " / " + String(entry->Width) + " x " + String(entry->Height) +
                  "  size:" + String(entry->DataLength));
        if (entry->Filename != filename) {
            if (!found) BytesMissed = WrapAdd(BytesMissed, entry->DataLength);
        } else {
            found = true;
        }
    }
    if (totalData > bytesLeft()) PackDamaged(files, packfile);

    for (const auto& entry : entries) {
        if (entry->Filename != filename) continue;
        const int Size = entry->DataLength / 4;
        const bool asImage = !pixeldata && PackIsImageName(filename);
        if (asImage && (entry->Width <= 0 || entry->Height <= 0 ||
                        static_cast<int64_t>(entry->Width) * entry->Height > Size))
            PackDamaged(files, packfile);

        Print("Bytes to miss:" + String(BytesMissed));
        const int position = files.p_SeekPos();
        Print("Current position:" + String(position));
        files.p_SeekTo(position + BytesMissed);
        Print("New Pos:" + String(files.p_SeekPos()));

        Array<int> Data(Size);
        DataWidth = entry->Width;
        DataHeight = entry->Height;
        Print("Size:" + String(Size));
        c_PackScrambler data(random, key);
        for (int i = 0; i < Size; ++i) {
            Data[i] = files.p_UseInt(0);
            if (i == 0) Print("DataA:" + String(Data[0]));
            Data[i] = data.p_Unscramble(Data[i]);
            if (i == 0) Print("DataB:" + String(Data[0]));
        }
        files.p_CloseFile();

        auto result = c_PackFileClass::m_new();
        if (asImage) {
            result->Image = CreateImage(entry->Width, entry->Height, 1, Image::DefaultFlags);
            result->Image->WritePixels(Data, 0, 0, entry->Width, entry->Height, 0, 0);
        } else {
            result->Data = Data;
        }
        return result;
    }

    files.p_CloseFile();
    return nullptr;
}

ImagePtr c_PackerLoaderClass::p_ExtractImage(const String& packfile, const String& filename, int key, bool Center) {
    auto result = p_ExtractFile(packfile, filename, key, false);
    if (!result || !result->Image) Error("No image extracted: " + filename + " in " + packfile);
    ImagePtr image = result->Image;
    if (Center)
        image->SetHandle(static_cast<float>(image->Width()) * 0.5f, static_cast<float>(image->Height()) * 0.5f);
    Print("Width:" + String(image->Width()) + "  Height:" + String(image->Height()));
    return image;
}

ImagePtr c_PackerLoaderClass::p_ExtractAnimImage(const String& packfile, const String& filename, int key, int width,
                                                 int height, int count, bool Center) {
    auto result = p_ExtractFile(packfile, filename, key, false);
    if (!result || !result->Image) Error("No image extracted: " + filename + " in " + packfile);
    ImagePtr strip = result->Image->GrabImage(0, 0, width, height, count, Image::DefaultFlags);
    if (Center)
        strip->SetHandle(static_cast<float>(strip->Width()) * 0.5f, static_cast<float>(strip->Height()) * 0.5f);
    return strip;
}

Array<int> c_PackerLoaderClass::p_ExtractData(const String& packfile, const String& filename, int key) {
    auto result = p_ExtractFile(packfile, filename, key, false);
    if (!result) Error("No data extracted: " + filename + " in " + packfile);
    return result->Data;
}
