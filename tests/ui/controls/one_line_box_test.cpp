#include "controls/one_line_box.h"

#include <QDateTime>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

#include "families/shared_values.h"
#include "start/locale_clock.h"

namespace zarvo {
namespace {

// A clock box as the second preview has it: one line in the clock's bold serif, 169 by 25 pixels.
struct ClockBox {
    ClockBox()
    {
        box.setGeometry(0, 0, 169, 25);
        page.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&page));
    }
    QWidget page;
    OneLineBox box {QString(), ReadOnly | Centred, FontSpec {kClockFamilies, 12, true}, &page};
};

// In every locale Qt knows, the clock's date and time are drawn whole in the box, in the box's
// serif and weight; where they do not fit its size, in a smaller one, and back in its own size
// when a text fits again. The widest times have two-digit hours.
TEST(OneLineBoxes, DrawTheClockWholeInEveryLocale)
{
    ClockBox clock;
    OneLineBox& box = clock.box;
    const QFont own = box.font();
    const QDateTime moment(QDate(2026, 12, 22), QTime(22, 22, 22));
    int smaller = 0;
    for (const QLocale& locale :
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        const QString text = generalDateTimeText(locale, moment);
        SCOPED_TRACE(locale.name().toStdString() + " " + text.toStdString());
        box.showText(text);
        EXPECT_EQ(box.text(), text);
        EXPECT_LE(QFontMetrics(box.font()).horizontalAdvance(text), box.roomForText());
        EXPECT_EQ(box.font().families(), own.families());
        EXPECT_EQ(box.font().bold(), own.bold());
        EXPECT_LE(box.font().pointSizeF(), own.pointSizeF());
        smaller += box.font().pointSizeF() < own.pointSizeF();
        if (::testing::Test::HasFailure())
            return;
    }
    EXPECT_GT(smaller, 0);
    box.showText(generalDateTimeText(QLocale::c(), moment));
    EXPECT_EQ(box.font(), own);
}

}  // namespace
}  // namespace zarvo
