#include "framework/fontsystem.h"

#include <string>

#include "framework/framework.h"
#include "host/Array.h"
#include "host/Runtime.h"

namespace {

// Codes 32 to 95; the backtick stands where the double quote would and a
// blank where the ampersand would.
String DefaultTable() {
    std::u16string table;
    for (int code = 32; code <= 95; ++code) table += static_cast<char16_t>(code);
    table[2] = u'`';
    table[6] = u' ';
    return String(std::move(table));
}

}  // namespace

c_KorvelFontClass::c_KorvelFontClass() : FontString(DefaultTable()) {}

std::shared_ptr<c_KorvelFontClass> c_KorvelFontClass::m_CreateFont() { return c_KorvelFontClass::m_new(); }

void c_KorvelFontClass::p_LoadFont(const String& filename, int width, int height, int count, const String& pack,
                                   int key) {
    FontImage =
        bb_framework_Framework->PackSystem->p_ExtractAnimImage(pack, filename, key, width, height, count, false);
    FontWidth = width;
    FontHeight = height;
    if (!FontImage) Print("LOADFONT ERROR: Font not loaded");
}

void c_KorvelFontClass::p_SetFont(const String& characterlist, bool LowerCaseCharacters) {
    FontString = characterlist;
    LowerCase = LowerCaseCharacters;
}

void c_KorvelFontClass::p_SetChar(int Pos, int Char) {
    if (FontString.Length() < Pos) Error("FontString char our of array");
    // The change lands in a copy of the table that is then dropped, so the
    // table itself never changes; only the range checks have an effect.
    Array<int> characters(FontString.Length());
    for (int i = 0; i < FontString.Length(); ++i) characters[i] = FontString[i];
    characters[Pos] = Char;
}

void c_KorvelFontClass::p_ChangeFontSize(int newWidth, int newHeight) {
    FontWidth = newWidth;
    FontHeight = newHeight;
}

void c_KorvelFontClass::p_DrawText(int X, int Y, const String& Text, bool CenterX, bool CenterY, float XScale,
                                   float YScale) {
    if (FontWidth == 0) Error("No font loaded please use KorvelLoadFont first");
    c_DisplayClass& display = *bb_framework_Framework->Display;
    int EDTX = X;
    int EDTY = Y;
    if (CenterX) {
        const float half = static_cast<float>(Text.Length()) * (static_cast<float>(FontWidth) * XScale) / 2.0f;
        EDTX = FloatToInt(static_cast<float>(EDTX) - display.p_ScaledX(half));
    }
    if (CenterY) {
        const float half = static_cast<float>(FontHeight) * YScale / 2.0f;
        EDTY = FloatToInt(static_cast<float>(EDTY) - display.p_ScaledY(half));
    }
    const int frames = FontImage ? FontImage->Frames() : 0;
    for (int i = 0; i < Text.Length(); ++i) {
        String Char = String::FromChar(Text[i]);
        if (!LowerCase) Char = Char.ToUpper();
        const int Finder = FontString.Find(Char);
        // A table entry without an atlas frame draws nothing, like a
        // character missing from the table.
        if (Finder >= 0 && Char != " " && Finder + 1 < frames)
            DrawImage(FontImage, static_cast<float>(EDTX), static_cast<float>(EDTY), 0.0f, display.p_ScaledX(XScale),
                      display.p_ScaledY(YScale), Finder + 1);
        EDTX = FloatToInt(static_cast<float>(EDTX) + display.p_ScaledX(static_cast<float>(FontWidth) * XScale));
    }
}
