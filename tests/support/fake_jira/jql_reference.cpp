/*
 * Builds the two JSON answers a query editor completes JQL from, using the seed data and, for
 * suggestions, what the caller may browse. autocompleteData turns each field into one or more
 * clause entries through clauseEntry, adds the clauses that are no fields, and sorts them all by
 * display name. suggestions resolves one field, collects its candidates with valuesOf, and keeps
 * those that highlight can mark. suggestsValues ties the two together: it sets the `auto` flag on
 * an entry and also decides whether valuesOf offers anything. Nothing here changes the seed, which
 * is held by reference and must outlive the object.
 */
#include "support/fake_jira/jql_reference.h"

#include "support/fake_jira/issue_json.h"
#include "support/fake_jira/seed_data.h"
#include "support/fake_jira/store_search.h"

#include <boost/json.hpp>

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <utility>
#include <vector>

namespace fake_jira {

namespace {

using Kind = jql::FieldInfo::Kind;

QString referenceText(const boost::json::value *value)
{
    return IssueJson::string(value);
}

boost::json::array jsonTexts(std::initializer_list<const char *> texts)
{
    boost::json::array out;
    for (const char *text : texts)
        out.emplace_back(text);
    return out;
}

boost::json::array operatorsOf(const jql::FieldInfo &field)
{
    // Free text over every text field is only ever searched.
    if (field.id == u"text")
        return jsonTexts({"~"});
    // The `text` clause has Kind::Text as well, so its id has to be tested before this switch;
    // otherwise it would be given `!~`, `is` and `is not` too.
    switch (field.kind) {
    case Kind::Text:
        return jsonTexts({"~", "!~", "is", "is not"});
    case Kind::Filter:
        return jsonTexts({"=", "!=", "in", "not in"});
    case Kind::Number:
    case Kind::Date:
    case Kind::DateTime:
    case Kind::Key:
    case Kind::Rank:
        return jsonTexts({"=", "!=", ">", ">=", "<", "<=", "in", "not in", "is", "is not"});
    // Choices, users, projects, sprints and labels end here: they can be compared, listed and
    // tested for emptiness, but have no order for `<` or `>`.
    default:
        return jsonTexts({"=", "!=", "in", "not in", "is", "is not"});
    }
}

// The Java type Jira names a clause's values by; the number and date ones tell a client
// which kind of input a clause takes.
const char *valueTypeOf(const jql::FieldInfo &field, bool custom)
{
    // The kind settles the type where it can. Kind::Option says only that the field is a choice,
    // so it drops out of the switch to be told apart by field id below.
    switch (field.kind) {
    case Kind::Text: return "java.lang.String";
    case Kind::Number: return "java.lang.Number";
    case Kind::Date:
    case Kind::DateTime: return "java.util.Date";
    case Kind::User: return "com.atlassian.jira.user.ApplicationUser";
    case Kind::Project: return "com.atlassian.jira.project.Project";
    case Kind::Key: return "com.atlassian.jira.issue.Issue";
    case Kind::Sprint: return "com.atlassian.greenhopper.service.sprint.Sprint";
    case Kind::Labels: return "com.atlassian.jira.issue.label.Label";
    case Kind::Filter: return "com.atlassian.jira.issue.search.SearchRequest";
    default: break;
    }
    static const std::pair<const char *, const char *> systemTypes[] = {
        {"status", "com.atlassian.jira.issue.status.Status"},
        {"statusCategory", "com.atlassian.jira.issue.status.category.StatusCategory"},
        {"priority", "com.atlassian.jira.issue.priority.Priority"},
        {"resolution", "com.atlassian.jira.issue.resolution.Resolution"},
        {"issuetype", "com.atlassian.jira.issue.issuetype.IssueType"},
        {"components", "com.atlassian.jira.bc.project.component.ProjectComponent"},
        {"fixVersions", "com.atlassian.jira.project.version.Version"},
    };
    for (const auto &[id, type] : systemTypes) {
        if (field.id == QLatin1String(id))
            return type;
    }
    // Reached when neither kind nor id named a type: a custom field is then taken as a choice
    // among options, a system field as plain text.
    return custom ? "com.atlassian.jira.issue.customfields.option.Option" : "java.lang.String";
}

// System fields whose values the site lists; every custom choice field has suggestions too.
bool suggestsValues(const jql::FieldInfo &field, bool custom)
{
    // These ids match the branches in valuesOf that read a site list. An id added here without a
    // branch there would fall through to the workflow's options or to the values found in visible
    // issues.
    static const QSet<QString> listed{QStringLiteral("status"),     QStringLiteral("statusCategory"),
                                      QStringLiteral("priority"),   QStringLiteral("resolution"),
                                      QStringLiteral("issuetype"),  QStringLiteral("components"),
                                      QStringLiteral("fixVersions")};
    switch (field.kind) {
    case Kind::Project:
    case Kind::Sprint:
    case Kind::Labels: return true;
    // A system choice outside the list gets no `auto` flag and no suggestions, while a custom
    // choice gets both whatever its id.
    case Kind::Option: return custom || listed.contains(field.id);
    default: return false;
    }
}

boost::json::object clauseEntry(const QString &value, const QString &displayName, const jql::FieldInfo &field,
                                bool custom, const QString &cfid)
{
    // `value` is what goes into the query and `displayName` what the user reads and what the
    // entries are sorted by. The flags are the strings "true" and "false", not JSON booleans.
    boost::json::object entry{{"value", value.toStdString()},
                              {"displayName", displayName.toStdString()},
                              {"orderable", field.orderable ? "true" : "false"},
                              {"searchable", "true"}};
    // `auto` and `cfid` are left out when they do not apply, rather than sent as "false" or as an
    // empty text.
    if (suggestsValues(field, custom))
        entry["auto"] = "true";
    if (!cfid.isEmpty())
        entry["cfid"] = cfid.toStdString();
    entry["operators"] = operatorsOf(field);
    entry["types"] = jsonTexts({valueTypeOf(field, custom)});
    return entry;
}

// The clauses Jira knows beside the fields: free text over every text field, the status
// category, saved filters and the caller's own views.
std::vector<jql::FieldInfo> extraClauses()
{
    // These clauses have no field in the seed to be described from, so the FieldInfo is made by
    // hand, with the id serving as the name too.
    const auto clause = [](const char *id, Kind kind, bool orderable) {
        jql::FieldInfo info;
        info.id = QLatin1String(id);
        info.name = info.id;
        info.kind = kind;
        info.orderable = orderable;
        return info;
    };
    return {clause("text", Kind::Text, false), clause("statusCategory", Kind::Option, true),
            clause("filter", Kind::Filter, false), clause("lastViewed", Kind::DateTime, true)};
}

boost::json::array functionNames()
{
    struct Function {
        const char *name;
        bool list;
        const char *type;
    };
    static const Function functions[] = {
        {"currentUser()", false, "com.atlassian.jira.user.ApplicationUser"},
        {"issueHistory()", true, "com.atlassian.jira.issue.Issue"},
        {"openSprints()", true, "com.atlassian.greenhopper.service.sprint.Sprint"},
        {"futureSprints()", true, "com.atlassian.greenhopper.service.sprint.Sprint"},
        {"closedSprints()", true, "com.atlassian.greenhopper.service.sprint.Sprint"},
        {"standardIssueTypes()", true, "com.atlassian.jira.issue.issuetype.IssueType"},
        {"subTaskIssueTypes()", true, "com.atlassian.jira.issue.issuetype.IssueType"},
        {"now()", false, "java.util.Date"},
        {"startOfDay()", false, "java.util.Date"},
        {"endOfDay()", false, "java.util.Date"},
        {"startOfWeek()", false, "java.util.Date"},
        {"endOfWeek()", false, "java.util.Date"},
        {"startOfMonth()", false, "java.util.Date"},
        {"endOfMonth()", false, "java.util.Date"},
        {"startOfYear()", false, "java.util.Date"},
        {"endOfYear()", false, "java.util.Date"},
    };
    boost::json::array out;
    for (const Function &function : functions) {
        boost::json::object entry{{"value", function.name}, {"displayName", function.name}};
        // `isList` marks functions that yield several values; it is absent for the others, so
        // now() has no such member.
        if (function.list)
            entry["isList"] = "true";
        entry["types"] = jsonTexts({function.type});
        out.push_back(std::move(entry));
    }
    return out;
}

// Where `typed` begins the shown text or one of its words; -1 when nowhere.
qsizetype wordMatchAt(const QString &shown, const QString &typed)
{
    // With nothing typed every text matches at its start, which lets a picker offer its whole list
    // before the first key press.
    if (typed.isEmpty())
        return 0;
    // Finding the typed text inside a word does not end the search. For `do` in "Undo done" the
    // hit at 2 follows a letter and is passed over, and the next one, at 5, follows a space and is
    // returned. Stepping by one character keeps overlapping hits.
    for (qsizetype at = shown.indexOf(typed, 0, Qt::CaseInsensitive); at >= 0;
         at = shown.indexOf(typed, at + 1, Qt::CaseInsensitive)) {
        if (at == 0 || !shown.at(at - 1).isLetterOrNumber())
            return at;
    }
    return -1;
}

// Reads one text member from each object, quoting it for the query and leaving it plain for
// display; items that are not objects are skipped. The member is "name" for site lists and "value"
// for field options.
void addNamedValues(std::vector<JqlReference::SuggestedValue> &out, const boost::json::array &items, const char *member)
{
    for (const auto &item : items) {
        if (const auto *object = item.if_object()) {
            const QString name = referenceText(object->if_contains(member));
            out.push_back({JqlReference::jqlValue(name), name});
        }
    }
}

} // namespace

QString JqlReference::collapsedName(const boost::json::object &field)
{
    static const std::pair<const char *, const char *> labels[] = {
        {"float", "Number"},
        {"select", "Dropdown"},
        {"multiselect", "Select List (multiple choices)"},
        {"cascadingselect", "Select List (cascading)"},
        {"userpicker", "User Picker (single user)"},
        {"multiuserpicker", "User Picker (multiple users)"},
        {"datepicker", "Date"},
        {"datetime", "Date Time"},
        {"labels", "Labels"},
        {"textarea", "Paragraph"},
        {"textfield", "Short text"},
    };
    const auto *schema = field.if_contains("schema");
    // A field without a schema object, or whose schema has no custom type, ends up with a text
    // that lacks the prefix below and so gets an empty name.
    const QString custom = schema && schema->is_object() ? referenceText(schema->as_object().if_contains("custom")) : QString();
    constexpr QLatin1String ownTypes("com.atlassian.jira.plugin.system.customfieldtypes:");
    if (!custom.startsWith(ownTypes))
        return {};
    // For a field named Story Points, `float` is left after the prefix, and the result is "Story
    // Points[Number]". The comparison is exact, so `select` does not also take `multiselect`.
    const QString type = custom.mid(ownTypes.size());
    for (const auto &[key, label] : labels) {
        if (type == QLatin1String(key))
            return referenceText(field.if_contains("name")) + u'[' + QLatin1String(label) + u']';
    }
    // One of Jira's own types without a label in the table is treated like a foreign type;
    // autocompleteData then falls back to the field's plain name.
    return {};
}

QString JqlReference::highlight(const QString &text, const QString &typed, const char *tag)
{
    const qsizetype at = wordMatchAt(text, typed);
    // The null string means no match, and suggestions drops a candidate by testing for it with
    // isNull.
    if (at < 0)
        return {};
    // An empty match would otherwise put an empty pair of tags in front of the text.
    if (typed.isEmpty())
        return text.toHtmlEscaped();
    const QString name = QLatin1String(tag);
    // The match is located in the raw text and the three parts are escaped separately. Typing `d`
    // splits "R&D" into "R&", "D" and an empty rest; had the text been escaped first, letters
    // inside an entity could match and the positions would shift.
    return text.left(at).toHtmlEscaped() + u'<' + name + u'>' + text.mid(at, typed.size()).toHtmlEscaped() + QStringLiteral("</")
        + name + u'>' + text.mid(at + typed.size()).toHtmlEscaped();
}

QString JqlReference::jqlValue(const QString &value)
{
    static const QRegularExpression word(QStringLiteral("^[A-Za-z0-9_.@-]+$"));
    // An empty value fails the pattern, which asks for at least one character, and so becomes a
    // pair of quotes.
    if (word.match(value).hasMatch())
        return value;
    QString escaped = value;
    // Backslashes are doubled before quotes are escaped; in the other order the backslash added in
    // front of each quote would be doubled as well. The value say "hi" becomes "say \"hi\"".
    escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + escaped + u'"';
}

boost::json::object JqlReference::autocompleteData() const
{
    std::vector<boost::json::object> entries;
    for (const auto &item : m_seed.fields) {
        const auto &field = item.as_object();
        const jql::FieldInfo info = StoreCatalog::describe(field);
        const bool custom = info.id.startsWith(u"customfield_");
        if (!custom) {
            // A system field gets one entry per clause name, so each alias can be completed; all
            // of them share the same operators and types.
            for (const auto &clause : field.at("clauseNames").as_array()) {
                const QString name = referenceText(&clause);
                entries.push_back(clauseEntry(name, name, info, false, {}));
            }
            continue;
        }
        // The prefix `customfield_` is 12 characters long, so customfield_10016 gives "cf[10016]".
        const QString cfid = QStringLiteral("cf[%1]").arg(info.id.mid(12));
        if (!m_seed.cloud) {
            entries.push_back(clauseEntry(cfid, info.name + QStringLiteral(" - ") + cfid, info, true, cfid));
            continue;
        }
        const QString collapsed = collapsedName(field);
        // The collapsed name contains brackets, which a bare word may not, so it is always quoted.
        // Without one the field's own name is quoted only if jqlValue finds it necessary.
        entries.push_back(collapsed.isEmpty()
                              ? clauseEntry(jqlValue(info.name), info.name + QStringLiteral(" - ") + cfid, info, true, cfid)
                              : clauseEntry(u'"' + collapsed + u'"', info.name + QStringLiteral(" - ") + collapsed, info,
                                            true, cfid));
    }
    // Added before the sort, so that these clauses take their alphabetical place among the fields.
    for (const jql::FieldInfo &clause : extraClauses())
        entries.push_back(clauseEntry(clause.id, clause.id, clause, false, {}));
    // Stable, so entries whose display names differ only in case stay in the order in which they
    // were added.
    std::stable_sort(entries.begin(), entries.end(), [](const boost::json::object &a, const boost::json::object &b) {
        return referenceText(a.if_contains("displayName")).compare(referenceText(b.if_contains("displayName")),
                                                                   Qt::CaseInsensitive)
            < 0;
    });
    boost::json::array fieldNames;
    for (auto &entry : entries)
        fieldNames.push_back(std::move(entry));
    return {{"visibleFieldNames", std::move(fieldNames)},
            {"visibleFunctionNames", functionNames()},
            {"jqlReservedWords", jsonTexts({"and", "or", "not", "empty", "null", "order", "by", "asc", "desc", "in", "is",
                                            "was", "changed"})}};
}

boost::json::object JqlReference::suggestions(const QString &fieldName, const QString &typed) const
{
    const std::optional<jql::FieldInfo> field = StoreCatalog(m_seed, m_caller).field(fieldName);
    boost::json::array results;
    QSet<QString> given;
    // An unknown field gives an empty candidate list and so an empty `results` array, not an
    // error.
    for (const SuggestedValue &candidate : field ? valuesOf(*field) : std::vector<SuggestedValue>()) {
        const QString shown = highlight(candidate.shown, typed, "b");
        // Duplicates are judged by the query value, not by the shown text, and are passed over
        // before they can use up one of the kMaxSuggestions places. Candidates keep the order of
        // valuesOf, so the limit cuts off its tail.
        if (shown.isNull() || given.contains(candidate.value) || int(results.size()) == kMaxSuggestions)
            continue;
        given.insert(candidate.value);
        results.push_back(boost::json::object{{"value", candidate.value.toStdString()}, {"displayName", shown.toStdString()}});
    }
    return {{"results", std::move(results)}};
}

std::vector<JqlReference::SuggestedValue> JqlReference::valuesOf(const jql::FieldInfo &field) const
{
    std::vector<SuggestedValue> candidates;
    const auto visibleProject = [&](const boost::json::object &project) {
        return m_seed.canBrowse(m_caller, referenceText(project.if_contains("key")));
    };
    const auto projectOwning = [&](const boost::json::object &item, const char *member, const char *projectMember) {
        const auto *owner = item.if_contains(member);
        // The owner may be stored as a number or as a text; a number is written out, 10000 as
        // "10000", to be compared with the text of the project's member.
        const QString reference = owner && owner->is_number() ? QString::number(owner->to_number<qint64>()) : referenceText(owner);
        return std::any_of(m_seed.projects.begin(), m_seed.projects.end(), [&](const boost::json::value &project) {
            // The owner must be both found and browsable, so an item whose project is unknown is
            // left out just like one the caller may not see.
            return referenceText(project.as_object().if_contains(projectMember)) == reference && visibleProject(project.as_object());
        });
    };
    const QString &id = field.id;
    const bool custom = id.startsWith(u"customfield_");
    // Null when the workflow lists no options under this id; it is used only after the branches
    // for particular ids have had their turn.
    const auto *options = m_seed.workflow.at("options").as_object().if_contains(id.toStdString());
    if (!suggestsValues(field, custom)) {
        // Nothing to suggest.
    } else if (field.kind == Kind::Project) {
        for (const auto &project : m_seed.projects) {
            const auto &object = project.as_object();
            const QString name = referenceText(object.if_contains("name"));
            // The key is part of the shown text and follows a bracket, which starts a word for
            // wordMatchAt, so typing either the name or the key finds the project. The query value
            // is the name alone.
            if (visibleProject(object))
                candidates.push_back({jqlValue(name), name + QStringLiteral(" (") + referenceText(object.if_contains("key")) + u')'});
        }
    } else if (field.kind == Kind::Sprint) {
        // A sprint stands in the query by its number while the user searches and sees its name.
        for (const auto &sprint : m_seed.agile.at("sprints").as_array())
            candidates.push_back({QString::number(sprint.at("id").to_number<qint64>()), referenceText(sprint.as_object().if_contains("name"))});
    } else if (id == u"status") {
        addNamedValues(candidates, m_seed.listed(m_seed.statuses), "name");
    } else if (id == u"statusCategory") {
        addNamedValues(candidates, m_seed.tools->statusCategories, "name");
    } else if (id == u"priority") {
        addNamedValues(candidates, m_seed.priorities, "name");
    } else if (id == u"resolution") {
        addNamedValues(candidates, m_seed.workflow.at("resolutions").as_array(), "name");
    } else if (id == u"issuetype") {
        addNamedValues(candidates, m_seed.listed(m_seed.issueTypes), "name");
    } else if (id == u"components" || id == u"fixVersions") {
        const bool component = id == u"components";
        for (const auto &item : component ? m_seed.tools->components : m_seed.tools->versions) {
            // Components refer to their project by key and versions by id, so both the member read
            // and the project member it is compared with change together. The single item is
            // wrapped in an array to reuse addNamedValues.
            if (projectOwning(item.as_object(), component ? "project" : "projectId", component ? "key" : "id"))
                addNamedValues(candidates, boost::json::array{item}, "name");
        }
    } else if (id == u"customfield_10010") {
        // This id has to be tested before the general options branch, which would win if the
        // workflow also listed options for it.
        addNamedValues(candidates, m_seed.workflow.at("requestTypes").as_array(), "name");
    } else if (options) {
        addNamedValues(candidates, options->as_array(), "value");
    } else {
        // Labels and choices without a list of their own: what the visible issues hold.
        QStringList held;
        for (const auto &issue : m_seed.issues) {
            const auto &fields = issue.at("fields").as_object();
            const auto *value = fields.if_contains(id.toStdString());
            if (!value || value->is_null() || !visibleProject(fields.at("project").as_object()))
                continue;
            // A single value is wrapped in an array so that one loop serves both shapes. Each item
            // must be a string or an object with a `value`, as as_object throws for anything else.
            for (const auto &item : value->is_array() ? value->as_array() : boost::json::array{*value}) {
                const QString text = item.is_string() ? referenceText(&item) : referenceText(item.as_object().if_contains("value"));
                // The duplicate test is case-sensitive although the sort is not, so "Red" and
                // "red" are both offered, next to each other.
                if (!text.isEmpty() && !held.contains(text))
                    held << text;
            }
        }
        held.sort(Qt::CaseInsensitive);
        for (const QString &text : std::as_const(held))
            candidates.push_back({jqlValue(text), text});
    }
    return candidates;
}

} // namespace fake_jira
