#include "network/extensions/sprints/sprint_date_format.h"

#include <QLocale>

#include <stdexcept>

namespace {

const QString kCloudPattern = QStringLiteral("d/MMM/yy h:mm A");
const QString kDataCenterPattern = QStringLiteral("yyyy-MM-dd HH:mm");

std::invalid_argument notADate(const QString &text)
{
    return std::invalid_argument("not a date-time: " + text.toStdString());
}

} // namespace

SprintDateFormat::SprintDateFormat(QTimeZone localZone)
    : m_zone(std::move(localZone))
{
}

QDateTime SprintDateFormat::parseIso(const QString &text) const
{
    QString iso = text.trimmed();
    if (iso.size() > 10 && iso.at(10) == QLatin1Char(' '))
        iso[10] = QLatin1Char('T');
    const QDateTime read = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!read.isValid())
        throw notADate(text);
    if (read.timeSpec() == Qt::LocalTime)
        return QDateTime(read.date(), read.time(), m_zone);
    return read.toUTC();
}

QString SprintDateFormat::dateToString(const QDateTime &dateTime, EnvironmentType environment) const
{
    return QLocale::c().toString(dateTime,
                                 environment == EnvironmentType::cloud ? kCloudPattern : kDataCenterPattern);
}

QDateTime SprintDateFormat::parseDateTime(const QString &text, EnvironmentType environment) const
{
    const bool cloud = environment == EnvironmentType::cloud;
    QDateTime read = QLocale::c().toDateTime(text, cloud ? kCloudPattern : kDataCenterPattern);
    if (!read.isValid())
        throw notADate(text);
    // Two-digit years are of this century.
    if (cloud && read.date().year() < 2000)
        read = read.addYears(100);
    return QDateTime(read.date(), read.time(), m_zone);
}

QString SprintDateFormat::getFormattedDate(const QDateTime &dateTime) const
{
    return QLocale::c().toString(dateTime.toTimeZone(m_zone), QStringLiteral("dd/MMM/yy h:mm A"));
}

QString SprintDateFormat::toIso8601(const QDateTime &dateTime)
{
    return dateTime.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

bool SprintDateFormat::isNoDate(const QString &text)
{
    return text.isEmpty() || text == QStringLiteral("None");
}

QDateTime SprintDateFormat::plusWeeks(const QDateTime &start, int weeks) const
{
    return start.toTimeZone(m_zone).addDays(qint64(weeks) * 7);
}

QString SprintDateFormat::toSiteForm(const QString &text, EnvironmentType environment) const
{
    if (isNoDate(text))
        return text;
    try {
        parseDateTime(text, environment);
        return text;
    } catch (const std::invalid_argument &) {
    }
    try {
        return dateToString(parseIso(text).toTimeZone(m_zone), environment);
    } catch (const std::invalid_argument &) {
        return text;
    }
}

QString SprintDateFormat::toPlainText(const QString &text, EnvironmentType environment) const
{
    if (isNoDate(text))
        return QString();
    return parseDateTime(text, environment).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}
