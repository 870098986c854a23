/*
 * Turns one field of a list-view issue into a typed value. The field's type text is looked up in a
 * fixed table, which gives the path to the value and the way to read it; the result is stored as
 * the matching alternative of the variant. A type outside the table or a path that leads nowhere
 * gives no value, while a value of the wrong kind fails the read. Supporting a further type takes
 * a table row, plus a new reading with its own case in valueOf if none of the present ones fits.
 */
#include "model/list_view/jira_field.h"

#include "model/list_view/edge_nodes.h"
#include "model/props_hash.h"

#include <QHash>

#include <vector>

namespace model {

namespace {

// Each reading ends in one variant alternative: text in QString, seconds in qint64, optionValues
// and labelNames in QStringList, and the other four in their records.
enum class Reading { text, seconds, status, issueType, priority, user, optionValues, labelNames };

struct Source
{
    Reading reading;
    // The keys to walk from the field object down to the value. It must not be empty, since
    // valueOf takes its last key for failure messages. The views own no text, so they need string
    // literals or other storage that outlives the table.
    std::vector<std::string_view> path;
};

const QHash<QString, Source> &sources()
{
    // Built on the first call and shared by later ones; being const, it can be read from several
    // threads.
    static const QHash<QString, Source> table{
        {QStringLiteral("com.atlassian.jira.plugin.system.customfieldtypes:datepicker"), {Reading::text, {"date"}}},
        {QStringLiteral("duedate"), {Reading::text, {"date"}}},
        {QStringLiteral("com.atlassian.jira.plugin.system.customfieldtypes:atlassian-team"),
         {Reading::text, {"selectedTeam", "jiraSuppliedName"}}},
        {QStringLiteral("timeoriginalestimate"), {Reading::seconds, {"originalEstimate", "timeInSeconds"}}},
        {QStringLiteral("resolution"), {Reading::text, {"resolution", "name"}}},
        {QStringLiteral("summary"), {Reading::text, {"text"}}},
        {QStringLiteral("issuekey"), {Reading::text, {"text"}}},
        {QStringLiteral("com.pyxis.greenhopper.jira:gh-lexo-rank"), {Reading::text, {"text"}}},
        {QStringLiteral("status"), {Reading::status, {"status"}}},
        {QStringLiteral("issuetype"), {Reading::issueType, {"issueType"}}},
        {QStringLiteral("created"), {Reading::text, {"dateTime"}}},
        {QStringLiteral("updated"), {Reading::text, {"dateTime"}}},
        {QStringLiteral("priority"), {Reading::priority, {"priority"}}},
        {QStringLiteral("reporter"), {Reading::user, {"user"}}},
        {QStringLiteral("assignee"), {Reading::user, {"user"}}},
        {QStringLiteral("com.atlassian.jira.plugin.system.customfieldtypes:multicheckboxes"),
         {Reading::optionValues, {"selectedOptions", "edges"}}},
        {QStringLiteral("com.atlassian.jira.plugin.system.customfieldtypes:select"),
         {Reading::text, {"fieldOption", "value"}}},
        {QStringLiteral("com.atlassian.jira.plugin.system.customfieldtypes:labels"),
         {Reading::labelNames, {"selectedLabelsConnection", "edges"}}},
        {QStringLiteral("labels"), {Reading::labelNames, {"selectedLabelsConnection", "edges"}}},
    };
    return table;
}

/// The texts under "node".`key` of each edge; with `dropNull`, edges without one are left out.
QStringList nodeTexts(const JsonReader &r, const boost::json::value &edges, std::string_view key, bool dropNull)
{
    const boost::json::array *array = edges.if_array();
    if (!array)
        r.fail("edges", "an array");
    QStringList texts;
    for (const boost::json::value &edge : *array) {
        const JsonReader element(edge, "JiraField.edge");
        // A missing node and a node without the key both come out empty, so one test below covers
        // both.
        const OptString text = [&]() -> OptString {
            const boost::json::value *node = element.find("node");
            return node ? JsonReader(*node, "JiraField.node").text(key) : std::nullopt;
        }();
        // For edges holding "a", nothing and "b", dropNull gives the list "a", "b"; without it the
        // second edge fails the read.
        if (text)
            texts.append(*text);
        else if (!dropNull)
            element.fail(key, "text");
    }
    return texts;
}

// Walks the path first, so absence is settled before any conversion. For "timeoriginalestimate",
// an "originalEstimate" whose "timeInSeconds" is 3600 gives the number 3600.
JiraField::Value valueOf(const JsonReader &r, const Source &source)
{
    const boost::json::value *value = findPath(r, source.path);
    if (!value) {
        // A field without labels still shows an empty list.
        if (source.reading == Reading::labelNames)
            return QStringList();
        return std::monostate();
    }
    const std::string_view last = source.path.back();
    switch (source.reading) {
    case Reading::text:
        if (!value->is_string())
            r.fail(last, "text");
        return JsonReader::toQString(value->get_string());
    case Reading::seconds: {
        const OptInt seconds = JsonReader::wholeNumber(*value);
        if (!seconds)
            r.fail(last, "a whole number");
        return *seconds;
    }
    case Reading::status:
        return Status::fromJson(*value);
    case Reading::issueType:
        return IssueType::fromJson(*value);
    case Reading::priority:
        return Priority::fromJson(*value);
    case Reading::user:
        return JiraUser::fromJson(*value);
    case Reading::optionValues:
        return nodeTexts(r, *value, "value", false);
    case Reading::labelNames:
        return nodeTexts(r, *value, "name", true);
    }
    // The eight readings all return or fail above; this gives the function a result after a switch
    // that has no default.
    return std::monostate();
}

} // namespace

JiraField JiraField::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "JiraField");
    JiraField field;
    field.fieldId = r.text("fieldId");
    field.name = r.text("name");
    field.type = r.text("type");
    if (field.type) {
        const auto source = sources().constFind(*field.type);
        // A default-made variant holds monostate, so skipping the assignment is what leaves an
        // unknown type without a value.
        if (source != sources().cend())
            field.value = valueOf(r, *source);
    }
    return field;
}

std::size_t qHash(const JiraField &field, std::size_t seed)
{
    return propsHash(seed, field.fieldId);
}

} // namespace model
