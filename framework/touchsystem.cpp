/*
 * Keeps a list of rectangular buttons and turns each touch slot that is down into a named event.
 * p_CheckTouches looks up each point with p_Check and appends an event for it. The queries search
 * the event list without regard to case. Events build up across calls until p_Reset clears them or
 * p_RemoveTouch drops them one at a time.
 */
#include "framework/touchsystem.h"

#include "framework/framework.h"
#include "host/Input.h"
#include "host/Runtime.h"

namespace {

bool Contains(const c_TouchData& b, float X, float Y) {
    // The left, top and bottom edges count as inside, but the right edge does not: a button at X 0
    // with width 10 answers X 0 but not X 10.
    if (!b.Scaled) return X >= b.X && Y >= b.Y && b.X + b.Width > X && b.Y + b.Height >= Y;
    // Design-unit buttons: the point goes through the same scaling as the
    // rectangle, so the scaling-not-set error shows up here as well.
    c_DisplayClass& d = *bb_framework_Framework->Display;
    return d.p_ScaledX(X) >= d.p_ScaledX(b.X) && d.p_ScaledY(Y) >= d.p_ScaledY(b.Y) &&
           d.p_ScaledX(b.X + b.Width) > d.p_ScaledX(X) && d.p_ScaledY(b.Y + b.Height) >= d.p_ScaledY(Y);
}

}  // namespace

void c_TouchClass::p_Reset() {
    TouchList.Clear();
    TouchEventList.Clear();
}

void c_TouchClass::p_AddButton(const String& ID, const ImagePtr& Piccy, float X, float Y, float Width, float Height,
                               int Frame, float ScaleX, float ScaleY, bool Scaled) {
    auto b = c_TouchData::m_new();
    b->ID = ID.ToUpper();
    b->X = X;
    b->Y = Y;
    b->Width = Width;
    b->Height = Height;
    b->Icon = Piccy;
    b->Frame = Frame;
    b->ScaleX = ScaleX;
    b->ScaleY = ScaleY;
    b->Scaled = Scaled;
    TouchList.AddLast(b);
}

String c_TouchClass::p_Check(float X, float Y) {
    // Where buttons overlap, the one added first wins; if no button matches, the result is the
    // empty string.
    for (const auto& b : TouchList)
        if (Contains(*b, X, Y)) return b->ID;
    return String();
}

void c_TouchClass::p_CheckTouches() {
    for (int i = 0; i < kTouchSlots; ++i) {
        if (!TouchDown(i)) continue;
        const float x = TouchX(i);
        const float y = TouchY(i);
        String id = p_Check(x, y);
        if (id.Empty()) {
            // Without this flag, a touch outside every button produces no event.
            if (!AddUnknownTouches) continue;
            id = "UNKNOWN";
        }
        auto e = c_TouchEventClass::m_new();
        e->ID = id;
        e->X = FloatToInt(x);
        e->Y = FloatToInt(y);
        TouchEventList.AddLast(e);
    }
}

namespace {

std::shared_ptr<c_TouchEventClass> FirstEvent(const List<c_TouchEventClass>& events, const String& ID) {
    const String wanted = ID.ToUpper();
    for (const auto& e : events)
        if (e->ID.ToUpper() == wanted) return e;
    return nullptr;
}

}  // namespace

bool c_TouchClass::p_IsTouched(const String& ID) { return FirstEvent(TouchEventList, ID) != nullptr; }

int c_TouchClass::p_IsTouchedX(const String& ID) {
    auto e = FirstEvent(TouchEventList, ID);
    return e ? e->X : 0;
}

int c_TouchClass::p_IsTouchedY(const String& ID) {
    auto e = FirstEvent(TouchEventList, ID);
    return e ? e->Y : 0;
}

void c_TouchClass::p_RemoveTouch(const String& ID) {
    // Only the first matching event is removed, so a button touched in two slots still reads as
    // touched until this is called again.
    if (auto e = FirstEvent(TouchEventList, ID)) TouchEventList.Remove(e);
}

void c_TouchClass::p_Render2() {
    for (const auto& b : TouchList) {
        if (b->Scaled)
            bb_framework_Framework->p_PasteScaledImage(b->Icon, b->X, b->Y, b->ScaleX, b->ScaleY, b->Frame);
        else
            DrawImage(b->Icon, b->X, b->Y, 0.0f, b->ScaleX, b->ScaleY, b->Frame);
    }
}
