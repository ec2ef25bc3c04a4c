#include <QMap>

#include "final_window.h"
#include "reading_order.h"
#include "string_conversion.h"
#include "window/shown_text.h"
#include "window_fixture.h"

namespace zarvo {
namespace {

using namespace testing;

const std::string FSI = "\u2068", PDI = "\u2069", RLO = "\u202E";

struct NameCase {
    const char* name;
    std::string typed;
    std::string composed = {};  // in the program's words: between isolate marks; FSI typed PDI unless given
    std::string drawn = {};  // as a window draws it, controls made visible; the composed form unless given

    std::string composedName() const { return composed.empty() ? FSI + typed + PDI : composed; }
    QString drawnName() const { return toQt(drawn.empty() ? composedName() : drawn); }
    // As a list item draws it: controls made visible, no isolate around it.
    QString itemName() const
    {
        return drawn.empty() ? toQt(typed) : toQt(drawn.substr(FSI.size(), drawn.size() - FSI.size() - PDI.size()));
    }
};

// Where every named control of a shown window stands.
QMap<QString, QRect> geometries(const FinalWindow& window)
{
    QMap<QString, QRect> all;
    for (const QWidget* widget : window.centralWidget()->findChildren<QWidget*>())
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QStringLiteral("qt_")))
            all.insert(widget->objectName(), widget->geometry());
    all.insert(window.objectName(), window.geometry());
    return all;
}

class TypedNames : public WindowFixture<FinalWindow>, public ::testing::WithParamInterface<NameCase> {
protected:
    // The same window with an ordinary name, as laid out on the screen.
    QMap<QString, QRect> ordinaryLayout()
    {
        ShownWindow<FinalWindow> reference;
        return geometries(reference.window);
    }
};

// Every place a name appears shows it exactly as typed, in its own direction, without moving or
// reordering the program's own words; and nothing in the window moves.
TEST_P(TypedNames, ShowLiterallyEverywhereAndMoveNothing)
{
    const NameCase& c = GetParam();
    const std::string& name = c.typed;
    const QString drawn = c.drawnName();
    const QMap<QString, QRect> ordinary = ordinaryLayout();
    start(name);
    choose("cobSelectColours", kBlack);
    chooseTwoPlayers(name);
    choose("cobwhoFirst", kFirstPlayer);
    pressStart();
    tick(window);

    EXPECT_EQ(state().PlayerName, name);
    EXPECT_EQ(state().SecondPlayerName, name);
    EXPECT_EQ(items("cobwhoFirst"), (QStringList {c.itemName(), c.itemName()}));
    for (const char* label : {"lblScorePlayer", "lblScoreComputer"}) {
        SCOPED_TRACE(label);
        const QString line = window.control<QLabel>(label)->text();
        EXPECT_EQ(line, drawn + QStringLiteral(" : 2"));
        EXPECT_EQ(window.control<QLabel>(label)->textFormat(), Qt::PlainText);
        EXPECT_TRUE(ownWordsKeepTheirPlace(line, 0, drawn.size()));
    }
    const QString startCaption = startButton().text().replace(QStringLiteral("&&"), QStringLiteral("&"));
    EXPECT_EQ(startCaption, QStringLiteral("← ") + drawn + QStringLiteral(", play NOW !"));
    EXPECT_TRUE(ownWordsKeepTheirPlace(startCaption, 2, 2 + drawn.size()));

    // A position one click from the end: the result names the winner as typed.
    const std::string result = c.composedName() + ", you win !";
    placeOnCells(window, {{44}, {45}});
    script.expect(message(result, "Congratulations !!!", MessageIcon::Information, MessageButtons::Ok))
        .expect(message("Play again ?", "Play again ?", MessageIcon::Question, MessageButtons::YesNo), kReplyYes);
    clickCell(window, 46);
    const QString boxText = shownText(result);  // as the real box shows it
    EXPECT_EQ(boxText, drawn + QStringLiteral(", you win !"));
    EXPECT_TRUE(ownWordsKeepTheirPlace(boxText, 0, drawn.size()));

    QCoreApplication::processEvents();
    const QMap<QString, QRect> now = geometries(window);
    EXPECT_EQ(now.size(), ordinary.size());
    for (auto control = ordinary.begin(); control != ordinary.end(); ++control)
        EXPECT_EQ(now.value(control.key()).size(), control.value().size()) << control.key().toStdString();
    for (auto control = ordinary.begin(); control != ordinary.end(); ++control) {
        if (control.key() == window.objectName())
            continue;  // the window manager places windows
        EXPECT_EQ(now.value(control.key()), control.value()) << control.key().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Names, TypedNames,
    ::testing::Values(NameCase {"Ampersand", "Ann & &Bo"}, NameCase {"BoldMarkup", "<b>Bob</b>"},
        NameCase {"ImageMarkup", "<img src=\"file:///etc/hostname\">"},
        NameCase {"ThousandCharacters", std::string(1000, 'W')},
        NameCase {"CarriageReturn", "Ann\rBo", {}, FSI + "Ann\u240DBo" + PDI},
        NameCase {"LineBreaks", "Ann\nBo\r\nCy", {}, FSI + "Ann\u240ABo\u240D\u240ACy" + PDI},
        NameCase {"RightToLeft", "שלום עליכם"}, NameCase {"Emoji", "Zoë 🎲😀"},
        NameCase {"OverrideLeftOpen", RLO + "open"},
        NameCase {"StrayIsolateClose", "Bo" + PDI + RLO + "x", FSI + FSI + "Bo" + PDI + RLO + "x" + PDI}),
    CaseName {});

}  // namespace
}  // namespace zarvo
