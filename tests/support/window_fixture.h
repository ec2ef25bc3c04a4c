#pragma once

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

#include "case_name.h"
#include "qt_printers.h"
#include "scripted_ui_services.h"
#include "string_conversion.h"
#include "window_driver.h"

namespace zarvo::testing {

inline constexpr const char* kNamePrompt = "Please enter your name :";
inline constexpr const char* kNameTitle = "Your name please~~";
inline constexpr const char* kSecondNamePrompt
    = "Please enter the second player's name (Leave blank to change back to Single if you choose it wrongly)";
inline constexpr const char* kSecondNameTitle = "Senond Player's name please~~";

inline constexpr int kBlack = 0, kWhite = 1;
inline constexpr int kSingle = 0, kTwo = 1;
inline constexpr int kFirstPlayer = 0, kSecondPlayer = 1;

// A window of the given kind with scripted dialogs of its own, started with an ordinary name and
// shown: a second window beside a fixture's, or one in a test that needs no fixture.
template <class Window>
struct ShownWindow {
    ShownWindow()
    {
        script.expectInput(kNamePrompt, kNameTitle, "Ann");
        window.open();
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    DialogScript script;
    ScriptedUiServices services {script};
    Window window {services};
};

// A window of the given kind with scripted dialogs, driven by picks, clicks and menu commands;
// the list helpers serve the windows that have those lists.
template <class Window>
class WindowFixture : public ::testing::Test {
protected:
    // Runs start-up with the given name typed at the prompt and shows the window.
    void start(const std::string& name = "Ann")
    {
        script.expectInput(kNamePrompt, kNameTitle, name);
        window.open();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    DropDownList& list(std::string_view name) { return *window.template control<DropDownList>(name); }
    void choose(std::string_view name, int position) { pick(list(name), position); }
    void chooseTwoPlayers(const std::string& secondName)
    {
        script.expectInput(kSecondNamePrompt, kSecondNameTitle, secondName);
        choose("cobPlayers", kTwo);
    }
    QAction& item(std::string_view name) { return *window.menuItem(name); }
    bool marked(std::string_view name) { return item(name).isChecked(); }
    void command(std::string_view name) { item(name).trigger(); }
    QPushButton& startButton() { return *window.template control<QPushButton>("cmdStartgame"); }
    void pressStart() { QTest::mouseClick(&startButton(), Qt::LeftButton); }
    bool boardEnabled() { return window.template control<QGroupBox>("fraChess")->isEnabled(); }
    // A label as a person reads it.
    QString caption(std::string_view label) { return readable(window.template control<QLabel>(label)->text()); }
    QString box(std::string_view name)
    {
        if (auto* multiLine = window.template findChild<QPlainTextEdit*>(toQt(name)))
            return multiLine->toPlainText();
        return window.template control<QLineEdit>(name)->text();
    }
    QStringList items(std::string_view name)
    {
        QStringList texts;
        for (int i = 0; i < list(name).count(); ++i)
            texts << list(name).itemText(i);
        return texts;
    }
    const auto& state() { return window.state(); }

    // All three options, then the start button.
    void startGame(int colour, int players, int whoFirst)
    {
        choose("cobSelectColours", colour);
        choose("cobPlayers", players);
        choose("cobwhoFirst", whoFirst);
        pressStart();
    }

    DialogScript script;
    ScriptedUiServices services {script};
    Window window {services};
};

}  // namespace zarvo::testing
