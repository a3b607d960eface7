#include "framework/random.h"

#include "host/Runtime.h"

namespace {
constexpr int kMask = 0x7FFFFFFF;
}

void c_RNDGenerator::p_Seed(int iRNDSeed, int iStartScanUp) {
    iSeed = iRNDSeed & kMask;
    iValue = iSeed;
    iScanUp = iStartScanUp & kMask;
}

void c_RNDGenerator::p_Randomize() { p_Seed(Millisecs(), 1); }

int c_RNDGenerator::p_Generate(int iMaxValue) {
    if (iMaxValue == 0) return 0;
    iScanUp = WrapAdd(iScanUp, 1) & kMask;
    iSeed = WrapSub(WrapAdd(iSeed, iSeed >> 8), iScanUp ^ 27) & kMask;
    // iSeed is never negative, so the remainder never is; a negative bound
    // gives the same value as its magnitude. INT_MIN has no magnitude: any
    // non-negative iSeed is already below it.
    iValue = iMaxValue == INT32_MIN ? iSeed : iSeed % iMaxValue;
    return iValue;
}
