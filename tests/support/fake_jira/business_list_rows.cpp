/*
 * Builds the GraphQL-shaped answers for a business project's issue list from the seed: a page of
 * rows found by JQL, the fields a list can show, and the values its filters offer. The listFields
 * table ties these together, since it decides both which fields are offered and which ones a row
 * can hold, and typedField() turns the stored value of each into the gateway's shape. Nothing is
 * kept between calls; the cursor a page returns is all the next call needs. The reading methods
 * leave the seed unchanged, while addRows() appends issues to it that later searches can find.
 */
#include "support/fake_jira/business_list_rows.h"

#include "support/fake_jira/seed_data.h"
#include "support/fake_jira/store_search.h"

#include <boost/json.hpp>

#include <QDateTime>

namespace fake_jira {

namespace {

namespace json = boost::json;

// A missing member and one that is not a string both give a null string, so callers can compare
// the result without checking first.
QString textAt(const json::object &object, const char *key)
{
    const json::value *value = object.if_contains(key);
    return value && value->is_string() ? QString::fromUtf8(value->as_string().c_str()) : QString();
}

// Null stands for both a missing member and one of another kind. The pointer goes into the given
// object and is valid only as long as that object is unchanged.
const json::object *objectAt(const json::object &object, const char *key)
{
    const json::value *value = object.if_contains(key);
    return value && value->is_object() ? &value->as_object() : nullptr;
}

// Wraps each value as {"node": ...}, the connection form of GraphQL. The count is taken before the
// array is moved, as a moved-from array no longer tells it.
json::object edges(json::array nodes)
{
    json::array wrapped;
    for (json::value &node : nodes)
        wrapped.push_back(json::object{{"node", std::move(node)}});
    const auto count = wrapped.size();
    return json::object{{"edges", std::move(wrapped)}, {"totalCount", count}};
}

// The account id and display name must be stored, since at() throws without them. The avatars may
// be missing, which gives a null picture, but when they are there the "48x48" one is required.
json::object user(const json::object &stored)
{
    const json::object *avatars = objectAt(stored, "avatarUrls");
    return json::object{{"accountId", stored.at("accountId")},
                        {"name", stored.at("displayName")},
                        {"picture", avatars ? avatars->at("48x48") : json::value(nullptr)},
                        {"__typename", "AtlassianAccountUser"}};
}

// The store holds the category id as a number and the gateway gives it as text, so 4 becomes "4".
// filterValues() takes its statusCategory from here too, which keeps rows and filters alike.
json::object status(const json::object &stored)
{
    const json::object &category = stored.at("statusCategory").as_object();
    return json::object{{"name", stored.at("name")},
                        {"statusId", stored.at("id")},
                        {"statusCategory", {{"statusCategoryId", std::to_string(category.at("id").to_number<int>())}}},
                        {"__typename", "JiraStatus"}};
}

// Serves both the rows and the available fields. A type without an icon gets a null avatar instead
// of failing.
json::object issueType(const json::object &stored)
{
    return json::object{{"issueTypeId", stored.at("id")},
                        {"name", stored.at("name")},
                        {"avatar", {{"medium", stored.contains("iconUrl") ? stored.at("iconUrl") : json::value(nullptr)}}},
                        {"__typename", "JiraIssueType"}};
}

json::object priority(const json::object &stored)
{
    return json::object{{"priorityId", stored.at("id")},
                        {"name", stored.at("name")},
                        {"iconUrl", stored.at("iconUrl")},
                        {"__typename", "JiraPriority"}};
}

// The system fields of the list: id, shown name and the type the gateway gives them.
struct ListField
{
    // Also the key of the value in the stored issue's "fields", except for "issuekey" and "rank",
    // which typedField() finds elsewhere.
    const char *id;
    const char *name;
    const char *type;
};
// The order here is the order in which availableFields() lists the fields. A new entry is offered
// and accepted in "fieldIds" at once, but unless its type is the select one it also needs a branch
// in typedField(), or its value won't be in the row.
constexpr ListField listFields[] = {
    {"issuekey", "Key", "issuekey"},           {"summary", "Summary", "summary"},
    {"issuetype", "Work type", "issuetype"},   {"status", "Status", "status"},
    {"priority", "Priority", "priority"},      {"assignee", "Assignee", "assignee"},
    {"reporter", "Reporter", "reporter"},      {"created", "Created", "created"},
    {"updated", "Updated", "updated"},         {"duedate", "Due date", "duedate"},
    {"labels", "Labels", "labels"},            {"resolution", "Resolution", "resolution"},
    {"rank", "Rank", "com.pyxis.greenhopper.jira:gh-lexo-rank"}, {"parent", "Parent", "parent"},
    {"customfield_10032", "Severity", "com.atlassian.jira.plugin.system.customfieldtypes:select"},
};

// Decided by the type and not the id, so another select field added to the table gets its options
// and its value without more code.
bool isSelect(const ListField &field)
{
    return QLatin1String(field.type) == QLatin1String("com.atlassian.jira.plugin.system.customfieldtypes:select");
}

// A select field's options as the store's workflow offers them.
json::object fieldOptions(const SeedData &seed, const ListField &field)
{
    json::array nodes;
    // Options are kept by field id. A field with none gets an empty node list, not an error.
    const json::value *options = seed.workflow.at("options").as_object().if_contains(field.id);
    // The two sides of the conditional differ in kind, so it yields a temporary array, which the
    // loop keeps alive until it ends. The label loops below rely on the same.
    for (const json::value &option : options && options->is_array() ? options->as_array() : json::array())
        nodes.push_back(json::object{{"optionId", option.at("id")}, {"value", option.at("value")},
                                     {"__typename", "JiraOption"}});
    return json::object{{"nodes", std::move(nodes)}, {"__typename", "JiraOptionConnection"}};
}

// Ids are matched exactly, and null means the list doesn't know the field. The result points into
// the constant table, so it stays valid.
const ListField *listField(const QString &id)
{
    for (const ListField &field : listFields)
        if (id == QLatin1String(field.id))
            return &field;
    return nullptr;
}

// One field of a stored issue in the gateway's shape; none when the issue holds no value.
std::optional<json::object> typedField(const json::object &issue, const ListField &field)
{
    const json::object &fields = issue.at("fields").as_object();
    json::object typed{{"fieldId", field.id}, {"name", field.name}, {"aliasFieldId", nullptr}, {"type", field.type}};
    const QString id = QString::fromLatin1(field.id);
    const json::value *stored = fields.if_contains(field.id);
    // The key sits on the issue itself and not among its fields, so it has to be answered before
    // the check for a missing value, which would drop it.
    if (id == u"issuekey") {
        typed["text"] = issue.at("key");
        return typed;
    }
    // The rank is stored under this custom field, the one addRows() writes, but it keeps the id
    // "rank" in the answer.
    if (id == u"rank")
        stored = fields.if_contains("customfield_10019");
    // A stored null counts as no value, just like a missing member; row() then leaves the field
    // out.
    if (!stored || stored->is_null())
        return std::nullopt;
    if (id == u"summary" || id == u"rank")
        typed["text"] = *stored;
    else if (id == u"status")
        typed["status"] = status(stored->as_object());
    else if (id == u"issuetype")
        typed["issueType"] = issueType(stored->as_object());
    else if (id == u"priority")
        typed["priority"] = priority(stored->as_object());
    else if (id == u"assignee" || id == u"reporter")
        typed["user"] = user(stored->as_object());
    else if (id == u"created" || id == u"updated")
        typed["dateTime"] = *stored;
    else if (id == u"duedate")
        typed["date"] = *stored;
    else if (id == u"resolution")
        typed["resolution"] = {{"name", stored->as_object().at("name")}};
    else if (id == u"labels") {
        // An empty label list is still a value: the field is sent with no edges and a totalCount
        // of 0. Labels "ui" and "api" give two edges and a totalCount of 2.
        json::array labels;
        for (const json::value &label : stored->is_array() ? stored->as_array() : json::array())
            labels.push_back(json::object{{"name", label}});
        typed["selectedLabelsConnection"] = edges(std::move(labels));
    } else if (id == u"parent") {
        typed["parentIssue"] = {{"key", stored->as_object().at("key")}};
    } else if (isSelect(field) && stored->is_object()) {
        typed["fieldOption"] = {{"optionId", stored->as_object().at("id")},
                                {"value", stored->as_object().at("value")},
                                {"__typename", "JiraOption"}};
    }
    return typed;
}

// Fields come in the order asked. Ids that are not strings, unknown ids and fields without a value
// are passed over silently, so a row can hold fewer fields than were asked for; an id asked twice
// appears twice.
json::object row(const json::object &issue, const json::array &fieldIds)
{
    json::array fields;
    for (const json::value &id : fieldIds) {
        if (!id.is_string())
            continue;
        const ListField *field = listField(QString::fromUtf8(id.as_string().c_str()));
        if (!field)
            continue;
        if (auto typed = typedField(issue, *field))
            fields.push_back(std::move(*typed));
    }
    // The id is needed both as text and as a number: "10001" ends the "ari:" id and becomes the
    // issueId 10001. It has to be numeric, as std::stoll throws otherwise.
    const std::string issueId(issue.at("id").as_string());
    return json::object{{"node",
                         {{"id", "ari:cloud:jira:site:issue/" + issueId},
                          {"issueId", std::stoll(issueId)},
                          {"fields", std::move(fields)},
                          {"__typename", "JiraIssue"}}},
                        {"__typename", "JiraWorkManagementViewItemEdge"}};
}

// Rows and query errors both go under data.jira.list, so a client tells them apart by the
// "__typename" of the list.
json::object listAnswer(json::value list)
{
    return json::object{{"data", {{"jira", {{"list", std::move(list)}, {"__typename", "JiraQuery"}}}}}};
}

// The pointers go into seed.issues and keep its order. Appending to the seed can move the issues
// and leave them dangling, so finish with them before adding any.
QList<const json::object *> projectIssues(const SeedData &seed, const QString &projectKey)
{
    QList<const json::object *> found;
    for (const json::value &issue : seed.issues) {
        const json::object &object = issue.as_object();
        if (textAt(object.at("fields").at("project").as_object(), "key") == projectKey)
            found << &object;
    }
    return found;
}

// Jira writes a term that is not one word as a JQL literal.
std::string termOf(const QString &name)
{
    // The space decides: Done stays as it is, while In Progress becomes "In Progress" with its
    // quotes, ready to be put into a query.
    return (name.contains(u' ') ? u'"' + name + u'"' : name).toStdString();
}

} // namespace

json::object BusinessListRows::page(const SeedData &seed, const json::object &variables, const QString &caller,
                                    const QDateTime &now)
{
    const json::value *jql = variables.if_contains("jql");
    const QString query = jql && jql->is_string() ? QString::fromUtf8(jql->as_string().c_str()) : QString();
    // The true marks the site as Cloud, in the place where the board routes pass isCloud(). A
    // missing or non-string "jql" is searched as an empty query.
    auto result = StoreSearch::run(seed, query, {caller, true, now});
    // A query that can't be run is still a normal answer: the error takes the place of the list,
    // and the 400 is only a number inside its extensions.
    if (const auto *error = std::get_if<jql::Error>(&result))
        return listAnswer(json::object{{"message", error->message.toStdString()},
                                       {"extensions", json::array{json::object{{"statusCode", 400}}}},
                                       {"__typename", "QueryError"}});
    const std::vector<StoreSubject> &found = std::get<std::vector<StoreSubject>>(result);
    const json::value *first = variables.if_contains("first");
    const json::value *after = variables.if_contains("after");
    // A missing, null or non-integer "first" means 50 rows; other numbers are held between 0 and
    // 100.
    const int size = first && first->is_int64() ? int(std::clamp<qint64>(first->as_int64(), 0, 100)) : 50;
    // The cursor is the number of rows already passed, written as text, which is what "endCursor"
    // hands out below. Text that is no number starts from the beginning.
    const int start = after && after->is_string() ? QString::fromUtf8(after->as_string().c_str()).toInt() : 0;
    const json::value *ids = variables.if_contains("fieldIds");
    // The empty array has a name so that both sides of the conditional are lasting objects and the
    // reference binds without a copy.
    const json::array noIds;
    const json::array &fieldIds = ids && ids->is_array() ? ids->as_array() : noIds;
    json::array rows;
    // With 120 issues found, "first" 50 and "after" "100", end is min(120, 150) = 120: rows 100 to
    // 119 are sent, hasNextPage is false and endCursor is "120". A cursor past the end gives no
    // rows and no next page.
    const int end = std::min(int(found.size()), start + size);
    for (int i = std::max(0, start); i < end; ++i)
        rows.push_back(row(found[size_t(i)].issue(), fieldIds));
    return listAnswer(json::object{
        {"edges", std::move(rows)},
        {"pageInfo", {{"hasNextPage", end < int(found.size())}, {"endCursor", std::to_string(end)}, {"__typename", "PageInfo"}}},
        {"__typename", "JiraWorkManagementViewItemConnection"}});
}

// Each issue type of the project gets the same full set of fields. An unknown project gives an
// empty edge list, not an error.
json::object BusinessListRows::availableFields(const SeedData &seed, const QString &projectKey)
{
    json::array types;
    const json::value *project = nullptr;
    for (const json::value &candidate : seed.projects)
        if (textAt(candidate.as_object(), "key") == projectKey)
            project = &candidate;
    if (project) {
        for (const json::value &type : project->at("issueTypes").as_array()) {
            json::array fields;
            for (const ListField &field : listFields) {
                json::object node{{"fieldId", field.id}, {"type", field.type}, {"name", field.name}};
                if (isSelect(field))
                    node["fieldOptions"] = fieldOptions(seed, field);
                fields.push_back(json::object{{"node", std::move(node)}});
            }
            types.push_back(json::object{{"node", {{"issueType", issueType(type.as_object())},
                                                   {"fields", {{"edges", std::move(fields)}}}}}});
        }
    }
    return json::object{{"data", {{"jiraBusinessAvailableFields", {{"edges", std::move(types)}}}}}};
}

// Users, priorities and statuses come from the whole site, while issue types and labels are
// limited to the project. In each entry "jqlTerm" is the form for a query and "displayName" the
// form to show.
json::object BusinessListRows::filterValues(const SeedData &seed, const QString &projectKey)
{
    json::array users;
    for (const json::value &stored : seed.users) {
        // Going through user() gives a filter entry the same account id, name and picture as the
        // user has in a row.
        const json::object shown = user(stored.as_object());
        users.push_back(json::object{{"jqlTerm", shown.at("accountId")}, {"displayName", shown.at("name")},
                                     {"user", {{"picture", shown.at("picture")}}}});
    }
    json::array priorities;
    for (const json::value &stored : seed.priorities) {
        const QString name = textAt(stored.as_object(), "name");
        priorities.push_back(json::object{{"jqlTerm", termOf(name)}, {"displayName", name.toStdString()},
                                          {"priority", {{"iconUrl", stored.at("iconUrl")}}}});
    }
    json::array statuses;
    for (const json::value &stored : seed.statuses) {
        // A team-managed project's own statuses belong to that project only.
        if (stored.as_object().contains("scope"))
            continue;
        const QString name = textAt(stored.as_object(), "name");
        statuses.push_back(json::object{{"jqlTerm", termOf(name)}, {"displayName", name.toStdString()},
                                        {"statusCategory", status(stored.as_object()).at("statusCategory")}});
    }
    json::array types;
    QStringList labelNames;
    for (const json::value &project : seed.projects) {
        if (textAt(project.as_object(), "key") != projectKey)
            continue;
        for (const json::value &type : project.at("issueTypes").as_array()) {
            const QString name = textAt(type.as_object(), "name");
            types.push_back(json::object{{"jqlTerm", termOf(name)}, {"displayName", name.toStdString()},
                                         {"issueTypes", json::array{{{"avatar", {{"medium", type.at("iconUrl")}}}}}}});
        }
    }
    // Labels are gathered from the project's issues, each name once, and sorted afterwards so that
    // the order of the issues doesn't matter: [ui, api] and [ui] give api, ui.
    for (const json::object *issue : projectIssues(seed, projectKey)) {
        const json::value *labels = issue->at("fields").as_object().if_contains("labels");
        for (const json::value &label : labels && labels->is_array() ? labels->as_array() : json::array())
            if (label.is_string())
                if (const QString name = QString::fromUtf8(label.as_string().c_str()); !labelNames.contains(name))
                    labelNames << name;
    }
    labelNames.sort();
    json::array labels;
    for (const QString &name : std::as_const(labelNames))
        labels.push_back(json::object{{"jqlTerm", termOf(name)}, {"displayName", name.toStdString()}});
    // The first user stands in as the recently used one. The check matters because front() must
    // not be called on an empty array.
    json::array recent;
    if (!users.empty())
        recent.push_back(users.front());
    return json::object{
        {"data",
         {{"jira",
           {{"jqlBuilder",
             {{"users", edges(users)},
              {"recentlyUsedUsers", edges(std::move(recent))},
              {"priority", edges(std::move(priorities))},
              {"status", edges(std::move(statuses))},
              {"issuetype", edges(std::move(types))},
              {"labels", edges(std::move(labels))}}}}}}}};
}

// Adds copies of the project's first issue, so the new rows share its status, type, people and
// other fields not set below. A project without issues has nothing to copy and is left alone, as
// it is for a count of zero or less.
void BusinessListRows::addRows(SeedData &seed, const QString &projectKey, int count)
{
    const QList<const json::object *> held = projectIssues(seed, projectKey);
    if (count <= 0 || held.isEmpty())
        return;
    // This has to be a copy: the push_back below may move the stored issues, after which the
    // pointers in held are no longer usable.
    const json::object pattern = *held.first();
    int last = 0;
    for (const json::object *issue : held) {
        const QString key = textAt(*issue, "key");
        // For "OPS-12" the text after the dash is "12". Taking the highest number and not the
        // count of issues avoids giving out a key twice when there are gaps.
        last = std::max(last, key.mid(key.indexOf(u'-') + 1).toInt());
    }
    for (int n = 1; n <= count; ++n) {
        json::object issue = pattern;
        const QString id = seed.nextId();
        issue["id"] = id.toStdString();
        issue["self"] = "{baseUrl}/rest/api/{api}/issue/" + id.toStdString();
        // With 12 as the highest number and a count of 3, the keys end in 13, 14 and 15, while the
        // summaries count from 1.
        issue["key"] = QStringLiteral("%1-%2").arg(projectKey).arg(last + n).toStdString();
        json::object &fields = issue.at("fields").as_object();
        fields["summary"] = QStringLiteral("Business row %1").arg(n).toStdString();
        // Writes n in base 36, padded to six places, so that sorting the ranks as text follows n:
        // 1 gives "0|z000001:", 35 gives "0|z00000z:" and 36 gives "0|z000010:".
        fields["customfield_10019"] = QStringLiteral("0|z%1:").arg(n, 6, 36, QLatin1Char('0')).toStdString();
        // If the copied issue has a parent, the new rows must not become further children of it.
        fields.erase("parent");
        seed.issues.push_back(std::move(issue));
    }
}

} // namespace fake_jira
