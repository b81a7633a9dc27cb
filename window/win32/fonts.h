#pragma once
// The fonts of the window, made once each and kept for its life. Heights are character
// heights in pixels, as the layout gives them.
#include "window/form/form_layout.h"

#include <windows.h>

#include <vector>

namespace trmap::win32 {

class FontSet {
public:
    FontSet() = default;
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // "MS Sans Serif" for the window's default face, else Arial; Central European characters.
    HFONT Get(form::FontFace face, int pixels, bool bold);

private:
    struct Made {
        form::FontFace Face;
        int Pixels;
        bool Bold;
        HFONT Font;
    };
    std::vector<Made> Fonts;
};

} // namespace trmap::win32
