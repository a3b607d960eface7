/*
 * Seeding for the shared generator: both values are masked to 31 bits, and p_Randomize seeds from
 * the millisecond clock.
 */
#include "framework/random.h"

#include "host/Runtime.h"

void c_RNDGenerator::p_Seed(int iRNDSeed, int iStartScanUp) {
    iSeed = iRNDSeed & kMask;
    iValue = iSeed;
    iScanUp = iStartScanUp & kMask;
}

void c_RNDGenerator::p_Randomize() { p_Seed(Millisecs(), 1); }
