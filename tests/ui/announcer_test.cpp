#include "announcer.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

#include "qt_printers.h"

namespace zarvo {
namespace {

class AnnouncerTest : public ::testing::Test {
protected:
    AnnouncerTest()
    {
        page.resize(200, 100);
        page.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&page));
    }
    QList<Announcement*> announcements() const { return announcer->findChildren<Announcement*>(); }

    QWidget page;
    Announcer* announcer = new Announcer(&page);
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

// A sighted player sees nothing of it: no room, no paint, no focus, no mouse.
TEST_F(AnnouncerTest, TakesNoRoomNoFocusAndNoClick)
{
    announcer->announce(QStringLiteral("You played row 5, column 7, turning 1."));
    EXPECT_TRUE(announcer->geometry().isEmpty());
    EXPECT_EQ(announcer->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(announcements().last()->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(announcer->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(page.childAt(0, 0), nullptr);
}

}  // namespace
}  // namespace zarvo
