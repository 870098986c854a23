#pragma once

#include "model/list_view/filter_issue_type.h"
#include "model/list_view/filter_label.h"
#include "model/list_view/filter_priority.h"
#include "model/list_view/filter_status.h"
#include "model/list_view/filter_user.h"

#include <QDateTime>
#include <QList>

namespace model {

/// The filter state of a business project's list view: the options the site offers and which of
/// them are chosen. Not value-equal. A default-made filter has every field empty.
struct FilterData
{
    OptBool assignedToMe;
    OptBool dueThisWeek;
    OptBool doneItems;
    std::optional<QDateTime> dateRangeStart;
    std::optional<QDateTime> dateRangeEnd;
    std::optional<QDateTime> createdFrom;
    std::optional<QDateTime> createdTo;
    std::optional<QDateTime> updatedFrom;
    std::optional<QDateTime> updatedTo;
    std::optional<QList<FilterUser>> assignees;
    std::optional<QList<FilterUser>> reporters;
    std::optional<QList<FilterUser>> recentlyUsedUsers;
    std::optional<QList<FilterStatus>> statuses;
    std::optional<QList<FilterIssueType>> issueTypes;
    std::optional<QList<FilterLabel>> labels;
    std::optional<QList<FilterPriority>> priorities;

    /// The arguments of copyWith: a given value replaces the current one; a clear flag empties its date
    /// even when a new one is given; clearFilters drops every choice and ignores the rest.
    struct Changes
    {
        OptBool assignedToMe = std::nullopt;
        OptBool dueThisWeek = std::nullopt;
        OptBool doneItems = std::nullopt;
        std::optional<QDateTime> dateRangeStart = std::nullopt;
        std::optional<QDateTime> dateRangeEnd = std::nullopt;
        std::optional<QDateTime> createdFrom = std::nullopt;
        std::optional<QDateTime> createdTo = std::nullopt;
        std::optional<QDateTime> updatedFrom = std::nullopt;
        std::optional<QDateTime> updatedTo = std::nullopt;
        std::optional<QList<FilterUser>> assignees = std::nullopt;
        std::optional<QList<FilterUser>> reporters = std::nullopt;
        std::optional<QList<FilterUser>> recentlyUsedUsers = std::nullopt;
        std::optional<QList<FilterStatus>> statuses = std::nullopt;
        std::optional<QList<FilterIssueType>> issueTypes = std::nullopt;
        std::optional<QList<FilterLabel>> labels = std::nullopt;
        std::optional<QList<FilterPriority>> priorities = std::nullopt;
        bool clearFilters = false;
        bool clearDateRangeStart = false;
        bool clearDateRangeEnd = false;
        bool clearCreatedFrom = false;
        bool clearCreatedTo = false;
        bool clearUpdatedFrom = false;
        bool clearUpdatedTo = false;
    };

    /// Reads the site's answer to the filter query ("data"."jira"."jqlBuilder"); switches are false.
    static FilterData fromJson(const boost::json::value &json);
    /// The stored form: switches, dates as ISO 8601 text, and the chosen state of each offered option.
    boost::json::object toJson() const;
    /// Restores from the stored form; an option's display name is its term until fresh options come.
    static FilterData fromSharedPreferences(const boost::json::value &json);
    FilterData copyWith(const Changes &changes) const;
    FilterData copyWith() const;
};

} // namespace model
