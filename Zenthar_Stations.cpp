#include "Zenthar_Stations.h"

// TODO(stub): station builder.
int c_Station::m_MakeStation(const String&, int, int, int, float, int) { return 0; }
