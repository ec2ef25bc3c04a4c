/*
 * Holds the clock texts to two kinds of check. Rows of exact strings pin chosen locales, while a
 * sweep over the locales Qt lists has no expected text and looks for what must not be there: a
 * zone's name, empty brackets, a stray separator.
 */
#include "start/locale_clock.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <gtest/gtest.h>

#include "case_name.h"
#include "qt_printers.h"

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
    // Given no zone, the moment is in the machine's local time; the rows name no zone, whatever
    // that is.
    const QDateTime moment(QDate(2026, 12, 22), QTime(13, 5, 6));
    EXPECT_EQ(timeWithSecondsText(locale, moment.time()), QString::fromUtf8(c.time));
    EXPECT_EQ(shortDateText(locale, moment.date()), QString::fromUtf8(c.date));
    EXPECT_EQ(generalDateTimeText(locale, moment), QString::fromUtf8(c.date) + u' ' + QString::fromUtf8(c.time));
}

// The zone stood at the end, in brackets, after a comma, before the fields, after a quoted
// abbreviation and after the seconds' own word.
INSTANTIATE_TEST_SUITE_P(Clock, LocaleClock,
    ::testing::Values(ClockCase {"UnitedStates", "en_US", "1:05:06 PM", "12/22/26"},
        ClockCase {"Germany", "de_DE", "13:05:06", "22.12.26"},
        ClockCase {"Taiwan", "zh_TW", "下午1:05:06", "2026/12/22"},
        ClockCase {"Japan", "ja_JP", "13時05分06秒", "2026/12/22"},
        ClockCase {"PlainC", "C", "13:05:06", "22 Dec 2026"},
        ClockCase {"SpainInBrackets", "es_ES", "13:05:06", "22/12/26"},
        ClockCase {"CataloniaInBrackets", "ca_ES", "13:05:06", "22/12/26"},
        ClockCase {"BelarusAfterAComma", "be_BY", "13:05:06", "22.12.26"},
        ClockCase {"AlbaniaAfterTheDayPeriod", "sq_AL", "1:05:06 E PASDITES", "22.12.26"},
        ClockCase {"BulgariaAfterAnAbbreviation", "bg_BG", "13:05:06 ч.", "22.12.26 г."},
        ClockCase {"MyanmarZoneFirst", "my_MM", "၁၃:၀၅:၀၆", "၂၂-၁၂-၂၆"},
        ClockCase {"HongKongZoneFirst", "zh_HK", "下午1:05:06", "22/12/2026"}),
    testing::CaseName {});

// Every locale Qt knows: the time reads hours, minutes and seconds and nothing of the zone, in
// the time text and in the general date-and-time text alike.
TEST(LocaleClock, NoLocaleLeavesTheZoneOrWhatEnclosedIt)
{
    // Matches a pair with at most spaces inside, plain or full-width: "13:05:06 ()" is caught, as
    // when only the zone is cut from "(CET)".
    static const QRegularExpression emptyBrackets(
        QStringLiteral("[([{\u3010\uFF08\uFF3B]\\s*[)\\]}\u3011\uFF09\uFF3D]"));
    // Matches a space, separator or opening bracket at either end, such as the comma of
    // "13:05:06,". The full stop is not among them, since Bulgarian's "ч." ends with one.
    static const QRegularExpression dangling(
        QStringLiteral("^[\\s,;:\u060C\u3001\uFF0C(\\[-]|[\\s,;:\u060C\u3001\uFF0C(\\[-]$"));
    const QTime time(13, 5, 6);
    const QDateTime moment(QDate(2026, 12, 22), time, QTimeZone(QByteArrayLiteral("Europe/Madrid")));
    const QList<QLocale> locales
        = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    ASSERT_GT(locales.size(), 500);
    for (const QLocale& locale : locales) {
        SCOPED_TRACE(locale.name().toStdString());
        const QString zone = locale.toString(moment, QStringLiteral("t"));
        // Every text contains the empty string, so an empty zone would make the search below fail
        // for each text.
        ASSERT_FALSE(zone.isEmpty());
        for (const QString& text : {timeWithSecondsText(locale, time), generalDateTimeText(locale, moment)}) {
            EXPECT_FALSE(text.contains(emptyBrackets)) << text.toStdString();
            EXPECT_FALSE(text.contains(dangling)) << text.toStdString();
            // A QTime carries no zone, so one shown with it need not be Madrid's; UTC and GMT are
            // looked for too.
            EXPECT_FALSE(
                text.contains(zone) || text.contains(QStringLiteral("UTC")) || text.contains(QStringLiteral("GMT")))
                << text.toStdString();
        }
        const QString shown = timeWithSecondsText(locale, time);
        // 13:05:07, 13:06:06 and 14:05:06 each change one field, so a text lacking that field
        // would stay equal to the first, whatever digits the locale uses.
        for (const QTime other : {time.addSecs(1), time.addSecs(60), time.addSecs(3600)})
            EXPECT_NE(timeWithSecondsText(locale, other), shown) << "seconds, minutes and hours all show";
    }
}

}  // namespace
}  // namespace zarvo
