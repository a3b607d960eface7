// A test scene for looking at the packs: every image the game loads, pasted
// in a grid over the starfield, and a line of text in the game font. Runs in
// the real window; Escape quits.
#include <algorithm>
#include <vector>

#include "Zenthar.h"
#include "Zenthar_GUI.h"
#include "Zenthar_Graphics.h"
#include "framework/framework.h"
#include "host/GlfwRun.h"
#include "host/Input.h"
#include "host/Runtime.h"

namespace {

// The window is redrawn in full each frame. OnCreate loads every graphic once, OnUpdate only
// watches for Escape, and OnRender lays out the grid.
class Gallery : public App {
public:
    int OnCreate() override {
        SetUpdateRate(60);
        // The framework must be started before the graphics are loaded and the mode is set.
        bb_framework_Framework->p_Startup(640.0f, 480.0f);
        c_Graphics::m_LoadGraphics();
        c_Graphics::m_ChangeMode(0);
        Print("Gallery ready");
        return 0;
    }

    int OnUpdate() override {
        // Escape quits by way of Error with an empty message.
        if (KeyDown(KEY_ESCAPE)) Error("");
        return 0;
    }

    int OnRender() override {
        Cls(0.0f, 0.0f, 0.0f);
        auto& fw = *bb_framework_Framework;
        // Rotation and scale are reset so that state left by earlier drawing does not bend the
        // background.
        fw.p_ChangeRotation(0.0f);
        fw.p_ChangeScale(1.0f, 1.0f);
        // The background is pasted at the centre of the 640 by 480 screen.
        fw.p_PasteImage(bb_Zenthar_Graphics_Background, 320.0f, 240.0f, "Background", 0);

        std::vector<std::pair<ImagePtr, int>> shown;
        auto add = [&](const ImagePtr& image, int frame = 0) {
            // A null image stops the gallery with a message, rather than leaving a silent empty
            // cell.
            if (!image) Error("Gallery: an image was not loaded");
            shown.emplace_back(image, frame);
        };
        for (const ImagePtr& image : {bb_Zenthar_Graphics_Joyback, bb_Zenthar_Graphics_SpeedUp,
                                      bb_Zenthar_Graphics_SlowDown, bb_Zenthar_Graphics_JumpIcon,
                                      bb_Zenthar_Graphics_HyperspaceIcon, bb_Zenthar_Graphics_BackButton,
                                      bb_Zenthar_Graphics_MenuButtons, bb_Zenthar_Graphics_FKeyHolder,
                                      bb_Zenthar_Graphics_FKeyHolderKeys, bb_Zenthar_Graphics_Pointer,
                                      bb_Zenthar_Graphics_WeaponCursor, bb_Zenthar_Graphics_TurnPointer,
                                      bb_Zenthar_Graphics_PlayerStats, bb_Zenthar_GUI_SunLocator,
                                      bb_Zenthar_GUI_StationLocator, bb_Zenthar_GUI_GateLocator,
                                      bb_Zenthar_GUI_PlanetLocator, bb_Zenthar_GUI_UnknownLocator,
                                      bb_Zenthar_Graphics_Backing, bb_Zenthar_Graphics_Button})
            add(image);
        // The one bars image is shown eight times, once per frame index.
        for (int f = 0; f < 8; ++f) add(bb_Zenthar_GUI_Bars, f);
        add(bb_Zenthar_Graphics_Decals[0]);
        for (int i = 0; i < 3; ++i) add(bb_Zenthar_Graphics_Dust[i]);
        for (const ImagePtr& image : {bb_Zenthar_Graphics_Nebulae, bb_Zenthar_Graphics_Lightning,
                                      bb_Zenthar_Graphics_Wormhole, bb_Zenthar_Graphics_Planet,
                                      bb_Zenthar_Graphics_Background})
            add(image);
        for (int i = 0; i < 4; ++i) add(bb_Zenthar_Graphics_Asteroid[i]);
        add(bb_Zenthar_Graphics_Ship);
        add(bb_Zenthar_Graphics_Jumpgate);
        for (int i = 0; i < 8; ++i) add(bb_Zenthar_Graphics_Sun[i]);
        // Only chosen frames of multi-frame images are shown, to save cells.
        for (int f : {0, 6, 12, 18}) add(bb_Zenthar_Graphics_Decals[1], f);
        for (int f : {1, 9, 17, 25}) add(bb_Zenthar_Graphics_WeaponImage, f);
        for (int f : {0, 1, 2, 4}) add(bb_Zenthar_Graphics_Debris, f);
        for (int f = 0; f < 16; ++f) add(bb_Zenthar_Graphics_SpaceStation, f);
        add(bb_Zenthar_Graphics_LogoGraphic);
        add(bb_Zenthar_Graphics_KorvelLogo);
        add(bb_Zenthar_Graphics_BrascoLogo);

        // Each image fitted into its cell, centred on the cell whatever its handle.
        constexpr int kColumns = 12;
        constexpr float kCell = 52.0f;
        for (size_t i = 0; i < shown.size(); ++i) {
            const auto& [image, frame] = shown[i];
            // Cells are 52 pixels with 12 per row, and the first centre is at 28,30. Item 13 lands
            // in column 1, row 1, centred at 80,82.
            const float cx = 28.0f + kCell * static_cast<float>(i % kColumns);
            const float cy = 30.0f + kCell * static_cast<float>(i / kColumns);
            const float w = static_cast<float>(image->Width());
            const float h = static_cast<float>(image->Height());
            // The longer side is fitted into 48 pixels, with the scale capped at 2. A 24-pixel
            // image gets 2 and a 96-pixel one gets 0.5.
            const float s = std::min(2.0f, (kCell - 4.0f) / std::max(w, h));
            // The offset from the handle to the image's middle, scaled, moves the image's centre
            // onto the cell centre.
            const float x = cx + (image->HandleX() - w * 0.5f) * s;
            const float y = cy + (image->HandleY() - h * 0.5f) * s;
            DrawImage(image, x, y, 0.0f, s, s, frame);
        }
        // A line of digits and punctuation near the bottom shows the game font's glyphs.
        bb_Zenthar_Graphics_GameFont->p_DrawText(320, 462, "Zenthar: 0123456789 !#$%'()*+,-./:;<=>?@[\\]^_`{", true,
                                                 true, 1.0f, 1.0f);
        return 0;
    }
};

// The gallery lives at namespace scope so it outlasts the setup lambda.
std::unique_ptr<Gallery> g_gallery;

}  // namespace

int main() {
    return host::Run([] {
        bbInit();
        g_gallery = std::make_unique<Gallery>();
    });
}
