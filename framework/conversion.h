// Small string helpers and the point-in-ellipse test.
#pragma once

#include <memory>

#include <functional>

#include "host/Array.h"
#include "host/String.h"

class c_ConvertClass {
public:
    static std::shared_ptr<c_ConvertClass> m_new() { return std::make_shared<c_ConvertClass>(); }

    static String m_Left(const String& str, int n);
    static String m_Mid(const String& str, int pos, int size);
    static String m_Chr(int value);
    static bool m_InOval(float x, float y, float ox, float oy, float w, float h);
};

// The lines of a text data file held as one Int per character (a text item
// of a pack): a line ends at code 13 or 10, tabs and double quotes are dropped
// wherever they stand, and text after the last line end is never delivered.
// Empty lines and comment lines (";" first) are passed over.
void ForEachDataLine(const Array<int>& data, const std::function<void(const String& line)>& handle);

// A "KEY=Value" line: the text before the first "=" upper-cased, and all the
// text after it unchanged. False for a line without "=".
bool SplitKeyLine(const String& line, String& key, String& value);
