// Fuzz target for the pack reader: whatever bytes a pack file holds, an
// extraction ends in an item, no item or a clean fatal error, and no single
// allocation is larger than the file could fill. A crash, a sanitizer report,
// a leak, a hang or an allocation beyond the file is a bug.
//
// Build and run for N seconds (clang only), starting from the seed packs:
//   cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DZENTHAR_FUZZ=ON -DZENTHAR_GAME=OFF -DZENTHAR_TESTS=OFF
//   cmake --build build-fuzz --target fuzz_packreader -j8
//   mkdir -p build-fuzz/corpus
//   build-fuzz/tests/fuzz/fuzz_packreader -max_total_time=N -timeout=5 build-fuzz/corpus tests/fuzz/corpus_packreader
// New inputs go to the first folder; the seed folder is only read.
#include <sanitizer/allocator_interface.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "framework/PackLoader.h"
#include "framework/framework.h"
#include "host/FileStream.h"
#include "host/Runtime.h"

namespace {

struct FatalError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string g_dir;

// The largest allocation an extraction may make: what the file holds, plus
// room for paths, console lines and the stream's buffer.
constexpr size_t kSlack = 64 * 1024;
size_t g_allowed = SIZE_MAX;

void OnMalloc(const volatile void*, size_t size) {
    if (size <= g_allowed) return;
    static const char kMessage[] = "fuzz_packreader: an allocation larger than the pack could fill\n";
    (void)!::write(2, kMessage, sizeof kMessage - 1);
    std::abort();
}

void OnFree(const volatile void*) {}

void RemoveDir() {
    std::error_code ignored;
    std::filesystem::remove_all(g_dir, ignored);
}

template <typename F>
void Attempt(F&& extract) {
    try {
        extract();
    } catch (const FatalError&) {
        // A fatal error is a clean way out.
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string pattern = (std::filesystem::temp_directory_path() / "zenthar-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    g_dir = pattern;
    std::atexit(RemoveDir);
    host::SetDataDir(String(g_dir));
    host::SetFatalHook([](const String& message) { throw FatalError(message.ToUtf8()); });
    // The reader reports every step on the console; keep it off the fuzzer's.
    if (!std::freopen("/dev/null", "w", stdout)) std::abort();
    bb_framework_Framework = c_FrameworkClass::m_new();
    if (!__sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree)) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::FILE* file = std::fopen((g_dir + "/fuzz.vrx").c_str(), "wb");
        if (!file) std::abort();
        if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
        std::fclose(file);
    }
    c_PackerLoaderClass& loader = *bb_framework_Framework->PackSystem;
    g_allowed = size + kSlack;
    Attempt([&] { loader.p_ExtractImage("fuzz.vrx", "a.png", kPackKey, true); });
    Attempt([&] { loader.p_ExtractAnimImage("fuzz.vrx", "a.png", kPackKey, 1, 1, 2, false); });
    Attempt([&] { loader.p_ExtractFile("fuzz.vrx", "a.png", kPackKey, true); });
    Attempt([&] { loader.p_ExtractData("fuzz.vrx", "b.txt", kPackKey); });
    g_allowed = SIZE_MAX;
    return 0;
}
