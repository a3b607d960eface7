// The framework's deterministic integer generator, shared by every seeded
// routine of the game (packs, systems, sectors, names, stations, NPCs).
#pragma once

class c_RNDGenerator {
public:
    int iScanUp = 1;
    int iSeed = 0;
    int iValue = 0;

    void p_Seed(int iRNDSeed, int iStartScanUp);
    void p_Randomize();
    int p_Generate(int iMaxValue);
};
