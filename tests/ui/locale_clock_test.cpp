/*
 * Compares the time, date and combined texts of one fixed moment with exact strings, one table row
 * for each locale.
 */
#include "locale_clock.h"

#include <gtest/gtest.h>

#include "case_name.h"

namespace zarvo {
namespace {

struct ClockCase {
    const char* name;
    const char* locale;
    const char* time;  // 13:05:06
    const char* date;  // 22 December 2026
};

class LocaleClock : public ::testing::TestWithParam<ClockCase> { };

TEST_P(LocaleClock, ShowsSecondsWithoutTheTimeZone)
{
    const ClockCase& c = GetParam();
    const QLocale locale {QString::fromUtf8(c.locale)};
    // The parts tell mistakes apart: 13 becomes 1 on a twelve-hour clock, 5 and 6 show whether a
    // zero is padded, and 22 cannot be taken for a month.
    const QDateTime moment(QDate(2026, 12, 22), QTime(13, 5, 6));
    EXPECT_EQ(timeWithSecondsText(locale, moment.time()), QString::fromUtf8(c.time));
    EXPECT_EQ(shortDateText(locale, moment.date()), QString::fromUtf8(c.date));
    // For Germany this is "22.12.26 13:05:06".
    EXPECT_EQ(generalDateTimeText(locale, moment), QString::fromUtf8(c.date) + u' ' + QString::fromUtf8(c.time));
}

INSTANTIATE_TEST_SUITE_P(Clock, LocaleClock,
    ::testing::Values(ClockCase {"UnitedStates", "en_US", "1:05:06 PM", "12/22/26"},
        ClockCase {"Germany", "de_DE", "13:05:06", "22.12.26"},
        ClockCase {"Taiwan", "zh_TW", "下午1:05:06", "2026/12/22"},
        ClockCase {"Japan", "ja_JP", "13時05分06秒", "2026/12/22"},
        ClockCase {"PlainC", "C", "13:05:06", "22 Dec 2026"}),
    testing::CaseName {});

}  // namespace
}  // namespace zarvo
