#include "framework/touchsystem.h"

// TODO(stub): touch buttons.
void c_TouchClass::p_Reset() {}
void c_TouchClass::p_AddButton(const String&, const ImagePtr&, float, float, float, float, int, float, float, bool) {}
String c_TouchClass::p_Check(float, float) { return String(); }
void c_TouchClass::p_CheckTouches() {}
bool c_TouchClass::p_IsTouched(const String&) { return false; }
int c_TouchClass::p_IsTouchedX(const String&) { return 0; }
int c_TouchClass::p_IsTouchedY(const String&) { return 0; }
void c_TouchClass::p_RemoveTouch(const String&) {}
void c_TouchClass::p_Render2() {}
