/*
 * Turns a stored home page selection, a JSON object, into the screen to open, its arguments and an
 * identity. fromSelection reads the common values leniently, with defaults for missing or mistyped
 * ones, and then picks the page by the selection's kind. Schema and object type are stricter: text
 * that doesn't parse to the expected shape throws std::invalid_argument, so callers must expect
 * that. Some pages take their identity from their content, so equal selections give equal
 * identities, while those made by fresh get a new one on each call.
 */
#include "screens/home_screen/home_page.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <QStringList>

#include <stdexcept>

namespace {

namespace json = boost::json;

// The fallback covers a missing key and a value that isn't a string, such as JSON null. A stored
// empty string counts as present and is returned empty.
QString textAt(const json::object &stored, std::string_view key, const QString &fallback = {})
{
    const json::value *value = stored.if_contains(key);
    if (!value || !value->is_string())
        return fallback;
    return QString::fromStdString(std::string(value->get_string()));
}

// Accepts 42 as well as "42". Text that isn't a number, a fraction such as 4.5 and a missing key
// all give 0.
qint64 integerAt(const json::object &stored, std::string_view key)
{
    const json::value *value = stored.if_contains(key);
    if (!value)
        return 0;
    if (value->is_int64())
        return value->get_int64();
    if (value->is_string())
        return textAt(stored, key).toLongLong();
    return 0;
}

// Only a JSON true counts; the text "true" or the number 1 gives false.
bool flagAt(const json::object &stored, std::string_view key)
{
    const json::value *value = stored.if_contains(key);
    return value && value->is_bool() && value->get_bool();
}

// An absent value may also have been stored as the four letters null, which would otherwise go on
// to the parser and fail the object check.
bool isAbsentText(const QString &text)
{
    return text.isEmpty() || text == QLatin1String("null");
}

json::value parsed(const QString &text, const char *what)
{
    // With the error code, parse reports bad input without throwing its own exception, so callers
    // see one exception type that names the value. Empty text is an error as well.
    boost::system::error_code error;
    json::value value = json::parse(text.toStdString(), error);
    if (error)
        throw std::invalid_argument(std::string("stored ") + what + " is not JSON: " + error.message());
    return value;
}

// The stored schema is a JSON string whose content is the schema's own JSON
// text; the screen gets that inner text once both levels have been read.
QString schemaText(const QString &stored)
{
    const json::value outer = parsed(stored, "schema");
    if (!outer.is_string())
        throw std::invalid_argument("stored schema is not a JSON string");
    // The stored text "{\"id\":\"7\"}", outer quotes included, gives {"id":"7"}. The inner text is
    // parsed just to check that it is an object, and is returned unchanged.
    const QString inner = QString::fromStdString(std::string(outer.get_string()));
    if (!parsed(inner, "schema").is_object())
        throw std::invalid_argument("stored schema is not a JSON object");
    return inner;
}

QString objectTypeText(const QString &stored)
{
    const json::value value = parsed(stored, "object type");
    if (!value.is_object())
        throw std::invalid_argument("stored object type is not a JSON object");
    // Unlike the schema, this is encoded once. Writing it out again drops the spacing, so { "id":
    // 7 } becomes {"id":7}.
    return QString::fromStdString(json::serialize(value));
}

QString boardType(const json::object &stored)
{
    return flagAt(stored, "sprintSupportEnabled") ? QStringLiteral("scrum") : QStringLiteral("kanban");
}

// Counts up for the life of the process and is not stored. The first page made by fresh gets
// "fresh-1", the next "fresh-2". The plain increment has no locking, so calls must not run at the
// same time on several threads.
quint64 g_freshIdentity = 0;

} // namespace

QStringList HomePageScreens::all()
{
    return {issueList,   issueListAndDetails, tempoTimesheets, tempoMenu,   logTempoTime,     backlogView,
            boardView,   objectTypesList,     objectsList,     objectSchemaList, dashboardWebView, dashboards,
            projects,    project,             filters,         boards,      productDiscovery};
}

HomePage HomePages::issueList(const QString &title, const QString &jql, const QString &identity)
{
    return {HomePageScreens::issueList,
            {{QStringLiteral("title"), title}, {QStringLiteral("jql"), jql}, {QStringLiteral("isHomePage"), true}},
            identity};
}

