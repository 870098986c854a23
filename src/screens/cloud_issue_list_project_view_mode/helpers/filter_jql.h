#pragma once

#include "model/list_view/filter_data.h"
#include "model/project.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

/// The JQL of a business project's list built from its filter state, shared
/// by the list view and the calendar.
namespace filter_jql {

/// The project clause, then each active choice of the filter, joined by " AND ".
QString buildJqlFromFilterData(const model::FilterData &filterData, const model::Project &project);

/// The terms of the chosen options that have one, in list order, each as one
/// JQL literal: a term the site already sends as one whole literal ("To Do" in
/// its quotes) stays as it is, any other is quoted with its quotes and
/// backslashes escaped.
template<typename Option>
QStringList terms(const std::optional<QList<Option>> &options);

/// A term as one JQL literal (see terms()).
QString literal(const QString &term);
/// A term as the site names the thing in a request body: the text inside a
/// whole JQL literal, with its escapes undone; any other term as it stands.
QString unquoted(const QString &term);

/// The day of the date as it is held ("yyyy-MM-dd"), never moved to another zone.
QString formatDate(const QDateTime &date);

template<typename Option>
QStringList terms(const std::optional<QList<Option>> &options)
{
    QStringList written;
    if (!options)
        return written;
    for (const Option &option : *options)
        if (option.isSelected && option.jqlTerm)
            written << literal(*option.jqlTerm);
    return written;
}

} // namespace filter_jql

/// Whether the list's filter holds any choice that narrows it.
namespace CheckFilters {
/// A quick flag on or any option chosen (recently used users too); the date bounds do not count.
bool isFilterDataActive(const model::FilterData &filterData);
} // namespace CheckFilters

/// The order of the list's rows.
namespace IssueSorter {
/// Lexorank texts "bucket|rank": empty texts last; a text without "|" compares
/// equal to anything, so this is no strict weak order: sort with std::stable_sort.
int compareRanks(const QString &a, const QString &b);
} // namespace IssueSorter

namespace TimeOriginalEstimateConverter {
/// Seconds as Jira writes an estimate: weeks of 5 days of 8 hours, days, hours
/// and minutes, each count above 0 with its letter, joined by blanks.
QString convertSecondsToJiraEstimate(qint64 seconds);
} // namespace TimeOriginalEstimateConverter
