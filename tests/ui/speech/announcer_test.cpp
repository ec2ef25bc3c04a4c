#include "speech/announcer.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

#include "qt_printers.h"

namespace zarvo {
namespace {

// A screen reader listening while it lives, as the desktop's accessibility bus would tell Qt of
// one: the offscreen platform has no bus.
class ScreenReaderOn {
public:
    ScreenReaderOn() { Announcer::assumeListening = true; }
    ~ScreenReaderOn() { Announcer::assumeListening = false; }
    ScreenReaderOn(const ScreenReaderOn&) = delete;
    ScreenReaderOn& operator=(const ScreenReaderOn&) = delete;
};

class AnnouncerTest : public ::testing::Test {
protected:
    AnnouncerTest()
    {
        page.resize(200, 100);
        page.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&page));
    }
    QList<Announcement*> announcements() const { return announcer->findChildren<Announcement*>(); }
    QStringList phrases() const
    {
        QStringList told;
        for (const Announcement* announcement : announcements())
            told << announcement->phrase();
        return told;
    }

    QWidget page;
    Announcer* announcer = new Announcer(&page);
    std::optional<ScreenReaderOn> listening {std::in_place};
};

// The same phrase twice is two notifications: a screen reader speaks a notification as it appears,
// and would not speak one shown again. What Orca says of them is checked with Orca itself.
TEST_F(AnnouncerTest, EveryPhraseIsANotificationOfItsOwn)
{
    announcer->announce(QStringLiteral("Not a move."));
    announcer->announce(QStringLiteral("Not a move."));
    const QList<Announcement*> shown = announcements();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_NE(shown[0], shown[1]);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(shown[1]);
    EXPECT_EQ(spoken->role(), QAccessible::Notification);
    EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("Not a move."));
    EXPECT_EQ(spoken->parent()->role(), QAccessible::StatusBar);
    EXPECT_EQ(announcer->lastPhrase(), QStringLiteral("Not a move."));
}

// Only the latest shows; the one before it stays a while for a screen reader still reading it.
TEST_F(AnnouncerTest, OnlyTheLatestShowsAndOlderOnesGo)
{
    for (const char* phrase : {"One.", "Two.", "Three."})
        announcer->announce(QString::fromUtf8(phrase));
    const QList<Announcement*> kept = announcements();
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept[0]->phrase(), QStringLiteral("Two."));
    EXPECT_TRUE(kept[0]->isHidden());
    EXPECT_EQ(kept[1]->phrase(), QStringLiteral("Three."));
    EXPECT_TRUE(kept[1]->isVisible());
}

// Without a screen reader nothing is made, shown or timed: a turn costs a sighted player nothing.
// One that starts later hears the next phrase, and R says the last one, told meanwhile.
TEST_F(AnnouncerTest, WithoutAScreenReaderNothingIsMadeUntilOneListens)
{
    listening.reset();
    announcer->announce(QStringLiteral("4, 5. Black 3, white 3."));
    announcer->announceOnceTheBoardSettles(QStringLiteral("\u2190 Ann, play NOW !"));
    EXPECT_TRUE(announcements().isEmpty());
    EXPECT_TRUE(announcer->findChildren<QTimer*>().isEmpty());
    EXPECT_EQ(announcer->lastPhrase(), QStringLiteral("\u2190 Ann, play NOW !"));
    listening.emplace();
    announcer->repeatLast();
    announcer->announce(QStringLiteral("Not a move."));
    EXPECT_EQ(phrases(), (QStringList {QStringLiteral("\u2190 Ann, play NOW !"), QStringLiteral("Not a move.")}));
}

// Before the game has said anything, R says so; then it says the game's last phrase, and an answer
// (S, a row, the moves) is said but is no news: R says the phrase before it.
TEST_F(AnnouncerTest, RepeatSaysTheGamesLastPhraseOrThatThereIsNone)
{
    announcer->repeatLast();
    EXPECT_EQ(phrases(), QStringList {QStringLiteral("Nothing said yet.")});
    announcer->announce(QStringLiteral("Passes. Black 4, white 2."));
    announcer->answer(QStringLiteral("Row 4: 10 empty."));
    EXPECT_EQ(phrases().last(), QStringLiteral("Row 4: 10 empty."));
    announcer->repeatLast();
    EXPECT_EQ(phrases().last(), QStringLiteral("Passes. Black 4, white 2."));
    EXPECT_EQ(announcer->lastPhrase(), QStringLiteral("Passes. Black 4, white 2."));
}

// A second game's start phrase waits on the same timer as the first: each settled phrase is said
// once, and no earlier game's again.
TEST_F(AnnouncerTest, EachSettledPhraseIsSaidOnceAlsoWhenAnotherFollows)
{
    // Every notification as it is first shown, including those deleted since.
    struct Shown : QObject {
        QStringList phrases;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::ChildPolished)
                if (auto* told = qobject_cast<Announcement*>(static_cast<QChildEvent*>(event)->child()))
                    phrases << told->phrase();
            return false;
        }
    } shown;
    announcer->installEventFilter(&shown);
    for (const QString& phrase : {QStringLiteral("First game."), QStringLiteral("Second game.")}) {
        announcer->announceOnceTheBoardSettles(phrase);
        ASSERT_TRUE(QTest::qWaitFor([&] { return announcer->lastPhrase() == phrase; }, 10000));
    }
    QTest::qWait(100);
    EXPECT_EQ(shown.phrases, (QStringList {QStringLiteral("First game."), QStringLiteral("Second game.")}));
}

// A phrase that follows the board's hundred changes waits until a screen reader has worked
// through them, on the announcer's own clock: nothing at once, then the phrase, no sooner than
// the settling time however busy the machine.
TEST_F(AnnouncerTest, APhraseAfterTheBoardChangedWaitsForItToSettle)
{
    QElapsedTimer waited;
    waited.start();
    announcer->announceOnceTheBoardSettles(QStringLiteral("\u2190 Ann, play NOW !"));
    EXPECT_TRUE(announcements().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !announcements().isEmpty(); }, 10000));
    EXPECT_GE(waited.elapsed(), 1400);
    EXPECT_EQ(phrases(), QStringList {QStringLiteral("\u2190 Ann, play NOW !")});
}

// A move told while the start's phrase still waits for the board is the newer news: the waiting
// phrase is dropped, so that the phrases keep their order and R says the move.
TEST_F(AnnouncerTest, APhraseToldMeanwhileDropsTheOneWaiting)
{
    announcer->announceOnceTheBoardSettles(QStringLiteral("\u2190 Ann, play NOW !"));
    announcer->announce(QStringLiteral("4, 5. Black 3, white 3."));
    QTest::qWait(2000);
    EXPECT_EQ(phrases(), QStringList {QStringLiteral("4, 5. Black 3, white 3.")});
    EXPECT_EQ(announcer->lastPhrase(), QStringLiteral("4, 5. Black 3, white 3."));
}

// A sighted player sees nothing of it: no room, no paint, no focus, no mouse.
TEST_F(AnnouncerTest, TakesNoRoomNoFocusAndNoClick)
{
    announcer->announce(QStringLiteral("4, 5. Black 3, white 3."));
    EXPECT_TRUE(announcer->geometry().isEmpty());
    EXPECT_EQ(announcer->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(announcements().last()->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(announcer->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(page.childAt(0, 0), nullptr);
}

}  // namespace
}  // namespace zarvo
