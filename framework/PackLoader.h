// Reader of the scrambled pack files in the data folder.
#pragma once

#include <memory>

#include "host/Array.h"
#include "host/Graphics.h"
#include "host/List.h"
#include "host/String.h"

// The one key every pack of the game is scrambled with.
constexpr int kPackKey = 0x3B7D19A6;

class c_PackFileClass {
public:
    Array<int> Data;
    ImagePtr Image;
};

class c_PackItemsClass {
public:
    int Width = 0;
    int Height = 0;
    int DataLength = 0;
    int StringLength = 0;
    String Filename;
};

class c_PackerLoaderClass {
public:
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
