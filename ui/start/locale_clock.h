#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace zarvo {

// Clock texts in a locale's own formats.
QString shortDateText(const QLocale& locale, QDate date);
// The locale's long time format without its time zone: hours, minutes and seconds.
QString timeWithSecondsText(const QLocale& locale, QTime time);
// The short date followed by the time with seconds.
QString generalDateTimeText(const QLocale& locale, const QDateTime& moment);

}  // namespace zarvo
