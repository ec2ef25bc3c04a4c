/*
 * Plays a game under names that could upset a widget, such as markup, ampersands, line breaks or a
 * thousand letters, and checks that they are stored and shown as typed. The layout of a reference
 * window opened for "Ann" is taken first; the tested window then goes through start, scores and
 * result, and its controls are compared with that layout by object name.
 */
#include <QMap>

#include "string_conversion.h"
#include "window_fixture.h"

namespace zarvo {
namespace {

using namespace testing;

struct NameCase {
    const char* name;
    std::string typed;
};

// Where every named control of a shown window stands.
QMap<QString, QRect> geometries(const ZarvoWindow& window)
{
    // The object name is the key, so nameless widgets, which would overwrite one another, are left
    // out, as are those whose names start with "qt_".
    QMap<QString, QRect> all;
    for (const QWidget* widget : window.centralWidget()->findChildren<QWidget*>())
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QStringLiteral("qt_")))
            all.insert(widget->objectName(), widget->geometry());
    all.insert(window.objectName(), window.geometry());
    return all;
}

// The parameter comes from WithParamInterface because the window fixture is already a gtest Test;
// TestWithParam would add a second Test base.
class TypedNames : public WindowFixture<ZarvoWindow>, public ::testing::WithParamInterface<NameCase> {
protected:
    // The same window with an ordinary name, as laid out on the screen.
    QMap<QString, QRect> ordinaryLayout()
    {
        // A script of its own keeps this window's name prompt out of the fixture's script. The
        // window is declared last, so it goes before the services it uses.
        DialogScript referenceScript;
        ScriptedUiServices referenceServices(referenceScript);
        ZarvoWindow reference(referenceServices);
        referenceScript.expectInput(kNamePrompt, kNameTitle, "Ann");
        reference.open();
        reference.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&reference));
        return geometries(reference);
    }
};

// Every place a name appears shows it exactly as typed, and nothing moves.
TEST_P(TypedNames, ShowLiterallyEverywhereAndMoveNothing)
{
    const std::string& name = GetParam().typed;
    const std::string second = name + "2";
    const QString shownName = toQt(name);
    const QMap<QString, QRect> ordinary = ordinaryLayout();
    start(name);
    choose("cobSelectColours", kBlack);
    chooseTwoPlayers(second);
    choose("cobwhoFirst", kFirstPlayer);
    pressStart();
    tick(window);

    EXPECT_EQ(state().PlayerName, name);
    EXPECT_EQ(state().SecondPlayerName, second);
    EXPECT_EQ(items("cobwhoFirst"), (QStringList {shownName, toQt(second)}));
    EXPECT_EQ(caption("lblScorePlayer"), shownName + QStringLiteral(" : 2"));
    EXPECT_EQ(caption("lblScoreComputer"), toQt(second) + QStringLiteral(" : 2"));
    // Left to detect the format itself, a label would take "<b>Bob</b>" for rich text and show a
    // bold Bob.
    for (const char* label : {"lblScorePlayer", "lblScoreComputer"})
        EXPECT_EQ(window.control<QLabel>(label)->textFormat(), Qt::PlainText);
    EXPECT_EQ(shownCaption(startButton()), QStringLiteral("← ") + shownName + QStringLiteral(", play NOW !"));

    // A position one click from the end: the result names the winner as typed.
    placeOnCells(window, {{44}, {45}});
    // The dialogs are scripted before the click that brings them. Playing 46 captures 45 between
    // it and 44, so only the first player's colour is left and that name wins.
    script.expect(message(name + ", you win !", "Congratulations !!!", MessageIcon::Information, MessageButtons::Ok))
        .expect(message("Play again ?", "Play again ?", MessageIcon::Question, MessageButtons::YesNo), kReplyYes);
    clickCell(window, 46);

    // Lets layout requests still in the queue take effect before the geometry is read.
    QCoreApplication::processEvents();
    const QMap<QString, QRect> now = geometries(window);
    // Catches a control that was added, which the loops over the ordinary layout would not visit.
    EXPECT_EQ(now.size(), ordinary.size());
    for (auto control = ordinary.begin(); control != ordinary.end(); ++control)
        EXPECT_EQ(now.value(control.key()).size(), control.value().size()) << control.key().toStdString();
    for (auto control = ordinary.begin(); control != ordinary.end(); ++control) {
        if (control.key() == window.objectName())
            continue;  // the window manager places windows
        EXPECT_EQ(now.value(control.key()), control.value()) << control.key().toStdString();
    }
}

// In Qt an ampersand can mark a shortcut key and tags can switch on rich text, while long or
// many-lined text asks for more room.
INSTANTIATE_TEST_SUITE_P(Names, TypedNames,
    ::testing::Values(NameCase {"Ampersand", "Ann & &Bo"}, NameCase {"BoldMarkup", "<b>Bob</b>"},
        NameCase {"ImageMarkup", "<img src=\"file:///etc/hostname\">"},
        NameCase {"ThousandCharacters", std::string(1000, 'W')}, NameCase {"LineBreaks", "Ann\nBo\r\nCy"},
        NameCase {"RightToLeft", "שלום עליכם"}, NameCase {"Emoji", "Zoë 🎲😀"}),
    CaseName {});

}  // namespace
}  // namespace zarvo
