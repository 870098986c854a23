/*
 * Turns one raw issue into what the calendar can place: its two dates, its day in a given zone,
 * its search match and its bar. Dates stay as text on the issue after prepare has copied them from
 * the raw fields, and are parsed again wherever a day is needed. That makes prepare a precondition
 * of isUnscheduled, eventsForDay and entryFor, which read startdate and duedate and know nothing
 * of the field ids. The current day and the zone are passed in, so results depend on the arguments
 * alone.
 */
#include "screens/calendar/calendar_issues.h"

#include <boost/json.hpp>

namespace calendar_issues {

namespace {

std::optional<QString> textField(const model::Fields &fields, const QString &id)
{
    if (!fields.fields || id.isEmpty())
        return std::nullopt;
    const auto *value = fields.fields->if_contains(id.toStdString());
    if (!value || !value->is_string())
        return std::nullopt;
    const auto &text = value->as_string();
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The query must already be in lower case, as only the text is lowered here; a missing text counts
// as empty.
bool holds(const std::optional<QString> &text, const QString &query)
{
    return text.value_or(QString()).toLower().contains(query);
}

const QString doneResolution = QStringLiteral("Done");

} // namespace

void prepare(model::Issue &issue, const QString &startFieldId, const QString &endFieldId)
{
    if (!issue.fields)
        return;
    // Both dates are overwritten, so an empty field id clears a date that was there before.
    issue.fields->startdate = textField(*issue.fields, startFieldId);
    issue.fields->duedate = textField(*issue.fields, endFieldId);
}

bool isUnscheduled(const model::Issue &issue)
{
    return !issue.fields || (!issue.fields->startdate && !issue.fields->duedate);
}

bool matches(const model::Issue &issue, const QString &query)
{
    // Every text holds the empty one: no summary need be lowered for it.
    if (query.isEmpty())
        return true;
    const QString lower = query.toLower();
    return holds(issue.fields ? issue.fields->summary : std::nullopt, lower) || holds(issue.key, lower);
}

std::optional<QDate> dayOf(const QString &text, const QTimeZone &zone)
{
    // Ten characters are read as a bare date, which must not be moved by a zone: "2026-03-29" is
    // the 29th everywhere.
    if (text.size() == 10) {
        const QDate day = QDate::fromString(text, Qt::ISODate);
        return day.isValid() ? std::optional(day) : std::nullopt;
    }
    QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!moment.isValid()) {
        // Jira writes the offset without a colon ("+0000").
        QString withColon = text;
        // In "2026-03-29T23:30:00.000+0000" the sign is fifth from the end and the colon goes in
        // before the last two digits, giving "+00:00".
        if (withColon.size() > 5 && (withColon.at(withColon.size() - 5) == u'+' || withColon.at(withColon.size() - 5) == u'-'))
            withColon.insert(withColon.size() - 2, u':');
        moment = QDateTime::fromString(withColon, Qt::ISODateWithMs);
    }
    if (!moment.isValid())
        return std::nullopt;
    // The zone decides the day: 23:30 UTC on the 29th is the 30th two hours further east.
    return moment.toTimeZone(zone).date();
}

QList<model::IssuePtr> eventsForDay(QDate day, const QList<model::IssuePtr> &issues, QDate today,
                                    const QTimeZone &zone)
{
    QList<model::IssuePtr> due;
    for (const model::IssuePtr &issue : issues) {
        if (!issue || !issue->fields || !issue->fields->duedate)
            continue;
        if (dayOf(*issue->fields->duedate, zone).value_or(today) == day)
            due << issue;
    }
    return due;
}

Entry entryFor(const model::Issue &issue, QDate today, const QTimeZone &zone)
{
    const model::Fields *fields = issue.fields.get();
    const auto day = [&](const std::optional<QString> &text) -> std::optional<QDate> {
        return text ? dayOf(*text, zone) : std::nullopt;
    };
    const std::optional<QDate> start = fields ? day(fields->startdate) : std::nullopt;
    const std::optional<QDate> due = fields ? day(fields->duedate) : std::nullopt;
    Entry entry;
    entry.first = start.value_or(due.value_or(today));
    entry.last = due.value_or(start.value_or(today));
    // A due day before the start is turned round, since the month layout drops a piece whose first
    // day is after its last.
    if (entry.last < entry.first)
        std::swap(entry.first, entry.last);
    entry.done = fields && fields->resolution && fields->resolution->name == doneResolution;
    entry.key = issue.key.value_or(QString());
    static const QString none;
    const QString &summary = fields && fields->summary ? *fields->summary : none;
    const QLatin1String dash(" - ");
    // The subject is written into one buffer: a month lays out every shown issue's entry.
    entry.subject.reserve(entry.key.size() * (entry.done ? 2 : 1) + dash.size() + summary.size());
    if (entry.done) {
        // U+0336 is a combining stroke drawn over the character before it, so a struck "AB-1"
        // takes eight code units; the reserved size counts the key twice for this.
        for (const QChar c : std::as_const(entry.key))
            entry.subject.append(c).append(QChar(0x0336));
    } else {
        entry.subject.append(entry.key);
    }
    entry.subject.append(dash).append(summary);
    entry.color = entry.done ? QColor(0xAD, 0xE9, 0xAF) : QColor(0xF8, 0xD9, 0xD6);
    // Darker than Jira's own green and red, so that the subject reads on its bar.
    entry.textColor = entry.done ? QColor(0x1E, 0x5B, 0x20) : QColor(0xA4, 0x26, 0x1C);
    return entry;
}

} // namespace calendar_issues
