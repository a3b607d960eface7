// Immutable text of 16-bit code units with value semantics.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class String {
public:
    String() = default;
    String(const char* utf8);
    String(std::string_view utf8);
    String(const std::string& utf8) : String(std::string_view(utf8)) {}
    explicit String(std::u16string units) : units_(std::move(units)) {}
    explicit String(int value);
    explicit String(float value);

    static String FromChar(int code);  // one code unit, the low 16 bits of code
    static String FromUnits(const char16_t* data, size_t count);

    int Length() const { return static_cast<int>(units_.size()); }
    bool Empty() const { return units_.empty(); }
    // Code unit at index; an index out of range is a fatal error.
    int operator[](int index) const;

    // Negative indices count from the end; both ends clamp to the length.
    String Slice(int from) const;
    String Slice(int from, int to) const;

    int Find(const String& sub, int start = 0) const;  // -1 when absent
    int FindLast(const String& sub) const;
    bool Contains(const String& sub) const { return Find(sub) >= 0; }
    bool StartsWith(const String& prefix) const;
    bool EndsWith(const String& suffix) const;

    String ToUpper() const;  // ASCII letters only
    String ToLower() const;

    // Decimal prefix parse of the first 63 (ToInt) or 255 (ToFloat) units,
    // each narrowed to 8 bits; 0 when no number is found.
    int ToInt() const;
    float ToFloat() const;

    std::string ToUtf8() const;
    const std::u16string& Units() const { return units_; }

    friend bool operator==(const String& a, const String& b) { return a.units_ == b.units_; }
    friend bool operator!=(const String& a, const String& b) { return a.units_ != b.units_; }
    friend bool operator<(const String& a, const String& b) { return a.units_ < b.units_; }
    friend bool operator==(const String& a, const char* b) { return a == String(b); }
    friend bool operator!=(const String& a, const char* b) { return !(a == String(b)); }

    String& operator+=(const String& other) {
        units_ += other.units_;
        return *this;
    }
    friend String operator+(String a, const String& b) { return a += b; }
    friend String operator+(String a, const char* b) { return a += String(b); }
    friend String operator+(const char* a, const String& b) { return String(a) + b; }
    friend String operator+(String a, int b) { return a += String(b); }
    friend String operator+(String a, float b) { return a += String(b); }

private:
    std::u16string units_;
};

// Float to text: 17 significant digits, ".0" appended when the text has
// neither a point nor an exponent (1.0f -> "1.0", 1.6f -> "1.6000000238418579");
// infinities read "Infinity" and "-Infinity", not-a-number "NaN".
std::string FloatToText(float value);
