// Pack files as the game reads them, built and taken apart in memory: the
// writer behind the packwriter tool, shared with the tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace packwriter {

// One item of a pack, unscrambled.
struct Item {
    std::vector<int32_t> name;  // one code per UTF-16 unit of the name
    int32_t width = 0;          // pixels for an image item, 0 otherwise
    int32_t height = 0;
    std::vector<int32_t> data;  // ARGB pixels row by row, or one code per byte
    int32_t padding = 0;        // 0 to 3 unread bytes after the integers of the block
};

struct Pack {
    int32_t version = 1;
    std::vector<Item> items;
};

constexpr int32_t kDefaultKey = 0x3B7D19A6;

std::vector<int32_t> NameCodes(const std::string& utf8);
std::string NameText(const Item& item);

// A text or data file: one integer per byte.
Item DataItem(const std::string& name, const std::vector<uint8_t>& bytes);
// RGBA bytes (4 per pixel, as decoders give them) stored as ARGB integers.
Item ImageItem(const std::string& name, int width, int height, const uint8_t* rgba);
// The pixels of an image item back as RGBA bytes.
std::vector<uint8_t> ImageRgba(const Item& item);
// Whether the item holds the width x height pixels its size claims.
bool HoldsImage(const Item& item);

// The whole file, every name and data block scrambled with the key.
std::vector<uint8_t> EncodePack(const Pack& pack, int32_t key);
// False with a reason when the bytes do not hold together as a pack.
bool DecodePack(const std::vector<uint8_t>& bytes, int32_t key, Pack& pack, std::string& error);

}  // namespace packwriter
