// The Final program on the real Qt dialogs.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/drop_down_list.h"
#include "final_window.h"
#include "modal_driver.h"
#include "qt_printers.h"
#include "speech/announcer.h"
#include "start/qt_services.h"
#include "window_driver.h"

namespace zarvo {
namespace {

using testing::whenDialogOpens;

QMessageBox& messageBox(QWidget& dialog)
{
    // The cast goes through Qt's meta-object, so a dialog of another kind gives null and shows up
    // as a failed expectation here.
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    EXPECT_NE(box, nullptr);
    return *box;
}

// Escape and the close button leave a Yes/No box open and unanswered.
void expectOnlyItsButtonsAnswer(QMessageBox& box)
{
    // Escape goes where a person's key goes: to the box's focus, once the box has it.
    const auto focusInBox = [&box] {
        // The application has no focus widget while its windows are inactive, hence the null test.
        // Comparing the window as well keeps focus left in the main window behind the box from
        // counting.
        const QWidget* focus = QApplication::focusWidget();
        return focus && focus->window() == &box;
    };
    // This assertion returns from the helper alone, so a caller carries on to its own button
    // click.
    ASSERT_TRUE(QTest::qWaitFor(focusInBox)) << "the box never took the keyboard";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // QWidget::close() returns false when the close event was refused, the path a click on the
    // title bar's close button would take.
    EXPECT_FALSE(box.close());
    // Anything the key or the close attempt has queued runs now, so a box that closes late is
    // still caught by the checks below.
    QCoreApplication::processEvents();
    EXPECT_TRUE(box.isVisible()) << box.windowTitle().toStdString();
    EXPECT_EQ(box.clickedButton(), nullptr);
    EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

// Each test gets its own QtServices and builds its window on them, so prompts and boxes are real
// modal dialogs. Such a dialog holds up the call that opens it, which is why a test hands its
// answers to whenDialogOpens first and only then makes that call.
class FinalProgram : public ::testing::Test {
protected:
    // Started through the real name prompt: the first item of each list picked, then the start
    // button pressed.
    static void startGame(FinalWindow& window)
    {
        // The name has to be given first, since the set-up lists are filled in only after the
        // prompt.
        testing::openWithName(window, QStringLiteral("Ann"));
        // Taking the first item of each list puts Ann on black against the computer with the
        // opening move, which the cell numbers in the tests below rely on.
        for (const char* list : {"cobSelectColours", "cobPlayers", "cobwhoFirst"})
            testing::pick(*window.control<DropDownList>(list), 0);
        QTest::mouseClick(window.control<QPushButton>("cmdStartgame"), Qt::LeftButton);
    }

    // The name given here is the one the NoTitleOfItsOwn case expects as its box's title.
    QtServices services {QStringLiteral("Zarvo Chess")};
};

TEST_F(FinalProgram, StartsThroughTheRealNamePromptWhileTheClockTicks)
{
    // The window exists before its prompt opens, so its timer can already run while the name is
    // being typed.
    FinalWindow window(services);
    whenDialogOpens([&](QWidget& dialog) {
        // The prompt's own event loop keeps timers firing, so the wait below can see a tick
        // arrive. The score line then has a count but no name in front of it.
        auto& prompt = *qobject_cast<QInputDialog*>(&dialog);
        EXPECT_EQ(prompt.windowTitle(), QStringLiteral("Your name please~~"));
        EXPECT_EQ(prompt.labelText(), QStringLiteral("Please enter your name :"));
        EXPECT_TRUE(prompt.textValue().isEmpty());
        // The timer ticks into the hidden window meanwhile.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return testing::readable(window.control<QLabel>("lblScorePlayer")->text()) == QStringLiteral(" : 0");
            },
            3000));
        EXPECT_FALSE(window.isVisible());
        // The name holds markup and an ampersand on purpose: the state must keep it character for
        // character, with nothing stripped or escaped.
        QTest::keyClicks(prompt.findChild<QLineEdit*>(), QStringLiteral("<b>Ann</b> & Bo"));
        prompt.accept();
    });
    window.open();
    EXPECT_EQ(window.state().PlayerName, "<b>Ann</b> & Bo");
}

TEST_F(FinalProgram, CancelledPromptCountsAsNoName)
{
    // Rejecting is what Escape or the Cancel button does to an input dialog.
    whenDialogOpens([](QWidget& dialog) { qobject_cast<QDialog*>(&dialog)->reject(); });
    EXPECT_EQ(services.inputBox("Please enter your name :", "Your name please~~"), "");
}

