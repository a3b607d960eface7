// Shared helpers for the star system tests: text as the character codes a
// pack delivers, console capture and counting generator draws.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "Zenthar.h"
#include "Zenthar_System.h"
#include "framework/framework.h"
#include "host/Array.h"
#include "host/Input.h"
#include "support.h"
#include "host/Runtime.h"

namespace systest {

using support::SplitLines;
using support::ToCodes;

inline std::vector<StarSystemDataPtr> Objects() {
    std::vector<StarSystemDataPtr> out;
    for (const StarSystemDataPtr& object : *bb_Zenthar_System_StarSystemList) out.push_back(object);
    return out;
}

// Objects bearing exactly this name, in list order.
inline std::vector<StarSystemDataPtr> Named(const char* name) {
    std::vector<StarSystemDataPtr> out;
    for (const StarSystemDataPtr& object : Objects())
        if (object->Name == name) out.push_back(object);
    return out;
}

// Runs the parser on text and returns the console lines it printed.
inline std::vector<std::string> Parse(const std::string& text) {
    testing::internal::CaptureStdout();
    c_Loader::m_ParseSystemData(ToCodes(text));
    return SplitLines(testing::internal::GetCapturedStdout());
}

inline c_RNDGenerator& Gen() { return *bb_framework_Framework->Random; }

// How many draws lead from `before` to the generator's present state without
// a reseed; -1 when it cannot be reached within `limit` draws.
inline int DrawsSince(c_RNDGenerator before, int limit = 1000) {
    const c_RNDGenerator& now = Gen();
    for (int n = 0; n <= limit; ++n) {
        if (before.iSeed == now.iSeed && before.iScanUp == now.iScanUp) return n;
        before.p_Generate(2);
    }
    return -1;
}

inline bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
        if (l == line) return true;
    return false;
}

class SystemTest : public testing::Test {
protected:
    void SetUp() override {
        bbInit();
        host::ResetInput();
    }
    void TearDown() override { host::SetFakeMillisecs(-1); }
};

}  // namespace systest