HomePage HomePages::fresh(const QString &screen, QVariantMap arguments)
{
    return {screen, std::move(arguments), QStringLiteral("fresh-%1").arg(++g_freshIdentity)};
}

HomePage HomePages::fromSelection(const json::object &stored)
{
    using namespace HomePageScreens;
    // An empty object ends at the last line as an issue list titled "assignedToMe" with
    // assignedToMeJql, because no branch matches that kind.
    const QString kind = textAt(stored, "homePageSelection", QStringLiteral("assignedToMe"));
    const QString title = textAt(stored, "title", QStringLiteral("assignedToMe"));
    const QString jql = textAt(stored, "jql", assignedToMeJql);
    const qint64 boardId = integerAt(stored, "boardId");
    const qint64 projectId = integerAt(stored, "projectId");
    const QString workspaceId = textAt(stored, "workspaceId");
    const QString schema = textAt(stored, "schema");
    const QString objectType = textAt(stored, "objecttype");
    const QVariantMap homeBoard{{QStringLiteral("boardId"), boardId},
                                {QStringLiteral("name"), title},
                                {QStringLiteral("isHomePage"), true}};

    if (kind == QLatin1String("tempoTimesheets"))
        return fresh(tempoTimesheets);
    if (kind == QLatin1String("SingleBacklog"))
        return fresh(backlogView, homeBoard);
    // The schema is required here, so a missing one throws. The identity uses the text as stored,
    // not the decoded one.
    if (kind == QLatin1String("SingleSchema"))
        return {objectTypesList,
                {{QStringLiteral("workspaceId"), workspaceId}, {QStringLiteral("schema"), schemaText(schema)}},
                workspaceId + schema};
    if (kind == QLatin1String("ObjectsList")) {
        // Schema and object type are optional on this page: when absent they are passed as empty
        // strings without being parsed. A value that is present but malformed still throws.
        return {objectsList,
                {{QStringLiteral("workspaceId"), workspaceId},
                 {QStringLiteral("schema"), isAbsentText(schema) ? QString() : schemaText(schema)},
                 {QStringLiteral("objectType"), isAbsentText(objectType) ? QString() : objectTypeText(objectType)},
                 {QStringLiteral("aql"), textAt(stored, "aql")},
                 {QStringLiteral("showBackButton"), flagAt(stored, "showBackButton")}},
                workspaceId + objectType + textAt(stored, "aql")};
    }
    // The one kind compared without regard to case, so "Assets" and "assets" both match.
    if (kind.compare(QLatin1String("assets"), Qt::CaseInsensitive) == 0)
        return {objectSchemaList, {}, objectSchemaList};
    if (kind == QLatin1String("SingleDashboard"))
        return {dashboardWebView,
                {{QStringLiteral("title"), title}, {QStringLiteral("viewUrl"), textAt(stored, "viewUrl")}},
                textAt(stored, "viewUrl")};
    if (kind == QLatin1String("SingleBoard")) {
        // A copy gets the extra "type", as the backlog page uses the same arguments without it.
        // The board's number is the identity, so renaming the board keeps it.
        QVariantMap board = homeBoard;
        board.insert(QStringLiteral("type"), boardType(stored));
        return {boardView, board, QString::number(boardId)};
    }
    if (kind == QLatin1String("projects"))
        return {projects, {}, projects};
    // The project id is passed as text here, while the "jpd" page below gets it as a number.
    if (kind == QLatin1String("SingleProject"))
        return fresh(project, {{QStringLiteral("projectId"), QString::number(projectId)},
                               {QStringLiteral("projectKey"), textAt(stored, "projectKey")},
                               {QStringLiteral("name"), title},
                               {QStringLiteral("projectTypeKey"), textAt(stored, "projectTypeKey")}});
    if (kind == QLatin1String("filters"))
        return {filters, {}, filters};
    if (kind == QLatin1String("boards"))
        return {boards, {}, boards};
    if (kind == QLatin1String("dashboards"))
        return {dashboards, {}, dashboards};
    if (kind == QLatin1String("jpd"))
        return fresh(productDiscovery, {{QStringLiteral("projectId"), projectId}, {QStringLiteral("title"), title}});
    if (kind == QLatin1String("SingleFilter"))
        return issueList(title, jql, title);
    // Every kind not matched above ends here, unknown ones included, with the kind itself as the
    // title and the query as identity. The stored title is ignored.
    return issueList(kind, jql, jql);
}