TEST_F(FinalProgram, MessageBoxShowsTextAndTitleExactly)
{
    // The first members are what the program passes in, the shown ones what the box must display;
    // they differ where carriage returns or the title are converted. The button to press and the
    // reply it must give come last.
    struct Case {
        const char* name;
        const char* text;
        const char* title;
        MessageIcon icon;
        MessageButtons buttons;
        const char* shownText;
        const char* shownTitle;
        QMessageBox::Icon shownIcon;
        QMessageBox::StandardButton press;
        std::int16_t reply;
    };
    // A carriage return between lines becomes a line feed, so "one\rtwo\rthree" is shown on three
    // lines. Inside the isolate marks U+2068 and U+2069 around a name it becomes the visible
    // symbol U+240D instead, so a name cannot add lines to the message.
    const Case cases[] = {
        {"Result", "<b>Bob</b> & <img src=x>, you win !", "Congratulations !!!", MessageIcon::Information,
            MessageButtons::Ok, "<b>Bob</b> & <img src=x>, you win !", "Congratulations !!!", QMessageBox::Information,
            QMessageBox::Ok, kReplyOk},
        {"NoTitleOfItsOwn", "black!", "", MessageIcon::None, MessageButtons::Ok, "black!", "Zarvo Chess",
            QMessageBox::NoIcon, QMessageBox::Ok, kReplyOk},
        {"ThreeLinesJoinedByCarriageReturns", "one\rtwo\rthree", "About ...", MessageIcon::Information,
            MessageButtons::Ok, "one\ntwo\nthree", "About ...", QMessageBox::Information, QMessageBox::Ok, kReplyOk},
        {"CarriageReturnInAName", "\u2068Ann\rBo\u2069, you win !", "Congratulations !!!", MessageIcon::Information,
            MessageButtons::Ok, "\u2068Ann\u240DBo\u2069, you win !", "Congratulations !!!", QMessageBox::Information,
            QMessageBox::Ok, kReplyOk},
        {"YesAnswers6", "Play again ?", "Play again ?", MessageIcon::Question, MessageButtons::YesNo, "Play again ?",
            "Play again ?", QMessageBox::Question, QMessageBox::Yes, kReplyYes},
        {"NoAnswers7", "Are you sure ?", "Really Exit ?", MessageIcon::Warning, MessageButtons::YesNo, "Are you sure ?",
            "Really Exit ?", QMessageBox::Warning, QMessageBox::No, kReplyNo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The box opens and closes within the messageBox call below, so the reference to c is used
        // in the same pass of the loop.
        whenDialogOpens([&c](QWidget& dialog) {
            QMessageBox& box = messageBox(dialog);
            EXPECT_EQ(box.text(), QString::fromUtf8(c.shownText));
            // Left to guess the format, Qt could take "<b>Bob</b>" for rich text and show a bold
            // Bob without the tags.
            EXPECT_EQ(box.textFormat(), Qt::PlainText);
            EXPECT_EQ(box.windowTitle(), QString::fromUtf8(c.shownTitle));
            EXPECT_EQ(box.icon(), c.shownIcon);
            const bool yesNo = c.buttons == MessageButtons::YesNo;
            EXPECT_EQ(box.standardButtons(),
                yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::StandardButtons(QMessageBox::Ok));
            // Clicking ends the modal loop, and the messageBox call below then returns the reply
            // for this button.
            box.button(c.press)->click();
        });
        EXPECT_EQ(services.messageBox(c.text, c.title, c.icon, c.buttons), c.reply);
    }
}

TEST_F(FinalProgram, NoNameIsAnsweredOnlyByItsButtons)
{
    FinalWindow window(services);
    // Three dialogs follow one another: the prompt, the "No name ?" question and a closing notice.
    // Each handler sets up the next one before it dismisses its own, because the next dialog opens
    // as soon as the program regains control.
    whenDialogOpens([](QWidget& prompt) {
        whenDialogOpens([](QWidget& dialog) {
            QMessageBox& box = messageBox(dialog);
            EXPECT_EQ(box.windowTitle(), QStringLiteral("No name ?"));
            expectOnlyItsButtonsAnswer(box);
            whenDialogOpens([](QWidget& anonymous) { messageBox(anonymous).button(QMessageBox::Ok)->click(); });
            box.button(QMessageBox::No)->click();
        });
        // Nothing has been typed, so accepting the prompt leads to the question rather than to the
        // game.
        qobject_cast<QDialog*>(&prompt)->accept();
    });
    window.open();
    EXPECT_EQ(window.state().PlayerName, "Anonymous");
}

TEST_F(FinalProgram, PlayAgainIsAnsweredOnlyByItsButtons)
{
    FinalWindow window(services);
    startGame(window);
    // One black piece on 44 and one white on 45: black on 46 encloses 45, turns it and leaves
    // white with nothing, which ends the game in a single click.
    testing::placeOnCells(window, {{44}, {45}});
    // The result box comes first and the question after it, so the handler for the question is in
    // place before OK is clicked.
    whenDialogOpens([](QWidget& result) {
        whenDialogOpens([](QWidget& dialog) {
            QMessageBox& box = messageBox(dialog);
            EXPECT_EQ(box.windowTitle(), QStringLiteral("Play again ?"));
            expectOnlyItsButtonsAnswer(box);
            box.button(QMessageBox::Yes)->click();
        });
        messageBox(result).button(QMessageBox::Ok)->click();
    });
    testing::clickCell(window, 46);  // turns white's last piece
    EXPECT_TRUE(window.isVisible());
    // Yes deals a new game inside the same click, so the four opening pieces are back when
    // clickCell returns.
    EXPECT_EQ(testing::captionPieces(window), (testing::Pieces {{44, 55}, {45, 54}}));
}

TEST_F(FinalProgram, AboutAndExitOnTheRealBoxes)
{
    FinalWindow window(services);
    testing::openWithName(window, QStringLiteral("Ann"));

    whenDialogOpens([](QWidget& dialog) {
        QMessageBox& box = messageBox(dialog);
        EXPECT_EQ(box.windowTitle(), QStringLiteral("About ..."));
        // Splitting at line feeds gives three parts only if the carriage returns in the program's
        // text were converted on the way to the box.
        EXPECT_EQ(box.text().split(u'\n').size(), 3);
        box.button(QMessageBox::Ok)->click();
    });
    window.menuItem("mnuAbout_About")->trigger();

    // Exit is tried twice: No must leave the window open, and Yes must close it.
    whenDialogOpens([](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Really Exit ?"));
        expectOnlyItsButtonsAnswer(messageBox(dialog));
        messageBox(dialog).button(QMessageBox::No)->click();
    });
    window.menuItem("mnuGame_Exit")->trigger();
    EXPECT_TRUE(window.isVisible());

    whenDialogOpens([](QWidget& dialog) { messageBox(dialog).button(QMessageBox::Yes)->click(); });
    window.menuItem("mnuGame_Exit")->trigger();
    EXPECT_FALSE(window.isVisible());
}

// A screen reader's press on a cell, or on a menu item, does nothing while a box is open, as a
// click does nothing: the box is not answered by a turn played inside it.
TEST_F(FinalProgram, AScreenReadersActionsWaitWhileABoxIsOpen)
{
    FinalWindow window(services);
    startGame(window);
    testing::placeOnCells(window, {{44}, {45}});
    int boxes = 0;
    whenDialogOpens([&](QWidget& result) {
        ++boxes;
        // The watch lasts until this handler returns, so it also covers the second box.
        const testing::NoBoxInside watch(result);
        // The board is noted after the final click, when 44, 45 and 46 are black, and must be the
        // same after both attempts below.
        const testing::Pieces ended = testing::captionPieces(window);
        // This press calls the cell's interface directly. Qt holds back mouse and key input from a
        // window behind a modal box, but not such a call, so the program itself has to ignore it.
        QAccessible::queryAccessibleInterface(window.cell(62))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        // Triggering the action from code likewise goes past the modal block on the menu bar.
        window.menuItem("mnuGame_New")->trigger();
        // A turn that was queued rather than played at once would run here, before the board is
        // compared.
        QCoreApplication::processEvents();
        EXPECT_EQ(testing::captionPieces(window), ended);
        EXPECT_EQ(QApplication::activeModalWidget(), &result);
        whenDialogOpens([&](QWidget& again) {
            ++boxes;
            messageBox(again).button(QMessageBox::Yes)->click();
        });
        messageBox(result).button(QMessageBox::Ok)->click();
    });
    testing::clickCell(window, 46);  // turns white's last piece
    // One result box and one question: a turn or a new game let through while the first was open
    // could have changed this count.
    EXPECT_EQ(boxes, 2);
    EXPECT_EQ(testing::captionPieces(window), (testing::Pieces {{44, 55}, {45, 54}}));
}

// The real services speak in the window's own announcer.
TEST_F(FinalProgram, AMoveIsToldThroughTheWindowsAnnouncer)
{
    FinalWindow window(services);
    startGame(window);
    testing::clickCell(window, 46);
    // The last phrase is the computer's reply, not Ann's move. Black 46 turns 45, then white 34
    // turns 44, leaving three pieces each; cell 34 is told as row 4, column 5, both counted from
    // one.
    EXPECT_EQ(window.findChild<Announcer*>()->lastPhrase(), QStringLiteral("4, 5. Black 3, white 3."));
}

}  // namespace
}  // namespace zarvo
