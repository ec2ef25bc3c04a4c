#include <QPushButton>

#include "final_window.h"
#include "window_fixture.h"

namespace zarvo {
namespace {

using namespace testing;

// A misspelt or missing control stops the program at once, naming it, instead of handing back
// a null that fails later somewhere else.
TEST(ControlLookupDeathTest, UnknownNameStopsWithThatName)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    DialogScript script;
    ScriptedUiServices services(script);
    FinalWindow window(services);
    EXPECT_DEATH(window.control<QWidget>("cmdStartgmae"), "no control named \"cmdStartgmae\"");
    EXPECT_DEATH(window.control<QPushButton>("lblScorePlayer"), "\"lblScorePlayer\" is not a QPushButton");
    EXPECT_NE(window.control<QPushButton>("cmdStartgame"), nullptr);
}

}  // namespace
}  // namespace zarvo
