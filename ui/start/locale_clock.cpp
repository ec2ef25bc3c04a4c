#include "start/locale_clock.h"

namespace zarvo {
namespace {

// What may stand between the time zone and the fields beside it: spaces, the brackets that
// enclose it and the separators that introduce it. A period stays: it ends an abbreviation.
bool encloses(QChar c)
{
    static const QString kEnclosing = QStringLiteral("([{\u3010\uFF08\uFF3B)]}\u3011\uFF09\uFF3D,;\u060C\u3001\uFF0C");
    return c.isSpace() || kEnclosing.contains(c);
}

// The long time format without its time-zone field ('t', unquoted) and without what encloses or
// introduces it; the flexible day period 'B', which this Qt prints verbatim, becomes the AM/PM
// marker it stands for.
QString timeFormatWithoutZone(const QString& format)
{
    QString kept;
    bool quoted = false;
    qsizetype zoneAt = -1;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't') {
            zoneAt = kept.size();
            continue;
        }
        if (!quoted && c == u'B')
            kept += QStringLiteral("AP");
        else
            kept += c;
    }
    if (zoneAt < 0)
        return kept;
    // Outward from where the zone stood, but never into a quoted literal.
    qsizetype before = zoneAt;
    while (before > 0 && encloses(kept[before - 1]))
        --before;
    qsizetype after = zoneAt;
    while (after < kept.size() && encloses(kept[after]))
        ++after;
    const bool between = before > 0 && after < kept.size();
    kept.replace(before, after - before, between ? QStringLiteral(" ") : QString());
    return kept;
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
