// Space stations: the 14 modules built around a station object.
#pragma once

#include "host/String.h"

class c_Station {
public:
    static int m_MakeStation(const String& Name, int Seed, int X, int Y, float Angle, int Type);
};
