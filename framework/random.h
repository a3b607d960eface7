// The framework's deterministic integer generator, shared by every seeded
// routine of the game (packs, systems, sectors, names, stations, NPCs).
#pragma once

#include <memory>

#include "host/Runtime.h"

class c_RNDGenerator {
public:
    static std::shared_ptr<c_RNDGenerator> m_new() { return std::make_shared<c_RNDGenerator>(); }

    int iScanUp = 1;
    int iSeed = 0;
    int iValue = 0;

    void p_Seed(int iRNDSeed, int iStartScanUp);
    void p_Randomize();
    // Inline, because pack descrambling draws once per integer of every item.
    int p_Generate(int iMaxValue) {
        if (iMaxValue == 0) return 0;
        iScanUp = WrapAdd(iScanUp, 1) & kMask;
        iSeed = WrapSub(WrapAdd(iSeed, iSeed >> 8), iScanUp ^ 27) & kMask;
        // iSeed is never negative, so the remainder never is; a negative bound
        // gives the same value as its magnitude. INT_MIN has no magnitude: any
        // non-negative iSeed is already below it.
        iValue = iMaxValue == INT32_MIN ? iSeed : iSeed % iMaxValue;
        return iValue;
    }

private:
    static constexpr int kMask = 0x7FFFFFFF;
};
