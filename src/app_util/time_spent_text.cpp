/*
 * Splits a number of seconds into hours and minutes and joins the parts that are not zero, using
 * unit words looked up by language code. The sign is set aside first and put back in front of the
 * finished text.
 */
#include "app_util/time_spent_text.h"

#include <QHash>

namespace {

struct Units
{
    QString minute;
    QString hour;
};

Units unitsOf(const QString &languageCode)
{
    // Built once, on the first call, and shared by later ones. Codes must match exactly: "de" is
    // not found and gets the fallback.
    static const QHash<QString, Units> table{
        {QStringLiteral("en_US"), {QStringLiteral("m"), QStringLiteral("h")}},
        {QStringLiteral("zh_CN"), {QStringLiteral("分钟"), QStringLiteral("小时")}},
        {QStringLiteral("cs_CZ"), {QStringLiteral("min"), QStringLiteral("h")}},
        {QStringLiteral("de_DE"), {QStringLiteral("min"), QStringLiteral("h")}},
        {QStringLiteral("fr_FR"), {QStringLiteral("min"), QStringLiteral("h")}},
        {QStringLiteral("es_ES"), {QStringLiteral("min"), QStringLiteral("h")}},
        {QStringLiteral("hu_HU"), {QStringLiteral("p"), QStringLiteral("ó")}},
        {QStringLiteral("lv_LV"), {QStringLiteral("min"), QStringLiteral("st")}},
        {QStringLiteral("pt_PT"), {QStringLiteral("min"), QStringLiteral("h")}},
        {QStringLiteral("ru_RU"), {QStringLiteral("мин"), QStringLiteral("ч")}},
        {QStringLiteral("sv_SE"), {QStringLiteral("min"), QStringLiteral("h")}},
        {QStringLiteral("tr_TR"), {QStringLiteral("dk"), QStringLiteral("sa")}},
    };
    return table.value(languageCode, Units{QStringLiteral("m"), QStringLiteral("h")});
}

} // namespace

QString TimeSpentText::calculateTimeSpent(qint64 seconds, const QString &languageCode)
{
    // Work on the size so that a negative time is not turned into the remainder of an hour;
    // unsigned keeps the smallest qint64 in range.
    const quint64 size = seconds < 0 ? 0 - quint64(seconds) : quint64(seconds);
    // For example, 5,430 seconds give 1 hour and 1,830 left over, which is 30 minutes: "1h 30m" in
    // en_US, and "-1h 30m" for -5,430.
    const quint64 hours = size / 3600;
    const quint64 minutes = size % 3600 / 60;
    // Returns before the sign is added, so -30 reads "0h" and not "-0h"; the unit is the same in
    // all languages.
    if (hours == 0 && minutes == 0)
        return QStringLiteral("0h");
    const Units units = unitsOf(languageCode);
    QStringList parts;
    // A zero part is left out: 7,200 seconds read "2h".
    if (hours > 0)
        parts << QString::number(hours) + units.hour;
    if (minutes > 0)
        parts << QString::number(minutes) + units.minute;
    return (seconds < 0 ? QStringLiteral("-") : QString()) + parts.join(QLatin1Char(' '));
}
