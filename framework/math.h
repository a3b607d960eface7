// Plane geometry in degrees: distance, turns, bearings, segment crossing and
// a guarded percentage.
#pragma once

#include <memory>

// Set by the last m_LinesIntersect call whose lines are not parallel. AB and CD are the crossing's
// fractions along each segment, and X and Y are the crossing point. They are written even when the
// segments do not meet.
extern float bb_math_Intersection_AB;
extern float bb_math_Intersection_CD;
extern float bb_math_Intersection_X;
extern float bb_math_Intersection_Y;

class c_MathClass {
public:
    static std::shared_ptr<c_MathClass> m_new() { return std::make_shared<c_MathClass>(); }

    static float m_Distance(float x, float y, float z, float x2, float y2, float z2);
    static float m_AngleDistance(float a1, float a2);
    static float m_FindAngle(float x1, float y1, float x2, float y2);
    static bool m_LinesIntersect(float Ax, float Ay, float Bx, float By, float Cx, float Cy, float Dx, float Dy);
    static float m_Percentage(int CurrentValue, int MaxValue);
};
