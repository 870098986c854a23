/*
 * Works out what the list shows and what an edit sends from the arguments alone, holding nothing
 * between calls but constant strings. Row rules read an issue through one lookup by field id,
 * while the rank is found by field type. Absent or differently typed values fall back to a fixed
 * title, an empty text, "0" or a JSON null, so a sparse issue still gets a group and a place in
 * the order. The filter rules match options by equality and change only their chosen flags. Of the
 * functions declared in the header, sortByRank alone changes its argument.
 */
#include "screens/cloud_issue_list_project_view_mode/bloc/list_view_rules.h"

#include "network/extensions/json_body.h"
#include "screens/cloud_issue_list_project_view_mode/helpers/filter_jql.h"

#include <boost/json.hpp>

#include <QSet>

#include <algorithm>

using namespace cloud_list;

namespace json = boost::json;
using namespace model;

namespace list_view_rules {

namespace {

// Matched against a field's type rather than its id, because Jira numbers custom fields separately
// on each site.
const QString rankType = QStringLiteral("com.pyxis.greenhopper.jira:gh-lexo-rank");
const QString selectType = QStringLiteral("com.atlassian.jira.plugin.system.customfieldtypes:select");
const QString checkboxType = QStringLiteral("com.atlassian.jira.plugin.system.customfieldtypes:multicheckboxes");

// A null pointer and a value of another kind both read as empty text, so callers can pass a
// lookup's result unchecked.
QString textOf(const JiraField *field)
{
    const QString *text = field ? std::get_if<QString>(&field->value) : nullptr;
    return text ? *text : QString();
}

QString groupTitle(const QString &groupBy, const JiraField *field)
{
    // Stands in for the value of a missing field. It must outlive the reference below, which binds
    // to it instead of copying.
    const JiraField::Value none;
    const JiraField::Value &value = field ? field->value : none;
    if (groupBy == u"status") {
        const auto *status = std::get_if<Status>(&value);
        return status && status->name ? *status->name : QStringLiteral("Unspecified");
    }
    if (groupBy == u"assignee") {
        const auto *user = std::get_if<JiraUser>(&value);
        // The account's name wins over its display name; "Unassigned" is left for a value that has
        // neither or is no user.
        if (user && user->name)
            return *user->name;
        return user && user->displayName ? *user->displayName : QStringLiteral("Unassigned");
    }
    if (groupBy == u"priority") {
        const auto *priority = std::get_if<Priority>(&value);
        return priority && priority->name ? *priority->name : QStringLiteral("No Priority");
    }
    return QStringLiteral("Other");
}

json::value optionJson(const FieldOption &option)
{
    return json::object{{"value", JsonBody::string(option.value)}, {"id", JsonBody::string(option.optionId)}};
}

// Only the flag is taken over; the rest of each option stays as freshly loaded. With A off, B off
// and C on in the fresh list, and A on and D on in the stored one, the result is A on, B off, C
// on: D is not brought back. If either list is absent, the fresh one stays untouched.
template<typename Option>
void takeChoices(std::optional<QList<Option>> &fresh, const std::optional<QList<Option>> &stored)
{
    if (!fresh || !stored)
        return;
    for (Option &option : *fresh) {
        const auto match = std::find(stored->begin(), stored->end(), option);
        if (match != stored->end())
            option = option.copyWith(match->isSelected);
    }
}

// The flag that gets flipped is the held option's, not the one the event carries, so an outdated
// copy in the event still toggles correctly. Works on a copy; the filter's own list stays as it
// was.
template<typename Option>
std::optional<QList<Option>> toggled(const std::optional<QList<Option>> &list, const std::optional<Option> &toggle)
{
    if (!list || !toggle)
        return list;
    QList<Option> flipped = *list;
    for (Option &option : flipped)
        if (option == *toggle)
            option = option.copyWith(!option.isSelected);
    return flipped;
}

} // namespace

GroupedIssues groupIssuesByField(const QList<JiraIssue> &issues, const JiraProjectField &groupByField)
{
    const QString groupBy = groupByField.fieldId.value_or(QString());
    GroupedIssues groups;
    // Maps a title to its group's index, which stays valid while the list grows, as a reference
    // into it might not. Groups are keyed by title alone, so two assignees with the same name
    // share one.
    QHash<QString, qsizetype> at;
    for (const JiraIssue &issue : issues) {
        const QString title = groupTitle(groupBy, fieldOf(issue, groupBy));
        auto found = at.constFind(title);
        if (found == at.constEnd()) {
            found = at.insert(title, groups.size());
            groups.append({title, {}});
        }
        groups[*found].second.append(issue);
    }
    return groups;
}

QList<JiraProjectField> getUniqueProjectFields(const JiraAvailableFieldsResponse &answer)
{
    QList<JiraProjectField> unique;
    QHash<QString, qsizetype> at;
    for (const IssueTypeFields &entry : answer.edges) {
        for (const JiraProjectField &field : entry.fields) {
            const QString id = field.fieldId.value_or(QString());
            const auto found = at.constFind(id);
            if (found == at.constEnd()) {
                at.insert(id, unique.size());
                unique.append(field);
                continue;
            }
            QList<FieldOption> &options = unique[*found].fieldOptions;
            // A field first held without options stays without them, whatever later issue types
            // offer. Otherwise options are joined by id: 1, 2 followed by 2, 3 gives 1, 2, 3, and
            // the first copy of 2 is kept.
            if (options.isEmpty())
                continue;
            for (const FieldOption &option : field.fieldOptions)
                if (std::none_of(options.begin(), options.end(),
                                 [&](const FieldOption &held) { return held.optionId == option.optionId; }))
                    options.append(option);
        }
    }
    return unique;
}

// The pointer leads into the issue's own field list, so it is valid only while that issue lives
// and its fields are not changed. A field without an id matches no id, not even an empty one.
const JiraField *fieldOf(const JiraIssue &issue, const QString &fieldId)
{
    for (const JiraField &field : issue.fields)
        if (field.fieldId == fieldId)
            return &field;
    return nullptr;
}

QString issueKey(const JiraIssue &issue)
{
    return textOf(fieldOf(issue, QStringLiteral("issuekey")));
}

QString rankOf(const JiraIssue &issue)
{
    for (const JiraField &field : issue.fields)
        if (field.type == rankType) {
            // The first field of the rank type decides: when its value is not text the answer is
            // "0", and later fields are not looked at.
            const QString *text = std::get_if<QString>(&field.value);
            return text ? *text : QStringLiteral("0");
        }
    return QStringLiteral("0");
}

void sortByRank(QList<JiraIssue> &issues)
{
    // Each rank is read once; the comparison is no strict weak order (a rank
    // without "|" equals every other), which only a stable sort tolerates.
    std::vector<std::pair<QString, qsizetype>> ranks;
    ranks.reserve(size_t(issues.size()));
    for (qsizetype i = 0; i < issues.size(); ++i)
        ranks.emplace_back(rankOf(issues.at(i)), i);
    std::stable_sort(ranks.begin(), ranks.end(), [](const auto &a, const auto &b) {
        return IssueSorter::compareRanks(a.first, b.first) < 0;
    });
    QList<JiraIssue> sorted;
    sorted.reserve(issues.size());
    // Each index occurs once in the sorted pairs, so no row is moved from twice. Pairs ending in
    // the order 2, 0, 1 put the old third row first.
    for (const auto &[rank, index] : ranks)
        sorted.append(std::move(issues[index]));
    issues = std::move(sorted);
}

// An empty query keeps every row, since QString::contains finds an empty string in any text. A
// missing key or summary reads as empty and so matches no other query.
QList<JiraIssue> search(const QList<JiraIssue> &issues, const QString &query)
{
    QList<JiraIssue> found;
    for (const JiraIssue &issue : issues)
        if (issueKey(issue).contains(query, Qt::CaseInsensitive)
            || textOf(fieldOf(issue, QStringLiteral("summary"))).contains(query, Qt::CaseInsensitive))
            found.append(issue);
    return found;
}

json::value editValue(const EditIssue &edit)
{
    const QString type = edit.field.type.value_or(QString());
    // The field's type is tested before its id, and the type decides which kind of value is read.
    // A value of another kind becomes null here and an empty array for check boxes and labels, not
    // an error.
    if (type == selectType) {
        const auto *option = std::get_if<FieldOption>(&edit.value);
        return option ? optionJson(*option) : json::value();
    }
    if (type == checkboxType) {
        json::array options;
        if (const auto *chosen = std::get_if<QList<FieldOption>>(&edit.value))
            for (const FieldOption &option : *chosen)
                options.push_back(optionJson(option));
        return options;
    }
    if (type == u"labels") {
        json::array names;
        if (const auto *labels = std::get_if<QList<FilterLabel>>(&edit.value))
            for (const FilterLabel &label : *labels)
                if (label.jqlTerm)
                    names.push_back(JsonBody::string(filter_jql::unquoted(*label.jqlTerm)));
        return names;
    }
    // Priority is read from the event's separate `priority` member, by its id; `value` is ignored
    // for this field.
    if (edit.field.fieldId == u"priority")
        return edit.priority && edit.priority->id ? JsonBody::string(filter_jql::unquoted(*edit.priority->id))
                                                  : json::value();
    const auto *text = std::get_if<QString>(&edit.value);
    return text ? JsonBody::string(*text) : json::value();
}

QList<FilterLabel> labelsToSet(const QStringList &issueLabels, const QList<FilterLabel> &offered)
{
    QList<FilterLabel> set;
    QSet<QString> offeredNames;
    for (const FilterLabel &label : offered) {
        // Both spellings are noted, for ticked and unticked labels alike, so an issue label
        // matches by term or by display name. An unticked label must count as offered, or the loop
        // below would add it back. With a, b and c on the issue, a offered ticked and b unticked,
        // the result is a, c.
        offeredNames.insert(filter_jql::unquoted(label.jqlTerm.value_or(QString())));
        offeredNames.insert(label.displayName.value_or(QString()));
        if (label.isSelected)
            set.append(label);
    }
    for (const QString &name : issueLabels)
        if (!offeredNames.contains(name)) {
            FilterLabel kept;
            kept.jqlTerm = name;
            kept.displayName = name;
            kept.isSelected = true;
            set.append(kept);
        }
    return set;
}

FilterData withStoredChoices(const FilterData &fresh, const FilterData &stored)
{
    FilterData merged = fresh.copyWith();
    // Switches and dates are taken over even when the stored ones are unset, unlike the option
    // lists, which keep the fresh entries and take only flags.
    merged.assignedToMe = stored.assignedToMe;
    merged.dueThisWeek = stored.dueThisWeek;
    merged.doneItems = stored.doneItems;
    merged.dateRangeStart = stored.dateRangeStart;
    merged.dateRangeEnd = stored.dateRangeEnd;
    merged.createdFrom = stored.createdFrom;
    merged.createdTo = stored.createdTo;
    merged.updatedFrom = stored.updatedFrom;
    merged.updatedTo = stored.updatedTo;
    takeChoices(merged.assignees, stored.assignees);
    takeChoices(merged.reporters, stored.reporters);
    takeChoices(merged.recentlyUsedUsers, stored.recentlyUsedUsers);
    takeChoices(merged.statuses, stored.statuses);
    takeChoices(merged.issueTypes, stored.issueTypes);
    takeChoices(merged.labels, stored.labels);
    takeChoices(merged.priorities, stored.priorities);
    return merged;
}

FilterData updated(const FilterData &filter, const UpdateFilterData &change)
{
    FilterData::Changes changes = change.changes;
    // Each option list is rebuilt from the current filter, so lists already present in the event's
    // changes are replaced; its other values pass through. Without a toggle, the current list is
    // handed on as it is.
    changes.assignees = toggled(filter.assignees, change.assignee);
    changes.reporters = toggled(filter.reporters, change.reporter);
    changes.recentlyUsedUsers = toggled(filter.recentlyUsedUsers, change.recentUser);
    changes.labels = toggled(filter.labels, change.label);
    changes.issueTypes = toggled(filter.issueTypes, change.issueType);
    changes.priorities = toggled(filter.priorities, change.priority);
    changes.statuses = toggled(filter.statuses, change.status);
    return filter.copyWith(changes);
}

} // namespace list_view_rules
