/*
 * Holds text as UTF-16 code units. The UTF-8 constructor decodes into units, splitting code points
 * above 0xFFFF into surrogate pairs, and ToUtf8 joins them again. Indexing, slicing, searching and
 * case mapping all count units, not code points. ToInt and ToFloat narrow the units to bytes and
 * scan a number prefix by hand before converting. FloatToText gives the text used for floats, and
 * it always contains a point or an exponent.
 */
#include "host/String.h"

#include "host/Runtime.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Encodes one code point in 1 to 4 bytes; for example 0xE9 becomes 0xC3 0xA9 (0xC0 | 3, then 0x80
// | 0x29).
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The first `limit` units narrowed to 8 bits, as the numeric parsers see them.
std::string Narrow(const std::u16string& units, size_t limit) {
    std::string out;
    size_t n = std::min(units.size(), limit);
    out.reserve(n);
    // Units above 0xFF keep only their low byte, so the parsers see each unit as a single
    // character.
    for (size_t i = 0; i < n; ++i) out += static_cast<char>(units[i] & 0xFF);
    return out;
}

[[noreturn]] void StringIndexError() { Error("String index out of range"); }

// Space plus tab, newline, vertical tab, form feed and carriage return (9 to 13).
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// A null pointer reads as empty text.
String::String(const char* utf8) : String(std::string_view(utf8 ? utf8 : "")) {}

String::String(std::string_view s) {
    units_.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        uint32_t cp = c;
        size_t extra = 0;
        // Bytes below 0xC0, including stray continuation bytes 0x80 to 0xBF, fall through with
        // extra 0 and become one unit of their own value.
        if (c >= 0xF0 && c < 0xF8) {
            cp = c & 0x07;
            extra = 3;
        } else if (c >= 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if (c >= 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        }
        // The sequence needs bytes i+1 to i+extra: a lone 0xC3 at the end gives i 0, extra 1 and
        // size 1, so it is kept raw as unit 0xC3.
        if (extra && i + extra >= s.size()) {
            // Truncated sequence: keep the raw byte.
            units_ += static_cast<char16_t>(c);
            ++i;
            continue;
        }
        for (size_t k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += extra + 1;
        // U+1F600 becomes 0xF600 after the subtraction, giving the high unit 0xD800 + 0x3D =
        // 0xD83D and the low unit 0xDC00 + 0x200 = 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            units_ += static_cast<char16_t>(0xD800 + (cp >> 10));
            units_ += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            units_ += static_cast<char16_t>(cp);
        }
    }
}

String::String(int value) : String(std::string_view(std::to_string(value))) {}

String::String(float value) : String(std::string_view(FloatToText(value))) {}

int String::operator[](int index) const {
    // Error does not return, so an index out of range never reaches the read.
    if (index < 0 || index >= Length()) StringIndexError();
    return units_.data()[index];
}

String String::FromChar(int code) {
    // Only the low 16 bits are kept, so code 0x1F600 gives the single unit 0xF600.
    return String(std::u16string(1, static_cast<char16_t>(code & 0xFFFF)));
}

String String::FromUnits(const char16_t* data, size_t count) { return String(std::u16string(data, count)); }

String String::Slice(int from) const { return Slice(from, Length()); }

String String::Slice(int from, int to) const {
    int len = Length();
    // Negative bounds count from the end: on "hello", Slice(-2) covers units 3 to 5, giving "lo",
    // and Slice(1, -1) gives "ell". A to that stays negative leaves from >= to, so the result is
    // empty.
    if (from < 0) {
        from += len;
        if (from < 0) from = 0;
    } else if (from > len) {
        from = len;
    }
    if (to < 0) {
        to += len;
    } else if (to > len) {
        to = len;
    }
    if (from >= to) return String();
    return String(units_.substr(static_cast<size_t>(from), static_cast<size_t>(to - from)));
}

