// Space stations: the 14 modules built around a station object.
#pragma once

#include <memory>

#include "host/String.h"

class c_Station {
public:
    static std::shared_ptr<c_Station> m_new() { return std::make_shared<c_Station>(); }

    static int m_MakeStation(const String& Name, int Seed, int X, int Y, float Angle, int Type);
};
