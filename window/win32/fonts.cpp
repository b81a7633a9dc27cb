/*
 * Caches GDI fonts by face, pixel height and weight: Get creates a font only when no earlier
 * request matches. Callers borrow the handles; they must not delete them or use them once the set
 * is destroyed.
 */
#include "window/win32/fonts.h"

namespace trmap::win32 {

FontSet::~FontSet() {
    for (const Made& made : Fonts) {
        ::DeleteObject(made.Font);
    }
}

HFONT FontSet::Get(form::FontFace face, int pixels, bool bold) {
    for (const Made& made : Fonts) {
        // All three parts must match exactly: 13 bold and 13 normal are two fonts.
        if (made.Face == face && made.Pixels == pixels && made.Bold == bold) {
            return made.Font;
        }
    }
    // A negative height asks for the character height, without the internal leading.
    const HFONT font = ::CreateFontW(-pixels, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                                     FALSE, EASTEUROPE_CHARSET, OUT_DEFAULT_PRECIS,
                                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                                     face == form::FontFace::Arial ? L"Arial" : L"MS Sans Serif");
    Fonts.push_back({face, pixels, bold, font});
    return font;
}

} // namespace trmap::win32
