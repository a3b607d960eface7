#include "framework/fontsystem.h"

// TODO(stub): bitmap font.
c_KorvelFontClass::c_KorvelFontClass() {}
std::shared_ptr<c_KorvelFontClass> c_KorvelFontClass::m_CreateFont() { return std::make_shared<c_KorvelFontClass>(); }
void c_KorvelFontClass::p_LoadFont(const String&, int, int, int, const String&, int) {}
void c_KorvelFontClass::p_SetFont(const String&, bool) {}
void c_KorvelFontClass::p_SetChar(int, int) {}
void c_KorvelFontClass::p_ChangeFontSize(int, int) {}
void c_KorvelFontClass::p_DrawText(int, int, const String&, bool, bool, float, float) {}
