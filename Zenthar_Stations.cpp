#include "Zenthar_Stations.h"

#include "Zenthar_System.h"
#include "framework/framework.h"
#include "host/Runtime.h"

namespace {

constexpr int kCell = 512;

// One module of the 5 x 3 block: offset in cells from the station object
// and its frame of the station image (0 = drawn from the station's seed).
struct ModuleCell {
    int column;
    int row;
    int frame;
};

// Append order; the station object itself fills column 0, row 0.
constexpr ModuleCell kModules[14] = {
    {-1, -1, 2}, {-1, 0, 1}, {-1, 1, 2}, {0, -1, 14}, {0, 1, 14}, {1, -1, 3}, {1, 0, 6},
    {1, 1, 3},   {2, -1, 0}, {2, 0, 7},  {2, 1, 0},   {3, -1, 0}, {3, 0, 0},  {3, 1, 0},
};

}  // namespace

int c_Station::m_MakeStation(const String& Name, int Seed, int X, int Y, float, int) {
    Print("Making space station " + Name);
    c_RNDGenerator& generator = *bb_framework_Framework->Random;
    generator.p_Seed(Seed, 1);
    // Five warm-up draws: their values are unused, but every station's
    // module kinds depend on them.
    for (int i = 0; i < 5; ++i) generator.p_Generate(14);
    for (const ModuleCell& cell : kModules) {
        const int frame = cell.frame != 0 ? cell.frame : generator.p_Generate(14) + 1;
        const int x = WrapAdd(X, cell.column * kCell);
        const int y = WrapAdd(Y, cell.row * kCell);
        c_Loader::m_AddSystemItem("<STATION>", Name, "", 0.0f, 0, "", 0, 255, 255, 255, 255, 0, "", "module", x, y,
                                  "", "", 0, 0, 0, 0, frame, 0, 0, "", 0.0f, "", 0.0f, false);
    }
    // Whatever draws next must not repeat the station's sequence.
    generator.p_Randomize();
    return 0;
}
