/*
 * Serves canned answers for two add-on resources: the options of a field, narrowed by typed text,
 * and the edit configurations of the fields asked for. install() binds each path to a function
 * that reads the request and looks in fixed tables, so no answer depends on an earlier request.
 * placeField() and holdsPlace() describe one such field and tell which project has it. Field ids
 * must agree across the tables, as lookups compare them as plain strings.
 */
#include "support/fake_jira/element_connect_routes.h"

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/issue_json.h"
#include "support/fake_jira/route_helpers.h"

#include <boost/json.hpp>

namespace fake_jira {

namespace {

QByteArray addOnJson(const boost::json::value &value)
{
    return QByteArray::fromStdString(boost::json::serialize(value));
}

// The edit configurations by field id, as the add-on writes them.
const boost::json::array &addOnConfigurations()
{
    // Parsed on the first call and kept until the program ends, so the reference handed out stays
    // valid between requests.
    static const boost::json::array all = boost::json::parse(R"([
      {"customFieldId":"customfield_10200","isMultiple":false,"hasUserInputDependency":false,
       "isAutoSelectAllResults":false,"isAutoSelectUniqueResult":false,"logLevel":"ERROR","directParentIds":[],
       "widgetConfiguration":{"widgetType":"AUTOCOMPLETE","minChars":1,"maxSuggestions":20,"nbColumns":1,
        "columnSizes":[],"i18n":{"noResultsText":"No results","pleaseSelectText":"Please select"}}},
      {"customFieldId":"customfield_10210","isMultiple":false,"hasUserInputDependency":false,
       "isAutoSelectAllResults":false,"isAutoSelectUniqueResult":false,"logLevel":"ERROR","directParentIds":[],
       "widgetConfiguration":{"widgetType":"SELECT","minChars":0,"maxSuggestions":50,"nbColumns":3,
        "columnSizes":[120,120,160],"i18n":{"noResultsText":"No results","pleaseSelectText":"Please select"}}}])")
                                                 .as_array();
    return all;
}

// The options of a field: an id and one text per column.
boost::json::array addOnOptionsOf(const std::string_view field)
{
    // Each option needs as many texts as its configuration's nbColumns: customfield_10200 has one
    // column and one text per option. A field without options falls through to an empty list.
    if (field == ElementConnectRoutes::placeFieldId)
        return boost::json::parse(R"([{"id":"1","values":["Europe","France","Paris"]},
            {"id":"2","values":["Europe","France","Lyon"]},{"id":"3","values":["Asia","Japan","Tokyo"]}])").as_array();
    if (field == "customfield_10200")
        return boost::json::parse(R"([{"id":"11","values":["Berlin office"]},{"id":"12","values":["Lisbon office"]}])")
            .as_array();
    return {};
}

// A match in any column is enough, whatever the case: "ja" finds the Tokyo option through "Japan".
// With nothing typed, every option matches.
bool optionMatches(const boost::json::value &option, const QString &typed)
{
    if (typed.isEmpty())
        return true;
    for (const boost::json::value &text : option.at("values").as_array()) {
        if (QString::fromUtf8(text.as_string().c_str()).contains(typed, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// POST .../options: the field's options whose texts hold the typed "userInput".
FakeResponse answerOptions(const RecordedRequest &request)
{
    const std::optional<boost::json::value> body = RouteHelpers::body(request);
    // `asked` points into `body`, which has to stay alive while it is read. A body that is not an
    // object gets the same 400 as one that gave no value.
    const boost::json::object *asked = body && body->is_object() ? &body->get_object() : nullptr;
    if (!asked)
        return FakeResponse::jiraError(400, QStringLiteral("The request body is not valid JSON"));
    const QString field = IssueJson::string(asked->if_contains("customFieldId"));
    const QString typed = IssueJson::string(asked->if_contains("userInput"));
    boost::json::array found;
    for (const boost::json::value &option : addOnOptionsOf(field.toStdString())) {
        if (optionMatches(option, typed))
            found.push_back(option);
    }
    // Counted before `found` is moved into the answer; typing "lyon" for the place field gives a
    // total of 1.
    const auto total = found.size();
    return FakeResponse::json(addOnJson(boost::json::object{{"options", std::move(found)}, {"total", total}}));
}

// GET .../configuration?viewType=EDIT&fieldId=…: the configurations of the fields asked for.
FakeResponse answerConfigurations(const RecordedRequest &request)
{
    const QStringList asked = request.queryValues(QStringLiteral("fieldId"));
    boost::json::array found;
    // Walking the table rather than the query keeps table order, returns a field asked for twice
    // only once, and skips unknown ids.
    for (const boost::json::value &configuration : addOnConfigurations()) {
        if (asked.contains(IssueJson::string(configuration.as_object().if_contains("customFieldId"))))
            found.push_back(configuration);
    }
    return FakeResponse::json(addOnJson(found));
}

} // namespace

boost::json::object ElementConnectRoutes::placeField()
{
    return boost::json::parse(R"({"required":false,"schema":{"type":"any",
        "custom":"com.valiantys.jira.plugins.SQLFeed:nfeed-standard-customfield-type","customId":10210},
        "name":"Place","key":"customfield_10210","fieldId":"customfield_10210","hasDefaultValue":false,
        "operations":["set"]})").as_object();
}

bool ElementConnectRoutes::holdsPlace(const QString &project)
{
    // Either the key or the id is accepted; the comparison is exact, including case.
    return project == QLatin1String(placeProjectKey) || project == QLatin1String(placeProjectId);
}

void ElementConnectRoutes::install(FakeJira &jira)
{
    // The handlers capture nothing, so they depend on no object's lifetime however long `jira`
    // keeps them.
    jira.route("POST", QStringLiteral("/rest/nfeed/3.0/nFeed/field/input/options"),
               [](const RecordedRequest &request, const RouteParams &) { return answerOptions(request); });
    jira.route("GET", QStringLiteral("/rest/nfeed/3.0/nFeed/field/input/configuration"),
               [](const RecordedRequest &request, const RouteParams &) { return answerConfigurations(request); });
}

} // namespace fake_jira
