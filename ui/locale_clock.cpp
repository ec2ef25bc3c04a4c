#include "locale_clock.h"

namespace zarvo {
namespace {

// Drops the time-zone field ('t', perhaps bracketed) from a long time format and spells the
// flexible day period 'B', which this Qt prints verbatim, as the AM/PM marker it stands for.
QString timeFormatWithoutZone(const QString& format)
{
    QString kept;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c == u'\'') {
            kept += c;
            continue;
        }
        if (c == u't')
            continue;
        if (c == u'B') {
            kept += QStringLiteral("AP");
            continue;
        }
        kept += c;
    }
    kept.remove(QStringLiteral("[]"));
    return kept.trimmed();
}

}  // namespace

QString shortDateText(const QLocale& locale, QDate date) { return locale.toString(date, QLocale::ShortFormat); }

QString timeWithSecondsText(const QLocale& locale, QTime time)
{
    return locale.toString(time, timeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat)));
}

QString generalDateTimeText(const QLocale& locale, const QDateTime& moment)
{
    return shortDateText(locale, moment.date()) + u' ' + timeWithSecondsText(locale, moment.time());
}

}  // namespace zarvo
