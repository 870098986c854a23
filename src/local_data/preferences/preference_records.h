#pragma once

#include <boost/json/value.hpp>

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The least of the shared Jira and board records that the preference store
// reads and writes. They stand in until the records of the data model and the
// board screens exist; then the wrapper takes those instead. Their JSON forms
// are the stored ones, read and written by the model's JsonReader and
// JsonWriter (a mistyped member fails with model::ReadError).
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

    /// "id", "jql" and "name"; a filter read back is selected.
    static BoardQuickFilter fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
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

    static Queue fromJson(const boost::json::value &json);
    /// Only "id" and "completeJql" are kept.
    boost::json::object toJson() const;
};

/// One option of the list-view filter state.
struct FilterOption
{
    QString jqlTerm;
    QString displayName;
    bool isSelected = false;
    bool operator==(const FilterOption &) const = default;

    /// "jqlTerm" and "isSelected"; no display name is kept, so it reads back as the term.
    static FilterOption fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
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

    /// The saved-state reading: a missing flag is false, a date that does not
    /// parse is none, a missing list is empty.
    static FilterData fromJson(const boost::json::value &json);
    /// Dates as ISO 8601 text; a missing date or list as null.
    boost::json::object toJson() const;
};

} // namespace stored
