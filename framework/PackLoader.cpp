#include "framework/PackLoader.h"

#include <cstdint>
#include <string>
#include <vector>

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

void c_PackScrambler::p_UnscrambleAll(int* values, int count) {
    // A copy the compiler can keep in registers: the values may not alias it.
    c_RNDGenerator local = generator_;
    for (int i = 0; i < count; ++i) values[i] = WrapSub(values[i], local.p_Generate(255));
    generator_ = local;
}

bool PackIsImageName(const String& name) {
    const String ext = ExtractExt(name).ToUpper();
    return ext == "PNG" || ext == "JPG" || ext == "TGA" || ext == "GIF" || ext == "BMP" || ext == "JPEG";
}

namespace {

// Names the pack and item on a console line of its own, so that the fatal
// error after it says which extraction failed.
void NameExtraction(const String& packfile, const String& filename) {
    Print("Pack:" + packfile + "  Item:" + filename);
}

[[noreturn]] void FailExtraction(const String& packfile, const String& filename, const String& message) {
    NameExtraction(packfile, filename);
    Error(message);
}

// One extraction's pack: reads through the file handle, and before it reads
// or allocates for a count from the file, makes sure the rest of the file
// holds that much. A pack too short for it ends the way the reading would run
// off its end, only sooner.
class PackReading {
public:
    PackReading(c_FileHandlerClass& files, const String& packfile, const String& filename)
        : files_(files), packfile_(packfile), filename_(filename) {}

    void Expect(int64_t bytes) const {
        if (files_.p_BytesLeft() >= bytes) return;
        NameExtraction(packfile_, filename_);
        ReadBeyondEndOfFile();
    }

    int ReadInt() {
        int value = 0;
        ReadInts(&value, 1);
        return value;
    }

    void ReadInts(int* values, int count) {
        if (count <= 0) return;
        Expect(int64_t{count} * 4);
        files_.p_ReadInts(values, count);
    }

private:
    c_FileHandlerClass& files_;
    const String& packfile_;
    const String& filename_;
};

}  // namespace

std::shared_ptr<c_PackFileClass> c_PackerLoaderClass::p_ExtractFile(const String& packfile, const String& filename,
                                                                    int key, bool pixeldata) {
    c_FileHandlerClass& files = *bb_framework_Framework->FileSystem;
    c_RNDGenerator& random = *bb_framework_Framework->Random;
    PackReading pack(files, packfile, filename);

    if (!files.p_FileExists("brasco://data/" + packfile)) FailExtraction(packfile, filename, "No file to load");
    files.p_OpenFile(packfile, false, false);

    Version = pack.ReadInt();
    Print("Pack Version:" + String(Version));
    ItemCount = pack.ReadInt();
    Print("Pack Item Count:" + String(ItemCount));

    // Entry by entry, each checked against the rest of the file as it is read:
    // a directory cut short still prints the entries before the cut.
    List<c_PackItemsClass> entries;
    std::vector<int> stored;
    int BytesMissed = 0;
    bool found = false;
    for (int item = 0; item < ItemCount; ++item) {
        int fields[4];
        pack.ReadInts(fields, 4);
        auto entry = c_PackItemsClass::m_new();
        entry->Width = fields[0];
        entry->Height = fields[1];
        entry->DataLength = fields[2];
        entry->StringLength = fields[3];

        c_PackScrambler names(random, key);
        if (entry->StringLength > 0) {
            pack.Expect(int64_t{entry->StringLength} * 4);
            stored.resize(static_cast<size_t>(entry->StringLength));
            pack.ReadInts(stored.data(), entry->StringLength);
            names.p_UnscrambleAll(stored.data(), entry->StringLength);
            std::u16string units;
            for (int code : stored) units += static_cast<char16_t>(code & 0xFFFF);
            entry->Filename = String(std::move(units));
        }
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

    for (const auto& entry : entries) {
        if (entry->Filename != filename) continue;
        Print("Bytes to miss:" + String(BytesMissed));
        const int position = files.p_SeekPos();
        Print("Current position:" + String(position));
        files.p_SeekTo(WrapAdd(position, BytesMissed));
        Print("New Pos:" + String(files.p_SeekPos()));

        // A negative length gives no data.
        const int Size = entry->DataLength / 4;
        DataWidth = entry->Width;
        DataHeight = entry->Height;
        Print("Size:" + String(Size));
        if (Size > 0) pack.Expect(int64_t{Size} * 4);

        const bool asImage = !pixeldata && PackIsImageName(filename);
        const int width = entry->Width;
        const int height = entry->Height;
        // An image whose block is exactly its pixels is read straight into
        // the new image: the pixels WritePixels would copy there, without a
        // second buffer the size of the item.
        ImagePtr image;
        Array<int> Data;
        int* values = nullptr;
        if (asImage && width > 0 && height > 0 && int64_t{width} * height == Size) {
            image = CreateImage(width, height, 1, Image::DefaultFlags);
            values = reinterpret_cast<int*>(image->GetSurface()->pixels.data());
        } else {
            Data = Array<int>(Size);
            values = Data.begin();
        }
        if (Size > 0) {
            // The whole block in one read, then unscrambled in place.
            pack.ReadInts(values, Size);
            Print("DataA:" + String(values[0]));
            c_PackScrambler data(random, key);
            data.p_UnscrambleAll(values, Size);
            Print("DataB:" + String(values[0]));
        }
        files.p_CloseFile();

        auto result = c_PackFileClass::m_new();
        if (image) {
            result->Image = image;
        } else if (asImage) {
            if (width > 0 && height > 0 && int64_t{width} * height > Data.Length()) {
                // Too few pixels end in the host's error when they are written;
                // its check runs first on a stand-in without pixels, so that a
                // damaged size never becomes a huge blank image.
                NameExtraction(packfile, filename);
                Image(nullptr, width, height, {Image::Frame{}}).WritePixels(Data, 0, 0, width, height, 0, 0);
            }
            if (!ImageSizeValid(width, height, 1)) FailExtraction(packfile, filename, "Invalid image size");
            result->Image = CreateImage(width, height, 1, Image::DefaultFlags);
            result->Image->WritePixels(Data, 0, 0, width, height, 0, 0);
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
    if (!result || !result->Image) FailExtraction(packfile, filename, "No image extracted");
    ImagePtr image = result->Image;
    if (Center)
        image->SetHandle(static_cast<float>(image->Width()) * 0.5f, static_cast<float>(image->Height()) * 0.5f);
    Print("Width:" + String(image->Width()) + "  Height:" + String(image->Height()));
    return image;
}

ImagePtr c_PackerLoaderClass::p_ExtractAnimImage(const String& packfile, const String& filename, int key, int width,
                                                 int height, int count, bool Center) {
    auto result = p_ExtractFile(packfile, filename, key, false);
    if (!result || !result->Image) FailExtraction(packfile, filename, "No image extracted");
    // An image too small for the strip: a damaged size in the pack, so say
    // which item before the error.
    if (!result->Image->CanGrab(0, 0, width, height, count)) NameExtraction(packfile, filename);
    ImagePtr strip = result->Image->GrabImage(0, 0, width, height, count, Image::DefaultFlags);
    if (Center)
        strip->SetHandle(static_cast<float>(strip->Width()) * 0.5f, static_cast<float>(strip->Height()) * 0.5f);
    return strip;
}

Array<int> c_PackerLoaderClass::p_ExtractData(const String& packfile, const String& filename, int key) {
    auto result = p_ExtractFile(packfile, filename, key, false);
    if (!result) FailExtraction(packfile, filename, "No data extracted");
    return result->Data;
}
