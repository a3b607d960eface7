// Shared helpers for the galaxy tests: fresh globals, map text as the
// character codes a pack delivers, and the galaxy's lists as vectors.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "Zenthar.h"
#include "Zenthar_Galaxy.h"
#include "Zenthar_Variables.h"
#include "framework/framework.h"
#include "host/Array.h"
#include "host/Input.h"
#include "support.h"

namespace galaxytest {

inline c_GalaxyClass& Galaxy() { return *bb_Zenthar_Galaxy_Galaxy; }

using support::SplitLines;
using support::ToCodes;

// Parses map text into the galaxy and returns the console lines.
inline std::vector<std::string> ParseMap(const std::string& text) {
    testing::internal::CaptureStdout();
    Galaxy().p_ParseGalaxyMap(ToCodes(text));
    return SplitLines(testing::internal::GetCapturedStdout());
}

inline std::vector<std::shared_ptr<c_PreLoadedSystemClass>> PreLoaded() {
    std::vector<std::shared_ptr<c_PreLoadedSystemClass>> out;
    for (const auto& s : *Galaxy().PreLoadedSystem) out.push_back(s);
    return out;
}

inline std::vector<std::shared_ptr<c_StarSystemClass>> Systems() {
    std::vector<std::shared_ptr<c_StarSystemClass>> out;
    for (const auto& s : *Galaxy().SystemList) out.push_back(s);
    return out;
}

inline std::vector<std::pair<int, int>> Links(const JumpLinkListPtr& list) {
    std::vector<std::pair<int, int>> out;
    if (list)
        for (const auto& link : *list) out.emplace_back(link->X, link->Y);
    return out;
}

// One line per system: name, sector and place, for comparing whole lists.
inline std::vector<std::string> Describe(const std::vector<std::shared_ptr<c_StarSystemClass>>& systems) {
    std::vector<std::string> out;
    for (const auto& s : systems)
        out.push_back(s->Name.ToUtf8() + " " + std::to_string(s->GalaxyX) + "," + std::to_string(s->GalaxyY) + " " +
                      std::to_string(s->SectorX) + "," + std::to_string(s->SectorY) + " p" +
                      std::to_string(s->Primary));
    return out;
}

class GalaxyTest : public testing::Test {
protected:
    void SetUp() override {
        bbInit();
        host::ResetInput();
    }
};

}  // namespace galaxytest
