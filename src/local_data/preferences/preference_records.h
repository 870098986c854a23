#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The least of the shared Jira and board records that the preference store
// reads and writes. They stand in until the records of the data model and the
// board screens exist; then the wrapper takes those instead.
namespace stored {

/// The issue list's density, stored by its name.
enum class IssueListViewEnum { roomy, cozy, compact };

/// The map kind of the location picker, stored by its position.
enum class MapKind { none, normal, satellite, terrain, hybrid };

struct Project
{
    QString id;
    QString key;
};

struct Board
{
    std::optional<qint64> id;
    QString type;
};

struct Sprint
{
    std::optional<qint64> id;
    bool isSelected = false;
    bool operator==(const Sprint &) const = default;
};

struct BoardQuickFilter
{
    std::optional<qint64> id;
    std::optional<qint64> boardId;
    std::optional<QString> description;
    std::optional<QString> jql;
    std::optional<QString> name;
    std::optional<qint64> position;
    bool isSelected = false;
    bool operator==(const BoardQuickFilter &) const = default;
};

struct JiraProjectField
{
    std::optional<QString> fieldId;
    bool isSelected = false;
    bool operator==(const JiraProjectField &) const = default;
};

struct Queue
{
    std::optional<qint64> id;
    std::optional<QString> name;
    std::optional<QString> jql;
    std::optional<QString> completeJql;
    std::optional<qint64> order;
    QStringList columns;
    bool operator==(const Queue &) const = default;
};

/// One option of the list-view filter state.
struct FilterOption
{
    QString jqlTerm;
    QString displayName;
    bool isSelected = false;
    bool operator==(const FilterOption &) const = default;
};

/// The filter state of a business project's list view.
struct FilterData
{
    bool assignedToMe = false;
    bool dueThisWeek = false;
    bool doneItems = false;
    std::optional<QDateTime> dateRangeStart, dateRangeEnd, createdFrom, createdTo, updatedFrom, updatedTo;
    std::optional<QList<FilterOption>> assignees, reporters, statuses, issueTypes, labels, priorities;
    bool operator==(const FilterData &) const = default;
};

} // namespace stored
