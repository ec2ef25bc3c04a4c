#include <QApplication>

#include "final_window.h"
#include "window_fixture.h"

namespace zarvo {
namespace {

using namespace testing;

class DefaultButton : public WindowFixture<FinalWindow> {
protected:
    void SetUp() override
    {
        start();
        // Qt reports a focus widget only in the active window, so the key tests wait for
        // activation first.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void pressEnter(QWidget& widget)
    {
        widget.setFocus();
        ASSERT_EQ(QApplication::focusWidget(), &widget);
        QTest::keyClick(&widget, Qt::Key_Return);
    }
    // Makes the three choices that enable the start button, without pressing it.
    void makeReady()
    {
        choose("cobSelectColours", kBlack);
        choose("cobPlayers", kSingle);
        choose("cobwhoFirst", kFirstPlayer);
        ASSERT_TRUE(startButton().isEnabled());
    }
};

// The start button is the window's default: Enter in the last list, where a set-up with the
// keyboard ends, starts the game. The rule itself is the window kit's, tested there.
TEST_F(DefaultButton, EnterAfterTheSetUpPressesTheStartButton)
{
    makeReady();
    pressEnter(list("cobwhoFirst"));
    EXPECT_TRUE(boardEnabled());
    EXPECT_FALSE(startButton().isEnabled());
}

}  // namespace
}  // namespace zarvo
