#include "model/worklog_item.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model {

namespace {

const boost::json::value kEmptyObject = boost::json::object();

JiraUser userOf(const JsonReader &r, std::string_view key)
{
    const boost::json::value *value = r.find(key);
    return JiraUser::fromJson(value ? *value : kEmptyObject);
}

QDateTime dateOf(const JsonReader &r, std::string_view key)
{
    const QString text = r.text(key).value_or(QStringLiteral("2025-01-01"));
    const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    if (text.size() < 10 || !date.isValid())
        r.fail(key, "a date text starting with year-month-day");
    // Local midnight, or the day's first moment where a clock change skips midnight.
    return date.startOfDay();
}

// Jira's "2024-05-03T14:07:09.042+0530".
QDateTime momentOf(const JsonReader &r, std::string_view key)
{
    const QString text = r.text(key).value_or(QString());
    const QDateTime local = QDateTime::fromString(text.left(23), QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    const QStringView zone = QStringView(text).mid(23);
    if (!local.isValid() || zone.size() != 5 || (zone.front() != u'+' && zone.front() != u'-'))
        return {};
    bool hoursOk = false, minutesOk = false;
    const int hours = zone.mid(1, 2).toInt(&hoursOk);
    const int minutes = zone.mid(3, 2).toInt(&minutesOk);
    if (!hoursOk || !minutesOk)
        return {};
    const int offset = (zone.front() == u'-' ? -1 : 1) * (hours * 3600 + minutes * 60);
    return QDateTime(local.date(), local.time(), Qt::OffsetFromUTC, offset);
}

boost::json::value dateText(const QDateTime &date)
{
    return JsonWriter::toValue(date.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
}

} // namespace

WorklogItem WorklogItem::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "WorklogItem");
    WorklogItem item;
    item.self = r.text("self");
    item.author = userOf(r, "author");
    item.updateAuthor = userOf(r, "updateAuthor");
    item.comment = r.text("comment");
    item.created = dateOf(r, "created");
    item.updated = dateOf(r, "updated");
    item.started = dateOf(r, "started");
    item.startedAt = momentOf(r, "started");
    item.timeSpent = r.text("timeSpent");
    item.timeSpentSeconds = r.integer("timeSpentSeconds");
    item.id = r.text("id");
    item.issueId = r.text("issueId");
    return item;
}

boost::json::object WorklogItem::toJson() const
{
    return JsonWriter(11)
        .add("self", self)
        .add("author", boost::json::value(author.toJson()))
        .add("updateAuthor", boost::json::value(updateAuthor.toJson()))
        .add("comment", comment)
        .add("created", dateText(created))
        .add("updated", dateText(updated))
        .add("started", dateText(started))
        .add("timeSpent", timeSpent)
        .add("timeSpentSeconds", timeSpentSeconds)
        .add("id", id)
        .add("issueId", issueId)
        .take();
}

} // namespace model
