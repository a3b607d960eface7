// The framework's deterministic integer generator, shared by every seeded
// routine of the game (packs, systems, sectors, names, stations, NPCs).
#pragma once

#include <memory>

class c_RNDGenerator {
public:
    static std::shared_ptr<c_RNDGenerator> m_new() { return std::make_shared<c_RNDGenerator>(); }

    int iScanUp = 1;
    int iSeed = 0;
    int iValue = 0;

    void p_Seed(int iRNDSeed, int iStartScanUp);
    void p_Randomize();
    int p_Generate(int iMaxValue);
};
