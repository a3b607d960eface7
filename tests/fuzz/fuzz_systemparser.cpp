// The star system data file parser on arbitrary text: it must never crash,
// whatever the file holds. Every input byte is one character code, as a
// pack delivers a text item.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "Zenthar.h"
#include "Zenthar_System.h"
#include "framework/framework.h"
#include "host/Array.h"
#include "host/Runtime.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The parser echoes every line; keep the fuzzer's own output readable.
    std::freopen("/dev/null", "w", stdout);
    bbInit();
    // No input may reach a fatal error: report one as a crash.
    host::SetFatalHook([](const String& message) {
        std::fprintf(stderr, "fatal error: %s\n", message.ToUtf8().c_str());
        std::abort();
    });
    host::SetFakeMillisecs(1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    bb_Zenthar_System_StarSystemList->Clear();
    bb_framework_Framework->Random->p_Seed(1, 1);
    Array<int> codes(static_cast<int>(size));
    for (size_t i = 0; i < size; ++i) codes[static_cast<int>(i)] = data[i];
    c_Loader::m_ParseSystemData(codes);
    return 0;
}