int String::Find(const String& sub, int start) const {
    if (start < 0) start = 0;
    // Start equal to Length still searches, so an empty sub is found there.
    if (start > Length()) return -1;
    size_t pos = units_.find(sub.units_, static_cast<size_t>(start));
    return pos == std::u16string::npos ? -1 : static_cast<int>(pos);
}

int String::FindLast(const String& sub) const {
    // An empty sub matches at the end and returns Length.
    size_t pos = units_.rfind(sub.units_);
    return pos == std::u16string::npos ? -1 : static_cast<int>(pos);
}

bool String::StartsWith(const String& prefix) const {
    return units_.size() >= prefix.units_.size() && units_.compare(0, prefix.units_.size(), prefix.units_) == 0;
}

bool String::EndsWith(const String& suffix) const {
    return units_.size() >= suffix.units_.size() &&
           units_.compare(units_.size() - suffix.units_.size(), suffix.units_.size(), suffix.units_) == 0;
}

String String::ToUpper() const {
    std::u16string out = units_;
    for (auto& c : out)
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
    return String(std::move(out));
}

String String::ToLower() const {
    std::u16string out = units_;
    for (auto& c : out)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
    return String(std::move(out));
}

int String::ToInt() const {
    // Only the first 63 units are scanned, and parsing stops at the first non-digit; "12ab" gives
    // 12 and "" gives 0.
    std::string s = Narrow(units_, 63);
    size_t i = 0;
    while (i < s.size() && IsBlank(s[i])) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    // Wraps at 32 bits like every other Int.
    uint32_t value = 0;
    while (i < s.size() && IsDigit(s[i])) value = value * 10u + static_cast<uint32_t>(s[i++] - '0');
    // Negation is done unsigned: "-5" gives 0u - 5 = 0xFFFFFFFB, and the cast then yields -5;
    // "4294967297" wraps to 1.
    if (negative) value = 0u - value;
    // The conversion from uint32_t is modular in C++20, so values above INT32_MAX come out
    // negative.
    return static_cast<int32_t>(value);
}

float String::ToFloat() const {
    std::string s = Narrow(units_, 255);
    size_t i = 0;
    while (i < s.size() && IsBlank(s[i])) ++i;
    size_t start = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    }
    // The mantissa needs at least one digit: "." and "e5" give 0, while "+.5" gives 0.5.
    if (digits == 0) return 0.0f;
    // An exponent counts only when digits follow it, so "1e" and "2e+" stop before the 'e' and
    // parse as 1 and 2.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j])) ++j;
            i = j;
        }
    }
    // strtod sees only the scanned span, so forms it would otherwise take, such as "inf" or
    // "0x10", are cut short: "0x10" reaches it as "0".
    std::string number = s.substr(start, i - start);
    // strtod follows the C locale's decimal point; the game always uses '.'.
    return static_cast<float>(std::strtod(number.c_str(), nullptr));
}

std::string String::ToUtf8() const {
    std::string out;
    out.reserve(units_.size());
    for (size_t i = 0; i < units_.size(); ++i) {
        uint32_t c = units_[i];
        // A high surrogate followed by a low one is joined into a code point; a lone surrogate is
        // encoded as its own three-byte form.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < units_.size() && units_[i + 1] >= 0xDC00 && units_[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (units_[i + 1] - 0xDC00);
            ++i;
        }
        AppendUtf8(out, c);
    }
    return out;
}

std::string FloatToText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0.0f ? "-Infinity" : "Infinity";
    char buf[64];
    // Seventeen significant digits of the widened value let the text read back to the same float:
    // 0.1f prints as 0.10000000149011612.
    std::snprintf(buf, sizeof buf, "%.17g", static_cast<double>(value));
    std::string text = buf;
    // A whole value such as 3.0f prints as "3", so ".0" is appended to give "3.0".
    if (text.find_first_of(".eE") == std::string::npos) text += ".0";
    return text;
}
