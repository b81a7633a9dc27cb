// The Windows window's layout at a monitor's DPI: the designed pixels (96 DPI) times DPI / 96,
// rounded as the system rounds, and rectangles scaled by their edges.
#include "window/form/form_layout.h"
#include "window/win32/dpi_scale.h"

#include <gtest/gtest.h>

namespace {

using trmap::win32::DpiScale;

TEST(DpiScale, DesignedPixelsAtCommonScales) {
    struct Case {
        int Dpi;
        int Designed;
        int Scaled;
    };
    // 100 %, 125 %, 150 %, 175 %, 200 %; the halves (x.5) round away from zero.
    constexpr Case Cases[] = {
        {96, 739, 739},   {96, -3, -3},     {96, 0, 0},       {120, 739, 924},
        {120, 11, 14},    {120, -3, -4},    {144, 739, 1109}, {144, 341, 512},
        {144, 11, 17},    {144, -3, -5},    {144, -1, -2},    {144, 1, 2},
        {168, 341, 597},  {168, 13, 23},    {192, 739, 1478}, {192, -3, -6},
    };
    for (const Case& c : Cases) {
        EXPECT_EQ(DpiScale(c.Dpi).Pixels(c.Designed), c.Scaled)
            << c.Designed << " px at " << c.Dpi << " DPI";
    }
}

// At 96 DPI nothing of the window moves: every number of the layout stays as designed.
TEST(DpiScale, LeavesTheLayoutAsDesignedAt96Dpi) {
    const DpiScale scale;
    for (const trmap::form::ControlLayout& control : trmap::form::FormControls()) {
        for (const int pixels : {control.Left, control.Top, control.Width, control.Height,
                                 control.Pixels}) {
            EXPECT_EQ(scale.Pixels(pixels), pixels) << control.Name;
        }
    }
}

// Two controls that meet at 96 DPI meet at any DPI; each edge is scaled on its own.
TEST(DpiScale, PlacesByEdgesSoThatNeighboursStillMeet) {
    const RECT left{385, 33, 544, 121};
    const RECT right{544, 33, 734, 121};
    for (const int dpi : {120, 144, 168}) {
        const DpiScale scale(dpi);
        const RECT a = scale.Place(left);
        const RECT b = scale.Place(right);
        EXPECT_EQ(a.right, b.left) << dpi << " DPI";
        EXPECT_EQ(a.right, scale.Pixels(544)) << dpi << " DPI";
        EXPECT_EQ(a.bottom - a.top, b.bottom - b.top) << dpi << " DPI";
    }
}

} // namespace
