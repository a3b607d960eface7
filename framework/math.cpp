#include "framework/math.h"

#include <cmath>

#include "host/Runtime.h"

float bb_math_Intersection_AB;
float bb_math_Intersection_CD;
float bb_math_Intersection_X;
float bb_math_Intersection_Y;

float c_MathClass::m_Distance(float x, float y, float z, float x2, float y2, float z2) {
    double dx = static_cast<double>(x) - x2;
    double dy = static_cast<double>(y) - y2;
    double dz = static_cast<double>(z) - z2;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

namespace {

constexpr float kExactTurns = 134217728.0f;  // 2^27
constexpr float kEndlessTurns = 8589934592.0f;  // 2^33

// What "while a < 0: a = a + 360", each sum rounded to a float, leaves of a,
// without walking every step.
float RaiseAboveZero(float a) {
    if (a < -kEndlessTurns) {
        // Adding 360 no longer changes a float this large, so the loop would
        // never end: take the exact remainder instead.
        const float r = static_cast<float>(std::fmod(static_cast<double>(a), 360.0));
        return r < 0.0f ? r + 360.0f : r;
    }
    // Beyond 2^27 floats lie 16 or more apart and each sum rounds. Within one
    // binade every step rounds 360 the same way once the first has evened out
    // a tie, so the steps that stay inside it are taken as one run.
    while (a < -kExactTurns) {
        const int exponent = std::ilogb(a);
        const double edge = -std::ldexp(1.0, exponent);  // the binade's end nearest zero
        const float b = a + 360.0f;
        const float c = b + 360.0f;
        if (std::ilogb(c) != exponent) {
            a = c;  // near the binade's end: step by step
            continue;
        }
        const double step = static_cast<double>(c) - static_cast<double>(b);
        const double room = edge - 360.0 - static_cast<double>(c);
        const double steps = room >= 0.0 ? std::floor(room / step) + 1.0 : 0.0;
        a = static_cast<float>(static_cast<double>(c) + steps * step);
    }
    if (!(a < 0.0f)) return a;
    // From here every step is exact except the last, which crosses zero and
    // rounds: the loop stands on the remainder (or -360) just before it.
    const float r = static_cast<float>(std::fmod(static_cast<double>(a), 360.0));
    return r == 0.0f ? 0.0f : r + 360.0f;
}

// 0 up to 360; NaN and infinite angles give NaN.
float Normalise(float a) { return static_cast<float>(std::fmod(static_cast<double>(RaiseAboveZero(a)), 360.0)); }

}  // namespace

float c_MathClass::m_AngleDistance(float a1, float a2) {
    a1 = Normalise(a1);
    a2 = Normalise(a2);
    // Each candidate is formed in double and rounded once when stored.
    float d1 = static_cast<float>(static_cast<double>(a2) - a1);
    float d2 = static_cast<float>((static_cast<double>(a2) + 360.0) - a1);
    float d3 = static_cast<float>((static_cast<double>(a2) - 360.0) - a1);
    if (std::fabs(d1) > std::fabs(d2)) d1 = d2;
    if (std::fabs(d1) > std::fabs(d3)) d1 = d3;
    return d1;
}

float c_MathClass::m_FindAngle(float x1, float y1, float x2, float y2) {
    // The differences stay exact: world coordinates are large enough for a
    // float subtraction to round.
    float a = static_cast<float>(std::atan2(static_cast<double>(x2) - x1, static_cast<double>(y2) - y1) *
                                 static_cast<double>(R2D));
    return a - 180.0f;
}

bool c_MathClass::m_LinesIntersect(float Ax, float Ay, float Bx, float By, float Cx, float Cy, float Dx, float Dy) {
    float Rn = static_cast<float>((static_cast<double>(Ay) - Cy) * (static_cast<double>(Dx) - Cx) -
                                  (static_cast<double>(Ax) - Cx) * (static_cast<double>(Dy) - Cy));
    float Rd = static_cast<float>((static_cast<double>(Bx) - Ax) * (static_cast<double>(Dy) - Cy) -
                                  (static_cast<double>(By) - Ay) * (static_cast<double>(Dx) - Cx));
    if (Rd == 0.0f) return false;
    float Sn = static_cast<float>((static_cast<double>(Ay) - Cy) * (static_cast<double>(Bx) - Ax) -
                                  (static_cast<double>(Ax) - Cx) * (static_cast<double>(By) - Ay));
    bb_math_Intersection_AB = static_cast<float>(static_cast<double>(Rn) / Rd);
    bb_math_Intersection_CD = static_cast<float>(static_cast<double>(Sn) / Rd);
    bb_math_Intersection_X =
        static_cast<float>(Ax + static_cast<double>(bb_math_Intersection_AB) * (static_cast<double>(Bx) - Ax));
    bb_math_Intersection_Y =
        static_cast<float>(Ay + static_cast<double>(bb_math_Intersection_AB) * (static_cast<double>(By) - Ay));
    return bb_math_Intersection_AB > 0.0f && bb_math_Intersection_AB < 1.0f && bb_math_Intersection_CD > 0.0f &&
           bb_math_Intersection_CD < 1.0f;
}

float c_MathClass::m_Percentage(int CurrentValue, int MaxValue) {
    float Per = static_cast<float>(static_cast<double>(MaxValue) / 100.0);
    if (CurrentValue == MaxValue) return 100.0f;
    if (Per <= 0.0f) return 0.0f;
    return static_cast<float>(static_cast<double>(CurrentValue) / Per);
}
