#include "framework/conversion.h"

String c_ConvertClass::m_Left(const String& str, int n) {
    if (str.Length() < n) n = str.Length();
    return str.Slice(0, n);
}

String c_ConvertClass::m_Mid(const String& str, int pos, int size) {
    if (size == -1) return str.Slice(pos);
    return str.Slice(pos, pos + size);
}

String c_ConvertClass::m_Chr(int value) { return String::FromChar(value & 0xFFFF); }

bool c_ConvertClass::m_InOval(float x, float y, float ox, float oy, float w, float h) {
    float dx = (x - ox) / w;
    float dy = (y - oy) / h;
    return dx * dx + dy * dy < 1.0f;
}
