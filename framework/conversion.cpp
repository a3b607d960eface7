/*
 * Helpers for cutting strings and testing a point against an ellipse, plus the two steps that read
 * a pack's text item: ForEachDataLine splits the Int array into lines, and SplitKeyLine splits
 * each line at its first equals sign.
 */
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
    // The offsets are divided by w and h, which are the half-axes, so a point is inside when its
    // normalised radius is below 1. A point on the edge counts as outside.
    float dx = (x - ox) / w;
    float dy = (y - oy) / h;
    return dx * dx + dy * dy < 1.0f;
}

void ForEachDataLine(const Array<int>& data, const std::function<void(const String& line)>& handle) {
    std::u16string line;
    for (const int code : data) {
        // A CR LF pair ends one line and then ends an empty one, which is skipped.
        if (code == 13 || code == 10) {
            if (!line.empty() && line[0] != u';') handle(String(line));
            line.clear();
        } else if (code != 9 && code != 34) {
            line.push_back(static_cast<char16_t>(code & 0xFFFF));
        }
    }
}

bool SplitKeyLine(const String& line, String& key, String& value) {
    const int equals = line.Find("=");
    if (equals < 0) return false;
    key = line.Slice(0, equals).ToUpper();
    value = line.Slice(equals + 1);
    return true;
}
