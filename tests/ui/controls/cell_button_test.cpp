#include "controls/cell_button.h"

#include <gtest/gtest.h>

#include "scripted_ui_services.h"
#include "test_window.h"
#include "window_driver.h"

namespace zarvo::testing {
namespace {

// Under a dark desktop theme a cell still shows black ink on a light face, so that a black piece
// reads as black.
TEST(CellButtons, KeepBlackInkOnALightFaceUnderADarkTheme)
{
    const DarkPalette dark;
    DialogScript script;
    ScriptedUiServices services(script);
    TestWindow window(services);
    expectCellsInkedBlackOnLight(window);
}

TEST(CellButtons, KnowTheirIndex)
{
    DialogScript script;
    ScriptedUiServices services(script);
    TestWindow window(services);
    for (const CellIndex index : {CellIndex {0}, CellIndex {45}, CellIndex {99}})
        EXPECT_EQ(static_cast<const CellButton*>(window.cell(index))->index(), index);
}

}  // namespace
}  // namespace zarvo::testing
