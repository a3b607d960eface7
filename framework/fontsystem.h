// Bitmap text from a glyph atlas and a table of the characters it shows.
#pragma once

#include <memory>

#include "host/Graphics.h"
#include "host/String.h"

class c_KorvelFontClass {
public:
    static std::shared_ptr<c_KorvelFontClass> m_new() { return std::make_shared<c_KorvelFontClass>(); }

    // The character table: a character's index in it, plus one, is the atlas frame that p_DrawText
    // draws, so frame 0 is never drawn.
    String FontString;
    ImagePtr FontImage;
    // The cell size, which is also each character's advance; a width of 0 makes p_DrawText stop
    // with an error.
    int FontWidth = 0;
    int FontHeight = 0;
    // When false, each character is upper-cased before lookup.
    bool LowerCase = false;

    c_KorvelFontClass();
    static std::shared_ptr<c_KorvelFontClass> m_CreateFont();

    void p_LoadFont(const String& filename, int width, int height, int count, const String& pack, int key);
    void p_SetFont(const String& characterlist, bool LowerCaseCharacters);
    void p_SetChar(int Pos, int Char);
    void p_ChangeFontSize(int newWidth, int newHeight);
    void p_DrawText(int X, int Y, const String& Text, bool CenterX, bool CenterY, float XScale, float YScale);
};
