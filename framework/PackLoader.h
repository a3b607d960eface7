// Reader of the scrambled pack files in the data folder.
#pragma once

#include <memory>

#include "host/Array.h"
#include "host/Graphics.h"
#include "host/List.h"
#include "host/String.h"

class c_RNDGenerator;

// The one key every pack of the game is scrambled with.
constexpr int kPackKey = 0x3B7D19A6;

// The scrambling the pack reader and the pack writer share: the generator is
// reseeded with the key, then every integer takes one draw of 0 to 254, added
// when writing and taken away when reading, wrapping at 32 bits. Names restart
// the stream per directory entry, data per block.
class c_PackScrambler {
public:
    c_PackScrambler(c_RNDGenerator& generator, int key);
    int p_Scramble(int plain);
    int p_Unscramble(int stored);
    // p_Unscramble of every value in place, drawing in the same order.
    void p_UnscrambleAll(int* values, int count);

private:
    c_RNDGenerator& generator_;
};

// Whether an item name is stored as raw ARGB pixels: its extension,
// upper-cased, is PNG, JPG, TGA, GIF, BMP or JPEG.
bool PackIsImageName(const String& name);

class c_PackFileClass {
public:
    static std::shared_ptr<c_PackFileClass> m_new() { return std::make_shared<c_PackFileClass>(); }

    Array<int> Data;
    ImagePtr Image;
};

class c_PackItemsClass {
public:
    static std::shared_ptr<c_PackItemsClass> m_new() { return std::make_shared<c_PackItemsClass>(); }

    int Width = 0;
    int Height = 0;
    int DataLength = 0;
    int StringLength = 0;
    String Filename;
};

class c_PackerLoaderClass {
public:
    static std::shared_ptr<c_PackerLoaderClass> m_new() { return std::make_shared<c_PackerLoaderClass>(); }

    int Version = 0;
    int ItemCount = 0;
    int DataWidth = 0;
    int DataHeight = 0;

    std::shared_ptr<c_PackFileClass> p_ExtractFile(const String& packfile, const String& filename, int key,
                                                   bool pixeldata);
    ImagePtr p_ExtractImage(const String& packfile, const String& filename, int key, bool Center);
    ImagePtr p_ExtractAnimImage(const String& packfile, const String& filename, int key, int width, int height,
                                int count, bool Center);
    Array<int> p_ExtractData(const String& packfile, const String& filename, int key);
};
