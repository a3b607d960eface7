// Helpers for tests that write their own packs or start the game on the
// build's: a scratch data folder, a pack writer into it, a data folder of the
// build's packs alone and a fatal-error hook that throws instead of exiting.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/FileStream.h"
#include "host/Runtime.h"
#include "tools/packwriter/PackWriter.h"

namespace packtest {

// A fresh folder that stands in for the data folder while it lives. It lies
// under the temporary folder, which the test run makes a folder of its own
// and removes at its end, so a test that dies before its clean-up (a death
// test's child) leaves nothing either.
class ScratchDataDir {
public:
    ScratchDataDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zenthar-data-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        path_ = pattern;
        host::SetDataDir(String(path_.string()));
    }
    ~ScratchDataDir() {
        host::SetDataDir(ZENTHAR_DATA_DIR);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDataDir(const ScratchDataDir&) = delete;
    ScratchDataDir& operator=(const ScratchDataDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    void WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) const {
        std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<uint8_t> WritePack(const std::string& name, const packwriter::Pack& pack,
                                   int32_t key = packwriter::kDefaultKey) const {
        std::vector<uint8_t> bytes = packwriter::EncodePack(pack, key);
        WriteBytes(name, bytes);
        return bytes;
    }

private:
    std::filesystem::path path_;
};

// A scratch data folder holding links to the build's four packs and nothing
// else: the whole start-up runs on the real packs and never finds an options
// file that playing left in the build's data folder.
class GamePacksDir : public ScratchDataDir {
public:
    static constexpr const char* kPacks[] = {"GameData.vrx", "Stellar.vrx", "Terran.vrx", "Mapping.vrx"};
    static bool Built() {
        for (const char* pack : kPacks)
            if (!std::filesystem::exists(std::filesystem::path(ZENTHAR_DATA_DIR) / pack)) return false;
        return true;
    }
    GamePacksDir() {
        for (const char* pack : kPacks)
            std::filesystem::create_symlink(std::filesystem::path(ZENTHAR_DATA_DIR) / pack, Path() / pack);
    }
};

struct FatalError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Turns fatal errors into FatalError exceptions while it lives.
class FatalThrows {
public:
    FatalThrows() {
        host::SetFatalHook([](const String& message) { throw FatalError(message.ToUtf8()); });
    }
    ~FatalThrows() { host::SetFatalHook(nullptr); }
    FatalThrows(const FatalThrows&) = delete;
    FatalThrows& operator=(const FatalThrows&) = delete;
};

inline packwriter::Item Data(const std::string& name, std::vector<int32_t> values, int32_t padding = 0) {
    packwriter::Item item;
    item.name = packwriter::NameCodes(name);
    item.data = std::move(values);
    item.padding = padding;
    return item;
}

inline packwriter::Item Pixels(const std::string& name, int32_t width, int32_t height, std::vector<int32_t> argb) {
    packwriter::Item item = Data(name, std::move(argb));
    item.width = width;
    item.height = height;
    return item;
}

// A width x height image whose every pixel is `marker`.
inline packwriter::Item Solid(const std::string& name, int32_t width, int32_t height, int32_t marker) {
    return Pixels(name, width, height, std::vector<int32_t>(static_cast<size_t>(width) * height, marker));
}

inline void PutInt(std::vector<uint8_t>& bytes, size_t at, int32_t value) {
    auto v = static_cast<uint32_t>(value);
    for (size_t k = 0; k < 4; ++k) bytes.at(at + k) = static_cast<uint8_t>(v >> (8 * k));
}

inline int32_t GetInt(const std::vector<uint8_t>& bytes, size_t at) {
    uint32_t v = 0;
    for (size_t k = 4; k-- > 0;) v = v << 8 | bytes.at(at + k);
    return static_cast<int32_t>(v);
}

}  // namespace packtest
