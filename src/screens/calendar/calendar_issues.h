#pragma once

#include "model/issue.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

/// What the calendar makes of one issue: its days, whether it is scheduled,
/// whether a search finds it, and its entry on the tablet's month.
namespace calendar_issues {

/// Sets the issue's start and due dates from its raw fields under the
/// calendar's start and end field ids; a missing, null or non-text value is none.
void prepare(model::Issue &issue, const QString &startFieldId, const QString &endFieldId);

/// Neither a start nor a due date, or no fields at all.
bool isUnscheduled(const model::Issue &issue);

/// The summary or the key holds `query`, case aside; an empty query finds every issue.
bool matches(const model::Issue &issue, const QString &query);

/// The calendar day of a Jira date ("2026-03-29") or date and time (read in `zone`); none when unreadable.
std::optional<QDate> dayOf(const QString &text, const QTimeZone &zone);

/// The issues due on `day`, in order; an unreadable due date counts as `today`.
QList<model::IssuePtr> eventsForDay(QDate day, const QList<model::IssuePtr> &issues, QDate today,
                                    const QTimeZone &zone);

/// One bar of the tablet's month: whole days from `first` to `last`.
struct Entry
{
    QDate first;
    QDate last;
    QString subject;
    QString key;
    bool done = false;
    QColor color;
    QColor textColor;

    bool operator==(const Entry &) const = default;
};

/// The issue's bar: from its start (else its due day) to its due day (else its start); a
/// missing or unreadable pair stands on `today`. A resolution named "Done" strikes the key
/// through and draws the bar green, any other red.
Entry entryFor(const model::Issue &issue, QDate today, const QTimeZone &zone);

} // namespace calendar_issues
