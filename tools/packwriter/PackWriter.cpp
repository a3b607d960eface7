/*
 * Converts between in-memory packs and their byte layout. The layout is little-endian 32-bit
 * integers: a header of version and item count, then for each item a 16-byte directory entry
 * (width, height, data length in bytes, name length) followed by its scrambled name codes, then
 * each item's scrambled data block with its zero padding. Names and data blocks each get a fresh
 * c_PackScrambler built from one shared c_RNDGenerator and the key. EncodePack and DecodePack
 * therefore stay in step only by walking names first and then blocks, in item order. Helpers turn
 * UTF-8 names into UTF-16 code lists and RGBA bytes into ARGB integers, and back.
 */
#include "tools/packwriter/PackWriter.h"

#include "framework/PackLoader.h"
#include "framework/random.h"
#include "host/String.h"

namespace packwriter {

namespace {

void PutInt(std::vector<uint8_t>& out, int32_t value) {
    auto v = static_cast<uint32_t>(value);
    // Low byte first: 0x01020304 goes out as 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

int32_t GetInt(const std::vector<uint8_t>& in, size_t at) {
    uint32_t v = 0;
    // Reads from the byte at at+3 down to at; the caller must make sure four bytes remain.
    for (int k = 3; k >= 0; --k) v = v << 8 | in[at + static_cast<size_t>(k)];
    return static_cast<int32_t>(v);
}

}  // namespace

std::vector<int32_t> NameCodes(const std::string& utf8) {
    const String name(utf8);
    return std::vector<int32_t>(name.Units().begin(), name.Units().end());
}

std::string NameText(const Item& item) {
    std::u16string units;
    // Only the low 16 bits of each code are kept as a UTF-16 unit.
    for (int32_t code : item.name) units += static_cast<char16_t>(code & 0xFFFF);
    return String(std::move(units)).ToUtf8();
}

Item DataItem(const std::string& name, const std::vector<uint8_t>& bytes) {
    Item item;
    item.name = NameCodes(name);
    item.data.assign(bytes.begin(), bytes.end());
    return item;
}

Item ImageItem(const std::string& name, int width, int height, const uint8_t* rgba) {
    Item item;
    item.name = NameCodes(name);
    item.width = width;
    item.height = height;
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    item.data.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = rgba + 4 * i;
        // RGBA bytes 10,20,30,40 become 0x280A141E, with alpha in the top byte.
        item.data[i] = static_cast<int32_t>(uint32_t{p[3]} << 24 | uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2]);
    }
    return item;
}

bool HoldsImage(const Item& item) {
    // The product is taken in 64 bits so large sizes cannot overflow; data longer than the pixel
    // count still counts as an image.
    return item.width > 0 && item.height > 0 &&
           static_cast<int64_t>(item.width) * item.height <= static_cast<int64_t>(item.data.size());
}

std::vector<uint8_t> ImageRgba(const Item& item) {
    std::vector<uint8_t> rgba;
    const size_t count = static_cast<size_t>(item.width) * static_cast<size_t>(item.height);
    rgba.reserve(4 * count);
    for (size_t i = 0; i < count; ++i) {
        auto v = static_cast<uint32_t>(item.data[i]);
        rgba.push_back(static_cast<uint8_t>(v >> 16));
        rgba.push_back(static_cast<uint8_t>(v >> 8));
        rgba.push_back(static_cast<uint8_t>(v));
        rgba.push_back(static_cast<uint8_t>(v >> 24));
    }
    return rgba;
}

std::vector<uint8_t> EncodePack(const Pack& pack, int32_t key) {
    c_RNDGenerator generator;
    std::vector<uint8_t> out;
    PutInt(out, pack.version);
    PutInt(out, static_cast<int32_t>(pack.items.size()));
    for (const Item& item : pack.items) {
        PutInt(out, item.width);
        PutInt(out, item.height);
        // The stored length is in bytes, four per integer plus the padding: three integers with
        // padding 2 gives 14.
        PutInt(out, static_cast<int32_t>(4 * item.data.size()) + item.padding);
        PutInt(out, static_cast<int32_t>(item.name.size()));
        // The scrambler is rebuilt for each name from the shared generator, so the directory and
        // blocks must be decoded in this same order.
        c_PackScrambler names(generator, key);
        for (int32_t code : item.name) PutInt(out, names.p_Scramble(code));
    }
    for (const Item& item : pack.items) {
        c_PackScrambler data(generator, key);
        for (int32_t value : item.data) PutInt(out, data.p_Scramble(value));
        // The padding bytes are written as plain zeros, outside the scrambler.
        out.insert(out.end(), static_cast<size_t>(item.padding), uint8_t{0});
    }
    return out;
}

bool DecodePack(const std::vector<uint8_t>& bytes, int32_t key, Pack& pack, std::string& error) {
    c_RNDGenerator generator;
    const int64_t size = static_cast<int64_t>(bytes.size());
    int64_t at = 0;
    auto fail = [&](const std::string& why) {
        error = why;
        return false;
    };
    if (size < 8) return fail("shorter than its header");
    // The pack is reset only after the header check; after a later failure it holds whatever was
    // read so far.
    pack = Pack{};
    pack.version = GetInt(bytes, 0);
    const int32_t count = GetInt(bytes, 4);
    at = 8;
    // Each item needs 16 directory bytes, so the count cannot exceed the bytes left divided by 16;
    // huge counts are rejected before any loop.
    if (count < 0 || count > (size - at) / 16) return fail("item count " + std::to_string(count) + " out of range");
    std::vector<int32_t> lengths;
    for (int32_t n = 0; n < count; ++n) {
        if (size - at < 16) return fail("directory cut short");
        Item item;
        item.width = GetInt(bytes, static_cast<size_t>(at));
        item.height = GetInt(bytes, static_cast<size_t>(at + 4));
        const int32_t dataLength = GetInt(bytes, static_cast<size_t>(at + 8));
        const int32_t nameLength = GetInt(bytes, static_cast<size_t>(at + 12));
        at += 16;
        if (dataLength < 0) return fail("negative data length");
        // Name codes take 4 bytes each, so a name longer than the remaining bytes allow is
        // rejected before reading.
        if (nameLength < 0 || nameLength > (size - at) / 4) return fail("name length out of range");
        c_PackScrambler names(generator, key);
        for (int32_t j = 0; j < nameLength; ++j, at += 4)
            item.name.push_back(names.p_Unscramble(GetInt(bytes, static_cast<size_t>(at))) & 0xFFFF);
        lengths.push_back(dataLength);
        pack.items.push_back(std::move(item));
    }
    int64_t total = 0;
    for (int32_t length : lengths) total += length;
    // The total is summed in 64 bits and checked once, so every block read below stays inside the
    // bytes.
    if (total > size - at) return fail("data blocks run past the end of the file");
    for (size_t n = 0; n < pack.items.size(); ++n) {
        Item& item = pack.items[n];
        c_PackScrambler data(generator, key);
        // A length of 14 gives 3 integers and 2 padding bytes, which are skipped unread.
        const int32_t values = lengths[n] / 4;
        item.data.reserve(static_cast<size_t>(values));
        for (int32_t i = 0; i < values; ++i, at += 4)
            item.data.push_back(data.p_Unscramble(GetInt(bytes, static_cast<size_t>(at))));
        item.padding = lengths[n] % 4;
        at += item.padding;
    }
    return true;
}

}  // namespace packwriter
