/*
 * Carries a filter between a graph answer, its stored JSON and edited copies. fromJson takes the
 * option lists from the answer's edges. toJson and fromSharedPreferences form a pair: their keys,
 * and the option shape shared by storedOptions and restoredOptions, have to change together.
 * copyWith builds a new filter from this one and a set of changes, leaving this one as it was.
 */
#include "model/list_view/filter_data.h"

#include "model/json_writer.h"
#include "model/lenient_reads.h"
#include "model/list_view/edge_nodes.h"

namespace model {

namespace {

/// The "node" of every element of `key`."edges"; no list when the container or its edges are absent.
template <class T>
std::optional<QList<T>> edgeNodes(const JsonReader &builder, std::string_view key)
{
    // An absent or null step gives no list, but a container that is present and not an object
    // fails the reading.
    const boost::json::value *edges = findPath(builder, {key, "edges"});
    if (!edges)
        return std::nullopt;
    return readEdgeNodes<T>(builder, key, *edges);
}

// No list and an empty list are both written as null. An option keeps just its term and selection;
// its other members are not stored.
template <class T>
boost::json::value storedOptions(const std::optional<QList<T>> &options)
{
    if (!options || options->isEmpty())
        return nullptr;
    boost::json::array array;
    array.reserve(std::size_t(options->size()));
    for (const T &option : *options)
        array.emplace_back(JsonWriter(2).add("jqlTerm", option.jqlTerm).add("isSelected", option.isSelected).take());
    return array;
}

template <class T>
QList<T> restoredOptions(const JsonReader &r, std::string_view key)
{
    // Null, as written for an empty list, comes back as an empty list, so the difference between
    // no list and an empty one does not survive storing.
    QList<T> options;
    const boost::json::value *stored = r.find(key);
    if (!stored)
        return options;
    const boost::json::array *array = stored->if_array();
    if (!array)
        r.fail(key, "an array");
    for (const boost::json::value &element : *array) {
        // The reader demands an object, so a null or mistyped element fails the whole filter
        // instead of being skipped.
        const JsonReader e(element, "FilterData.option");
        T option;
        option.jqlTerm = e.text("jqlTerm");
        // The display name is not stored, so the term stands in for it.
        option.displayName = option.jqlTerm;
        option.isSelected = e.flag("isSelected").value_or(false);
        options.append(option);
    }
    return options;
}

// Writes the format that lenientDate tries first, so milliseconds survive storing; no date becomes
// null.
boost::json::value dateText(const std::optional<QDateTime> &date)
{
    return date ? JsonWriter::toValue(date->toString(Qt::ISODateWithMs)) : boost::json::value();
}

/// A new list of the same options, every one deselected when `deselect`; an empty list stays a list.
template <class T>
QList<T> freshList(const std::optional<QList<T>> &options, bool deselect)
{
    // No list gives an empty list as well, so the result can always be iterated.
    QList<T> copy;
    if (!options)
        return copy;
    copy.reserve(options->size());
    for (const T &option : *options)
        copy.append(deselect ? option.copyWith(false) : option);
    return copy;
}

// An empty `given` means "keep the current date", so removing a date needs the separate `clear`,
// which wins even when a date is given.
std::optional<QDateTime> changedDate(const std::optional<QDateTime> &given, const std::optional<QDateTime> &current,
                                     bool clear)
{
    if (clear)
        return std::nullopt;
    return given ? given : current;
}

} // namespace

FilterData FilterData::fromJson(const boost::json::value &json)
{
    const JsonReader root(json, "FilterData");
    const boost::json::value *builder = findPath(root, {"data", "jira", "jqlBuilder"});
    // findPath accepts a last value of any kind and gives nullptr for an absent one, so both cases
    // are turned into a failure here.
    if (!builder || !builder->is_object())
        root.fail("data.jira.jqlBuilder", "an object");
    const JsonReader b(*builder, "FilterData.jqlBuilder");

    FilterData filter;
    // The three flags are set to false explicitly, while the dates are left empty because the
    // answer is not read for them.
    filter.assignedToMe = false;
    filter.dueThisWeek = false;
    filter.doneItems = false;
    // Assignees and reporters are both read from "users" into separate lists, so selecting a user
    // in one does not select them in the other.
    filter.assignees = edgeNodes<FilterUser>(b, "users");
    filter.reporters = edgeNodes<FilterUser>(b, "users");
    filter.recentlyUsedUsers = edgeNodes<FilterUser>(b, "recentlyUsedUsers");
    filter.priorities = edgeNodes<FilterPriority>(b, "priority");
    filter.statuses = edgeNodes<FilterStatus>(b, "status");
    filter.issueTypes = edgeNodes<FilterIssueType>(b, "issuetype");
    filter.labels = edgeNodes<FilterLabel>(b, "labels");
    return filter;
}

// Writes 3 flags, 6 dates and 6 option lists, hence the 15 reserved keys. `recentlyUsedUsers` is
// not among them, so it is lost on storing.
boost::json::object FilterData::toJson() const
{
    return JsonWriter(15)
        .add("assignedToMe", assignedToMe)
        .add("dueThisWeek", dueThisWeek)
        .add("doneItems", doneItems)
        .add("dateRangeStart", dateText(dateRangeStart))
        .add("dateRangeEnd", dateText(dateRangeEnd))
        .add("createdFrom", dateText(createdFrom))
        .add("createdTo", dateText(createdTo))
        .add("updatedFrom", dateText(updatedFrom))
        .add("updatedTo", dateText(updatedTo))
        .add("assignees", storedOptions(assignees))
        .add("reporters", storedOptions(reporters))
        .add("statuses", storedOptions(statuses))
        .add("issueTypes", storedOptions(issueTypes))
        .add("labels", storedOptions(labels))
        .add("priorities", storedOptions(priorities))
        .take();
}

FilterData FilterData::fromSharedPreferences(const boost::json::value &json)
{
    const JsonReader r(json, "FilterData");
    FilterData filter;
    // Flags are strict and dates are not: a flag holding a text fails the reading, while an
    // unreadable date merely leaves its field empty.
    filter.assignedToMe = r.flag("assignedToMe").value_or(false);
    filter.dueThisWeek = r.flag("dueThisWeek").value_or(false);
    filter.doneItems = r.flag("doneItems").value_or(false);
    filter.dateRangeStart = lenientDate(r.find("dateRangeStart"));
    filter.dateRangeEnd = lenientDate(r.find("dateRangeEnd"));
    filter.createdFrom = lenientDate(r.find("createdFrom"));
    filter.createdTo = lenientDate(r.find("createdTo"));
    filter.updatedFrom = lenientDate(r.find("updatedFrom"));
    filter.updatedTo = lenientDate(r.find("updatedTo"));
    // The restored lists hold only the options that were stored, with their selection;
    // `recentlyUsedUsers` is not touched.
    filter.assignees = restoredOptions<FilterUser>(r, "assignees");
    filter.reporters = restoredOptions<FilterUser>(r, "reporters");
    filter.statuses = restoredOptions<FilterStatus>(r, "statuses");
    filter.issueTypes = restoredOptions<FilterIssueType>(r, "issueTypes");
    filter.labels = restoredOptions<FilterLabel>(r, "labels");
    filter.priorities = restoredOptions<FilterPriority>(r, "priorities");
    return filter;
}

FilterData FilterData::copyWith() const
{
    return copyWith(Changes());
}

FilterData FilterData::copyWith(const Changes &c) const
{
    FilterData copy;
    // Clearing overrides every other change in `c`. The options stay available but are deselected,
    // and the dates end up empty because `copy` starts without them and returns before they are
    // set.
    if (c.clearFilters) {
        copy.assignedToMe = false;
        copy.dueThisWeek = false;
        copy.doneItems = false;
        copy.assignees = freshList(assignees, true);
        copy.reporters = freshList(reporters, true);
        copy.recentlyUsedUsers = freshList(recentlyUsedUsers, true);
        copy.statuses = freshList(statuses, true);
        copy.issueTypes = freshList(issueTypes, true);
        copy.labels = freshList(labels, true);
        copy.priorities = freshList(priorities, true);
        return copy;
    }
    copy.assignedToMe = c.assignedToMe ? c.assignedToMe : assignedToMe;
    copy.dueThisWeek = c.dueThisWeek ? c.dueThisWeek : dueThisWeek;
    copy.doneItems = c.doneItems ? c.doneItems : doneItems;
    // With a current date of 1 May, giving 3 May yields 3 May, giving nothing keeps 1 May, and the
    // clear flag yields none.
    copy.dateRangeStart = changedDate(c.dateRangeStart, dateRangeStart, c.clearDateRangeStart);
    copy.dateRangeEnd = changedDate(c.dateRangeEnd, dateRangeEnd, c.clearDateRangeEnd);
    copy.createdFrom = changedDate(c.createdFrom, createdFrom, c.clearCreatedFrom);
    copy.createdTo = changedDate(c.createdTo, createdTo, c.clearCreatedTo);
    copy.updatedFrom = changedDate(c.updatedFrom, updatedFrom, c.clearUpdatedFrom);
    copy.updatedTo = changedDate(c.updatedTo, updatedTo, c.clearUpdatedTo);
    // A given list replaces the current one as a whole, without merging, and a given empty list
    // empties it. Selections are kept, and a list missing on both sides becomes an empty one.
    copy.assignees = freshList(c.assignees ? c.assignees : assignees, false);
    copy.reporters = freshList(c.reporters ? c.reporters : reporters, false);
    copy.recentlyUsedUsers = freshList(c.recentlyUsedUsers ? c.recentlyUsedUsers : recentlyUsedUsers, false);
    copy.statuses = freshList(c.statuses ? c.statuses : statuses, false);
    copy.issueTypes = freshList(c.issueTypes ? c.issueTypes : issueTypes, false);
    copy.labels = freshList(c.labels ? c.labels : labels, false);
    copy.priorities = freshList(c.priorities ? c.priorities : priorities, false);
    return copy;
}

} // namespace model
