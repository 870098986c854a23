/*
 * Runs a JQL query over the in-memory seed data on behalf of one caller. StoreSearch::run() parses
 * the query against a StoreCatalog, wraps the issues the caller may browse in StoreSubjects, keeps
 * those that match and sorts them if the query asks for an order. Both sides share jql::FieldInfo:
 * its id and kind decide how the catalog checks a typed value and which part of a FieldValue a
 * subject fills. Catalog and subjects point into the seed data without copying it, so the data
 * must stay alive and unmoved while results are in use.
 */
#include "support/fake_jira/store_search.h"

#include "support/fake_jira/document_text.h"
#include "support/fake_jira/issue_json.h"
#include "support/fake_jira/jql_reference.h"
#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

#include <QTimeZone>

namespace fake_jira {

namespace {
using Kind = jql::FieldInfo::Kind;

QString textOf(const boost::json::value *value)
{
    return IssueJson::string(value);
}

// What the engine compares a field as, by the field's id and schema.
Kind kindOf(const QString &id, const boost::json::object &schema, bool &multi)
{
    const QString type = textOf(schema.if_contains("type"));
    const QString items = textOf(schema.if_contains("items"));
    // Set before the first return, so that fields recognised by id also report whether they hold a
    // list.
    multi = type == u"array";
    // The ids are tested before the schema because they are more specific: a rank field with
    // schema type "any" would otherwise end up as Text.
    if (id == u"issuekey" || id == u"parent" || id == u"customfield_10014")
        return Kind::Key;
    if (id == u"project")
        return Kind::Project;
    if (id == u"customfield_10019")
        return Kind::Rank;
    if (id == u"customfield_10020")
        return Kind::Sprint;
    // A single user has the type "user", a list of users has it as the item type; both compare as
    // users and only the multi flag differs.
    if (type == u"user" || items == u"user")
        return Kind::User;
    if (type == u"datetime")
        return Kind::DateTime;
    if (type == u"date")
        return Kind::Date;
    if (type == u"number" || type == u"votes" || type == u"watches")
        return Kind::Number;
    // This looks at the items, so a list of strings becomes Labels, while a plain string has no
    // such items and goes on to Text.
    if (items == u"string")
        return Kind::Labels;
    if (type == u"string" || type == u"comments-page" || type == u"any" || type == u"sd-servicelevelagreement")
        return Kind::Text;
    // What remains is compared by the names and ids of its values, and StoreCatalog::knowsValue()
    // picks the list to check by field id.
    return Kind::Option;
}

jql::FieldInfo textField()
{
    jql::FieldInfo info;
    info.id = QStringLiteral("text");
    info.name = QStringLiteral("text");
    info.kind = Kind::Text;
    // The text is put together from summary, description and comments in StoreSubject::value(), so
    // there is no single value to sort by.
    info.orderable = false;
    return info;
}

// The category is not a field of the issue itself: StoreSubject::value() reads it from inside the
// issue's status.
jql::FieldInfo statusCategoryField()
{
    jql::FieldInfo info;
    info.id = QStringLiteral("statusCategory");
    info.name = QStringLiteral("statusCategory");
    info.kind = Kind::Option;
    return info;
}

// Stands for all four spellings that StoreCatalog::field() accepts, so later code only has to know
// the id "filter".
jql::FieldInfo savedFilterField()
{
    jql::FieldInfo info;
    info.id = QStringLiteral("filter");
    info.name = QStringLiteral("filter");
    info.kind = Kind::Filter;
    info.orderable = false;
    return info;
}

// Cloud's clauses of the issue hierarchy: the level of an issue's type, and the project of its parent.
jql::FieldInfo hierarchyLevelField()
{
    jql::FieldInfo info;
    info.id = QStringLiteral("hierarchyLevel");
    info.name = QStringLiteral("hierarchyLevel");
    info.kind = Kind::Number;
    return info;
}

// As a Project field its typed values are checked against the projects the caller can browse, just
// like those of "project".
jql::FieldInfo parentProjectField()
{
    jql::FieldInfo info;
    info.id = QStringLiteral("parentProject");
    info.name = QStringLiteral("parentProject");
    info.kind = Kind::Project;
    return info;
}

// The time comes from the caller's recorded views, not from the issue, so two callers can get
// different results for the same query.
jql::FieldInfo lastViewedField()
{
    jql::FieldInfo info;
    info.id = QStringLiteral("lastViewed");
    info.name = QStringLiteral("lastViewed");
    info.kind = Kind::DateTime;
    return info;
}

// Collects the texts by which a stored value can be named, so that a query may use an id, a key or
// a name alike. A priority {"id": "2", "name": "High"} gives "High" and "2". Null and boolean
// values give an empty list, which matches nothing.
QStringList aliasesOf(const boost::json::value &value)
{
    QStringList aliases;
    const auto *object = value.if_object();
    if (!object) {
        if (value.is_string())
            aliases << textOf(&value);
        else if (value.is_number())
            aliases << QString::number(value.to_number<double>());
        return aliases;
    }
    // Integer ids are turned into text, so 7 and "7" give the same alias; members of other types
    // are skipped.
    for (const char *name : {"accountId", "name", "key", "emailAddress", "displayName", "value", "id"}) {
        if (const auto *alias = object->if_contains(name)) {
            if (alias->is_string())
                aliases << textOf(alias);
            else if (alias->is_int64())
                aliases << QString::number(alias->as_int64());
        }
    }
    // A cascading choice nests its second level here. {"value": "A", "child": {"value": "B"}}
    // gives "A" and "B", so the issue is found by either level.
    if (const auto *child = object->if_contains("child"); child && child->is_object())
        aliases << aliasesOf(*child);
    return aliases;
}

// Ranks are "0|i0000a:": the part between the bar and the colon, read in base 36, orders them.
std::optional<double> rankNumber(const QString &rank)
{
    // For "0|i0000a:" the bar is at 1, mid(2) gives "i0000a:" and chopped(1) drops the colon;
    // "i0000a" in base 36 is 18 * 36^5 + 10 = 1088391178. Six such digits fit a double exactly, so
    // neighbouring ranks stay distinct. There must be at least one character after the bar, as
    // chopped() may not cut more than there is. Text that is not base 36 gives no number.
    const qsizetype bar = rank.indexOf(u'|');
    bool ok = false;
    const qint64 number = rank.mid(bar + 1).chopped(1).toLongLong(&ok, 36);
    return ok ? std::optional<double>(double(number)) : std::nullopt;
}

// Joins the comment bodies as wiki text, one after the other on new lines. The page must have a
// "comments" array, since at() throws without it; an empty array gives an empty text.
QString commentText(const boost::json::value &page)
{
    QStringList bodies;
    for (const auto &comment : page.at("comments").as_array())
        bodies << DocumentText::toWiki(comment.at("body"));
    return bodies.join(u'\n');
}

bool anyProject(const SeedData &seed, const std::function<bool(const boost::json::object &)> &test)
{
    return std::any_of(seed.projects.begin(), seed.projects.end(), [&](const boost::json::value &project) {
        return test(project.as_object());
    });
}

// Tests the value against all aliases of an item without regard to case, so "high" and the item's
// id both find it.
bool listHas(const boost::json::array &items, const QString &value)
{
    return std::any_of(items.begin(), items.end(), [&](const boost::json::value &item) {
        return aliasesOf(item).contains(value, Qt::CaseInsensitive);
    });
}
} // namespace

// Resolves a name typed in a query, ignoring case. The fixed names come first and so win over a
// seed field of the same name; nullopt means that there is no such field.
std::optional<jql::FieldInfo> StoreCatalog::field(const QString &typed) const
{
    if (typed.compare(u"text", Qt::CaseInsensitive) == 0)
        return textField();
    if (typed.compare(u"statusCategory", Qt::CaseInsensitive) == 0)
        return statusCategoryField();
    if (typed.compare(u"lastViewed", Qt::CaseInsensitive) == 0)
        return lastViewedField();
    // Without the cloud flag the two hierarchy names are not special and go on to the lookup in
    // the seed's fields.
    if (m_seed.cloud && typed.compare(u"hierarchyLevel", Qt::CaseInsensitive) == 0)
        return hierarchyLevelField();
    if (m_seed.cloud && typed.compare(u"parentProject", Qt::CaseInsensitive) == 0)
        return parentProjectField();
    for (const char *name : {"filter", "request", "savedFilter", "searchRequest"}) {
        if (typed.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return savedFilterField();
    }
    // The first entry that fits wins, so when two custom fields share a name, the earlier one in
    // the seed is used.
    for (const auto &entry : m_seed.fields) {
        const auto &field = entry.as_object();
        QStringList names{textOf(field.if_contains("id")), textOf(field.if_contains("name"))};
        for (const auto &clause : field.at("clauseNames").as_array())
            names << textOf(&clause);
        // Cloud also names a custom field by its name and type, "Story Points[Number]".
        if (m_seed.cloud) {
            // An empty collapsed name is left out, since it would make an empty typed name match
            // this field.
            if (const QString collapsed = JqlReference::collapsedName(field); !collapsed.isEmpty())
                names << collapsed;
        }
        if (names.contains(typed, Qt::CaseInsensitive))
            return describe(field);
    }
    return std::nullopt;
}

jql::FieldInfo StoreCatalog::describe(const boost::json::object &field)
{
    jql::FieldInfo info;
    info.id = textOf(field.if_contains("id"));
    const auto &clauses = field.at("clauseNames").as_array();
    // Custom fields go by their display name. Other fields go by their first clause name, or by
    // their id if they have no clause.
    info.name = info.id.startsWith(u"customfield_") ? textOf(field.if_contains("name"))
              : clauses.empty()                     ? info.id
                                                    : textOf(&clauses.at(0));
    // kindOf() also fills info.multiValued through its last parameter.
    info.kind = kindOf(info.id, field.at("schema").as_object(), info.multiValued);
    // Of the text fields only the summary can be sorted by; the other kinds all can.
    info.orderable = info.kind != Kind::Text || info.id == u"summary";
    return info;
}

bool StoreCatalog::visible(const boost::json::object &project) const
{
    return m_seed.canBrowse(m_caller, textOf(project.if_contains("key")));
}

// Tells whether a typed value exists for this caller. Kinds with a list behind them are looked up;
// text, numbers, dates, labels and the other kinds under default take any value.
bool StoreCatalog::knowsValue(const jql::FieldInfo &field, const QString &value) const
{
    switch (field.kind) {
    case Kind::Project:
        return anyProject(m_seed, [&](const boost::json::object &project) {
            // A project the caller cannot browse gets the same answer as one that does not exist,
            // so the reply does not reveal it.
            return this->visible(project) && aliasesOf(project).contains(value, Qt::CaseInsensitive);
        });
    case Kind::User:
        return listHas(m_seed.users, value);
    case Kind::Sprint: {
        // The agile side's sprints, by id or by name.
        const auto *sprints = m_seed.agile.if_contains("sprints");
        // Seed data without sprints is valid here and simply means that no sprint is known.
        if (!sprints || !sprints->is_array())
            return false;
        return std::any_of(sprints->as_array().begin(), sprints->as_array().end(), [&](const boost::json::value &sprint) {
            const auto &object = sprint.as_object();
            const auto *id = object.if_contains("id");
            // Sprint ids are numbers in the store and text in the query, so 7 is compared as "7";
            // names are compared without case.
            return (id && id->is_number() && QString::number(id->to_number<qint64>()) == value)
                || textOf(object.if_contains("name")).compare(value, Qt::CaseInsensitive) == 0;
        });
    }
    case Kind::Key:
        return std::any_of(m_seed.issues.begin(), m_seed.issues.end(), [&](const boost::json::value &issue) {
            const auto &object = issue.as_object();
            const bool named = textOf(object.if_contains("key")).compare(value, Qt::CaseInsensitive) == 0
                || textOf(object.if_contains("id")) == value;
            // The issue's project decides: a key in a project hidden from the caller counts as
            // unknown.
            return named && m_seed.canBrowse(m_caller, textOf(object.at("fields").at("project").as_object().if_contains("key")));
        });
    case Kind::Option:
        break;
    default:
        return true;
    }
    if (field.id == u"status")
        return listHas(m_seed.statuses, value);
    // Categories have no list of their own; one exists if some status belongs to it.
    if (field.id == u"statusCategory") {
        return std::any_of(m_seed.statuses.begin(), m_seed.statuses.end(), [&](const boost::json::value &status) {
            return aliasesOf(status.at("statusCategory")).contains(value, Qt::CaseInsensitive);
        });
    }
    if (field.id == u"priority")
        return listHas(m_seed.priorities, value);
    if (field.id == u"resolution")
        return listHas(m_seed.workflow.at("resolutions").as_array(), value);
    if (field.id == u"issuetype") {
        return anyProject(m_seed, [&](const boost::json::object &project) {
            return listHas(project.at("issueTypes").as_array(), value);
        });
    }
    // The choices are keyed by field id. A value is known if it names an option or one of the
    // option's children, which fits aliasesOf() including the child level.
    if (const auto *options = m_seed.workflow.at("options").as_object().if_contains(field.id.toStdString())) {
        return std::any_of(options->as_array().begin(), options->as_array().end(), [&](const boost::json::value &option) {
            return aliasesOf(option).contains(value, Qt::CaseInsensitive)
                || (option.as_object().contains("children") && listHas(option.at("children").as_array(), value));
        });
    }
    if (field.id == u"customfield_10010")
        return listHas(m_seed.workflow.at("requestTypes").as_array(), value);
    // Components and versions of the projects the caller can see.
    const bool component = field.id == u"components";
    if (component || field.id == u"fixVersions" || field.id == u"versions") {
        return anyProject(m_seed, [&](const boost::json::object &project) {
            // Components refer to their project by key under "project", versions by id under
            // "projectId", so the owner must be read in the same form as the item's reference.
            const QString owner = textOf(project.if_contains(component ? "key" : "id"));
            const auto &items = component ? m_seed.tools->components : m_seed.tools->versions;
            return visible(project) && std::any_of(items.begin(), items.end(), [&](const boost::json::value &item) {
                const auto *of = item.as_object().if_contains(component ? "project" : "projectId");
                // The reference may be stored as text or as a number; both become text, so 10000
                // and "10000" mean the same project.
                return of && (of->is_string() ? textOf(of) : QString::number(of->to_number<qint64>())) == owner
                    && aliasesOf(item).contains(value, Qt::CaseInsensitive);
            });
        });
    }
    // An option field without a known list of choices accepts any value.
    return true;
}

std::optional<jql::SavedQuery> StoreCatalog::savedFilter(const QString &idOrName) const
{
    const boost::json::object *filter = m_seed.savedFilters->filter(idOrName);
    if (!filter)
        return std::nullopt;
    return jql::SavedQuery{textOf(filter->if_contains("id")), textOf(filter->if_contains("jql"))};
}

QStringList StoreCatalog::openSprints() const
{
    return sprintsIn("active");
}

QStringList StoreCatalog::futureSprints() const
{
    return sprintsIn("future");
}

QStringList StoreCatalog::closedSprints() const
{
    return sprintsIn("closed");
}

// Gives the ids as decimal text, the form aliasesOf() uses for integer ids. Unlike knowsValue(),
// this needs the "sprints" array to be there, as at() throws otherwise.
QStringList StoreCatalog::sprintsIn(const char *state) const
{
    QStringList ids;
    for (const auto &sprint : m_seed.agile.at("sprints").as_array()) {
        if (sprint.at("state").as_string() == state)
            ids << QString::number(sprint.at("id").to_number<qint64>());
    }
    return ids;
}

// nullopt means that the function does not apply to this field or these arguments; an empty list
// means that it applies but yields no values.
std::optional<QStringList> StoreCatalog::functionValues(const QString &function, const QStringList &arguments,
                                                        const jql::FieldInfo &field) const
{
    // Every permission the fake knows goes with browsing: the caller's own projects.
    if (function.compare(u"projectsWhereUserHasPermission", Qt::CaseInsensitive) == 0) {
        // Exactly one permission has to be given, but its name is not looked at, so any permission
        // yields the same projects.
        if (field.kind != Kind::Project || arguments.size() != 1)
            return std::nullopt;
        QStringList keys;
        for (const auto &project : m_seed.projects) {
            if (visible(project.as_object()))
                keys << textOf(project.as_object().if_contains("key"));
        }
        return keys;
    }
    const bool standard = function.compare(u"standardIssueTypes", Qt::CaseInsensitive) == 0;
    if (field.id != u"issuetype" || (!standard && function.compare(u"subTaskIssueTypes", Qt::CaseInsensitive) != 0))
        return std::nullopt;
    QStringList names;
    for (const auto &type : m_seed.issueTypes) {
        // One test serves both functions: standardIssueTypes sets standard to true and keeps types
        // whose subtask is false, subTaskIssueTypes sets it to false and keeps those whose subtask
        // is true.
        if (type.at("subtask").as_bool() != standard)
            names << textOf(type.as_object().if_contains("name"));
    }
    return names;
}

// Reads one field of the issue into the part of FieldValue that suits its kind: text, number or
// names. A missing value leaves the result empty. The fields handled first are composed or lie
// elsewhere, so a lookup by id under "fields" would not give them.
jql::FieldValue StoreSubject::value(const jql::FieldInfo &field) const
{
    jql::FieldValue out;
    const boost::json::object &fields = m_issue->at("fields").as_object();
    if (field.id == u"text") {
        out.text = textOf(fields.if_contains("summary")) + u'\n' + DocumentText::toWiki(fields.at("description")) + u'\n'
            + commentText(fields.at("comment"));
        return out;
    }
    if (field.id == u"issuekey") {
        out.names.push_back({textOf(m_issue->if_contains("key")), textOf(m_issue->if_contains("id"))});
        return out;
    }
    if (field.id == u"statusCategory") {
        out.names.push_back(aliasesOf(fields.at("status").at("statusCategory")));
        return out;
    }
    if (field.id == u"lastViewed") {
        // value() gives a default for an unknown caller or issue, which is an invalid time, so an
        // issue never viewed has no number.
        const QDateTime viewed = m_seed->issueViews.value(m_caller).value(textOf(m_issue->if_contains("key")));
        if (viewed.isValid())
            out.number = double(viewed.toMSecsSinceEpoch());
        return out;
    }
    if (field.id == u"hierarchyLevel") {
        const auto *type = fields.if_contains("issuetype");
        const auto *level = type && type->is_object() ? type->as_object().if_contains("hierarchyLevel") : nullptr;
        if (level && level->is_number())
            out.number = level->to_number<double>();
        return out;
    }
    if (field.id == u"parentProject") {
        const auto *parent = fields.if_contains("parent");
        const QString key = parent && parent->is_object() ? textOf(parent->as_object().if_contains("key")) : QString();
        // The project is the part of the parent's key before the dash: "ABC-12" gives "ABC". An
        // issue without a parent gets no name.
        if (!key.isEmpty())
            out.names.push_back({key.left(key.indexOf(u'-'))});
        return out;
    }
    const auto *stored = fields.if_contains(field.id.toStdString());
    if (!stored || stored->is_null())
        return out;
    switch (field.kind) {
    case Kind::Text:
        // Comments are a page of bodies and rich text is a document, so both need converting; a
        // plain string passes through aliasesOf() unchanged.
        out.text = field.id == u"comment" ? commentText(*stored)
                 : DocumentText::isDocument(*stored) ? DocumentText::toWiki(*stored)
                                                      : aliasesOf(*stored).join(u' ');
        return out;
    case Kind::Number:
        if (stored->is_number())
            out.number = stored->to_number<double>();
        else if (const auto *count = stored->is_object() ? stored->as_object().if_contains(field.id == u"votes" ? "votes" : "watchCount") : nullptr)
            out.number = count->to_number<double>();
        return out;
    case Kind::Date:
        // A date counts from midnight UTC, so the result does not depend on the machine's time
        // zone: 1970-01-02 gives 86400000. Text that is no date leaves the number unset.
        if (const QDate day = QDate::fromString(textOf(stored), Qt::ISODate); day.isValid())
            out.number = double(day.startOfDay(QTimeZone::utc()).toMSecsSinceEpoch());
        return out;
    case Kind::DateTime:
        if (const QDateTime time = IssueJson::parseTimestamp(textOf(stored)); time.isValid())
            out.number = double(time.toMSecsSinceEpoch());
        return out;
    case Kind::Rank:
        // The number is for ordering, the text below it for comparing with a typed rank.
        out.number = rankNumber(textOf(stored));
        out.names.push_back({textOf(stored)});
        return out;
    default:
        break;
    }
    if (stored->is_array()) {
        // Each item adds its own list of aliases, so an issue with two components has two entries
        // in names, and a single value has one.
        for (const auto &item : stored->get_array())
            out.names.push_back(aliasesOf(item));
    } else {
        out.names.push_back(aliasesOf(*stored));
    }
    // Priorities order by rank, the highest last so that DESC puts it first; statuses by the workflow.
    if (field.id == u"priority" || field.id == u"status") {
        const boost::json::array &order = field.id == u"priority" ? m_seed->priorities : m_seed->statuses;
        for (size_t i = 0; i < order.size(); ++i) {
            // The position is found by id. Of five priorities the first gets 5 - 0 = 5 and the
            // last 5 - 4 = 1, while statuses get 0, 1, 2 in list order. An id that is not in the
            // list leaves the number unset.
            if (order[i].at("id") == stored->at("id"))
                out.number = field.id == u"priority" ? double(order.size() - i) : double(i);
        }
    }
    return out;
}

std::variant<std::vector<StoreSubject>, jql::Error> StoreSearch::run(const SeedData &seed, const QString &jql,
                                                                     const Caller &caller)
{
    const StoreCatalog catalog(seed, caller.name);
    auto parsed = jql::Query::parse(jql, catalog);
    // A query that does not parse ends here, before any issue is read.
    if (auto *error = std::get_if<jql::Error>(&parsed))
        return std::move(*error);
    const jql::Query &query = std::get<jql::Query>(parsed);

    const boost::json::object *user = seed.user(caller.name);
    jql::Context context;
    // Cloud knows users by account id, otherwise the user name counts. A caller who is not in the
    // seed gets an empty current user.
    context.currentUser = user ? textOf(user->if_contains(caller.cloud ? "accountId" : "name")) : QString();
    // The time is passed in and not read from the clock, so queries with relative dates can be
    // repeated with the same outcome.
    context.now = caller.now;
    context.issueHistory = seed.viewedIssues(caller.name);
    std::vector<StoreSubject> found;
    for (const auto &issue : seed.issues) {
        const auto &object = issue.as_object();
        StoreSubject subject(seed, object, caller.name);
        // Browsing is checked first, so an issue hidden from the caller is never matched, whatever
        // the query says.
        if (seed.canBrowse(caller.name, textOf(object.at("fields").at("project").as_object().if_contains("key")))
            && query.matches(subject, context))
            found.push_back(subject);
    }
    if (query.hasOrder()) {
        // The stable sort keeps issues that compare equal in seed order, so results are the same
        // from run to run; without an order the seed order stands.
        std::stable_sort(found.begin(), found.end(),
                         [&](const StoreSubject &a, const StoreSubject &b) { return query.before(a, b, context); });
    }
    return found;
}

} // namespace fake_jira
