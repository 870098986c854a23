#include "core_widgets/fields/configs/date_field_state.h"

#include "core_widgets/fields/functions/value_text.h"
#include "core_widgets/fields/skeletons/field_dates.h"

#include <QRegularExpression>

QString DateFieldState::serverText(const QDateTime &moment, bool isDateAndTime, const QTimeZone &zone)
{
    const QDateTime local = moment.toTimeZone(zone);
    if (!isDateAndTime)
        return local.toString(QStringLiteral("yyyy-MM-dd"));
    const int offset = zone.offsetFromUtc(local);
    const int minutes = std::abs(offset) / 60;
    return local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + (offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        + QStringLiteral("%1%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

std::optional<QDateTime> DateFieldState::readDate(const boost::json::value &value, const QTimeZone &zone)
{
    if (value.is_int64() || value.is_uint64())
        return QDateTime::fromMSecsSinceEpoch(value.to_number<qint64>(), zone);
    if (!value.is_string())
        return std::nullopt;
    QString text = ValueText::textOf(value);
    static const QRegularExpression compactOffset(QStringLiteral("([+-]\\d\\d)(\\d\\d)$"));
    text.replace(compactOffset, QStringLiteral("\\1:\\2"));
    QDateTime read = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!read.isValid()) {
        const QDate day = QDate::fromString(text, Qt::ISODate);
        if (!day.isValid())
            return std::nullopt;
        read = day.startOfDay(zone);
    } else if (read.timeSpec() == Qt::LocalTime) {
        read = QDateTime(read.date(), read.time(), zone);
    }
    return read;
}

void DateFieldState::applyDefault(DateTimeFieldModel &model, const FieldDates &dates)
{
    const ServerValue current = model.getServerValue();
    if (!model.defaultValue || (current && current->is_string() && !current->get_string().empty()))
        return;
    const auto date = readDate(*model.defaultValue, dates.timeZone());
    if (!date)
        return;
    const QDateTime inZone = date->toTimeZone(dates.timeZone());
    model.selectFieldParam.value =
        dates.formatCommonDate(inZone.toString(Qt::ISODateWithMs), model.isDateAndTime);
    model.setServerValue(boost::json::value(serverText(*date, model.isDateAndTime, dates.timeZone()).toStdString()));
}
