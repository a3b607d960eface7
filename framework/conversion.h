// Small string helpers and the point-in-ellipse test.
#pragma once

#include "host/String.h"

class c_ConvertClass {
public:
    static String m_Left(const String& str, int n);
    static String m_Mid(const String& str, int pos, int size);
    static String m_Chr(int value);
    static bool m_InOval(float x, float y, float ox, float oy, float w, float h);
};
