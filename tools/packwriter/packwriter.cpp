// packwriter: builds the game's pack files from plain files and takes them
// apart again.
//
//   packwriter build [--key N] OUT.vrx FILE...   one item per file, named by its base name
//   packwriter list [--key N] PACK               name, width x height and data length per item
//   packwriter extract [--key N] PACK OUTDIR     images back to PNG, other items as bytes
//
// Image files (PNG, JPG, JPEG, TGA, GIF, BMP by extension) are decoded and
// stored as raw ARGB pixels; anything else is stored one integer per byte.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "framework/PackLoader.h"
#include "host/FileStream.h"
#include "tools/packwriter/PackWriter.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_FAILURE_USERMSG
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace fs = std::filesystem;

namespace {

// Returns 2, the same status main uses for a bad --key, so argument mistakes stay distinct from
// the 1 the commands return when reading, decoding or writing fails.
int Usage() {
    std::cerr << "usage: packwriter build [--key N] OUT.vrx FILE...\n"
                 "       packwriter list [--key N] PACK\n"
                 "       packwriter extract [--key N] PACK OUTDIR\n";
    return 2;
}

// Reads the whole file through stream iterators. Reaching end of file does not set badbit, so a
// normal read returns true, and an empty file gives an empty vector and success. Only a failed
// open or a hard stream error returns false.
bool ReadFile(const fs::path& path, std::vector<uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Truncates any existing file. The result comes from the stream state after flush, so a failed
// write or flush shows up as false.
bool WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

// Decimal or 0x hexadecimal, anything that fits 32 bits signed or unsigned.
bool ParseKey(const char* text, int32_t& key) {
    // strtoll sets errno only on overflow and never clears it, so a stale value would otherwise
    // reject a good key.
    errno = 0;
    char* end = nullptr;
    // Base 0 lets strtoll pick the radix from the prefix, so a leading 0 also selects octal.
    long long value = std::strtoll(text, &end, 0);
    // Accepts -2147483648 through 4294967295. Trailing text such as "12abc" or an empty string is
    // rejected.
    if (errno != 0 || end == text || *end != '\0' || value < INT32_MIN || value > UINT32_MAX) return false;
    // Going through uint32_t keeps the bit pattern: "0xFFFFFFFF" parses to 4294967295 and is
    // stored as -1.
    key = static_cast<int32_t>(static_cast<uint32_t>(value));
    return true;
}

// The item is named by the base name alone, so two files with the same name in different folders
// give duplicate names. Whether it is an image depends only on PackIsImageName, not on the
// content.
bool LoadItem(const fs::path& path, packwriter::Item& item, std::string& error) {
    const std::string name = path.filename().string();
    std::vector<uint8_t> bytes;
    if (!ReadFile(path, bytes)) {
        error = "cannot read " + path.string();
        return false;
    }
    if (!PackIsImageName(String(name))) {
        // A data item holds one 32-bit integer per byte, so the stored size is four times the file
        // size and must still fit in INT32_MAX.
        if (bytes.size() > INT32_MAX / 4) {
            error = path.string() + " is too large for a pack";
            return false;
        }
        item = packwriter::DataItem(name, bytes);
        return true;
    }
    // stbi_load_from_memory takes its length as an int.
    if (bytes.size() > INT_MAX) {
        error = path.string() + " is too large for a pack";
        return false;
    }
    int width = 0, height = 0, channels = 0;
    // Asking for 4 channels makes stb expand every source to RGBA. channels receives the original
    // count and is not used.
    stbi_uc* rgba = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!rgba) {
        error = "cannot decode " + path.string() + ": " + stbi_failure_reason();
        return false;
    }
    // Each pixel becomes one 4-byte value. The 64-bit product cannot overflow: 16384 x 16384 =
    // 268435456 passes the 536870911 limit, while 32768 x 32768 is rejected.
    if (static_cast<int64_t>(width) * height > INT32_MAX / 4) {
        stbi_image_free(rgba);
        error = path.string() + " is too large for a pack";
        return false;
    }
    item = packwriter::ImageItem(name, width, height, rgba);
    // The stb buffer is freed on the size error path and here, so neither path leaks it. ImageItem
    // has already finished with the pointer.
    stbi_image_free(rgba);
    return true;
}

// Items keep command-line order. The first file that cannot be read or decoded stops the build
// before anything is written.
int BuildPack(const fs::path& out, const std::vector<std::string>& files, int32_t key) {
    packwriter::Pack pack;
    for (const std::string& file : files) {
        packwriter::Item item;
        std::string error;
        if (!LoadItem(file, item, error)) {
            std::cerr << "packwriter: " << error << "\n";
            return 1;
        }
        pack.items.push_back(std::move(item));
    }
    // Written beside the target and renamed, so a failed run never leaves a
    // half-written pack behind.
    fs::path temp = out;
    // For example, "game.vrx" is first written as "game.vrx.part".
    temp += ".part";
    if (!WriteFile(temp, packwriter::EncodePack(pack, key))) {
        std::cerr << "packwriter: cannot write " << temp.string() << "\n";
        std::error_code ignored;
        // The failure is already reported, so an error while removing the leftover part file is
        // ignored.
        fs::remove(temp, ignored);
        return 1;
    }
    std::error_code ec;
    // std::filesystem::rename replaces an existing target, so rebuilding over an old pack works.
    fs::rename(temp, out, ec);
    if (ec) {
        std::cerr << "packwriter: cannot write " << out.string() << ": " << ec.message() << "\n";
        fs::remove(temp, ec);
        return 1;
    }
    return 0;
}

// Prints its own error message, so callers only need to return 1.
bool Load(const fs::path& file, int32_t key, packwriter::Pack& pack) {
    std::vector<uint8_t> bytes;
    if (!ReadFile(file, bytes)) {
        std::cerr << "packwriter: cannot read " << file.string() << "\n";
        return false;
    }
    std::string error;
    if (!packwriter::DecodePack(bytes, key, pack, error)) {
        std::cerr << "packwriter: " << file.string() << " is damaged: " << error << "\n";
        return false;
    }
    return true;
}

int ListPack(const fs::path& file, int32_t key) {
    packwriter::Pack pack;
    if (!Load(file, key, pack)) return 1;
    // One line per item in pack order: name, width x height, then the data length as computed
    // here.
    for (const packwriter::Item& item : pack.items)
        std::cout << packwriter::NameText(item) << "  " << item.width << " x " << item.height << "  "
                  << 4 * item.data.size() + static_cast<size_t>(item.padding) << "\n";
    return 0;
}

int ExtractPack(const fs::path& file, const fs::path& dir, int32_t key) {
    packwriter::Pack pack;
    if (!Load(file, key, pack)) return 1;
    std::error_code ec;
    // Succeeds when the folder already exists, so extracting into an existing folder is allowed.
    fs::create_directories(dir, ec);
    if (ec) {
        std::cerr << "packwriter: cannot create " << dir.string() << ": " << ec.message() << "\n";
        return 1;
    }
    int status = 0;
    std::set<std::string> written;
    for (const packwriter::Item& item : pack.items) {
        const std::string name = packwriter::NameText(item);
        // Item names become file names: keep them inside the folder.
        if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
            name.find('\0') != std::string::npos) {
            // The status is marked failed, but the loop goes on, so one bad name does not stop the
            // other items.
            std::cerr << "packwriter: skipping item with unusable name \"" << name << "\"\n";
            status = 1;
            continue;
        }
        // The game reads the first of two items with one name; so does this.
        if (!written.insert(name).second) {
            // A skipped duplicate does not change the exit status.
            std::cerr << "packwriter: skipping later duplicate " << name << "\n";
            continue;
        }
        // The same name test that chose image or data when building chooses the output format
        // here.
        if (PackIsImageName(String(name))) {
            // An item named as an image whose data fails HoldsImage is reported and skipped
            // instead of being written as a broken PNG.
            if (!packwriter::HoldsImage(item)) {
                std::cerr << "packwriter: image " << name << " does not hold its " << item.width << " x "
                          << item.height << " pixels\n";
                status = 1;
                continue;
            }
            fs::path target = dir / name;
            // The comparison is done on the upper-cased extension, so "logo.PNG" keeps its name
            // while "ship.jpg" becomes "ship.jpg.png".
            if (ExtractExt(String(name)).ToUpper() != "PNG") target += ".png";
            const std::vector<uint8_t> rgba = packwriter::ImageRgba(item);
            // The stride is width * 4 because ImageRgba gives four bytes per pixel.
            if (!stbi_write_png(target.c_str(), item.width, item.height, 4, rgba.data(), item.width * 4)) {
                std::cerr << "packwriter: cannot write " << target.string() << "\n";
                status = 1;
            }
        } else {
            std::vector<uint8_t> bytes;
            bytes.reserve(item.data.size());
            // Keeps only the low 8 bits of each stored integer.
            for (int32_t value : item.data) bytes.push_back(static_cast<uint8_t>(value));
            if (!WriteFile(dir / name, bytes)) {
                std::cerr << "packwriter: cannot write " << (dir / name).string() << "\n";
                status = 1;
            }
        }
    }
    // Returns 1 if any item had a bad name, missing pixels or a failed write, and 0 otherwise.
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // Without a command there is nothing to dispatch on.
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    int32_t key = packwriter::kDefaultKey;
    std::vector<std::string> args;
    // --key may appear anywhere after the command, even between file names. If it is given twice,
    // the last one wins.
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--key") == 0) {
            if (i + 1 >= argc || !ParseKey(argv[i + 1], key)) {
                std::cerr << "packwriter: --key needs a 32-bit number\n";
                return 2;
            }
            ++i;
        } else {
            args.emplace_back(argv[i]);
        }
    }
    // Only the output path is required, so "build OUT.vrx" with no files writes a pack with no
    // items.
    if (command == "build" && !args.empty()) return BuildPack(args[0], {args.begin() + 1, args.end()}, key);
    if (command == "list" && args.size() == 1) return ListPack(args[0], key);
    if (command == "extract" && args.size() == 2) return ExtractPack(args[0], args[1], key);
    // Unknown commands and wrong argument counts both end here with status 2.
    return Usage();
}
