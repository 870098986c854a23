/*
 * Sends the project, component, version and bulk-edit requests, plus one GraphQL calendar query. A
 * method fills ProjectsEndpointValues where the address needs an id or key, gets the address from
 * getStringPresentation, sends the request through m_api and reads the JSON answer with a fromJson
 * function or a small reader. Methods built on getRequest, getList, postRequest, putRequest and
 * deleteRequest answer with a Result that can carry the error; those built on get with CallOptions
 * answer with an optional or a plain list. getListOfProjectsInCloud loops over pages itself, with
 * PageWalk deciding when to stop.
 */
#include "network/extensions/projects/projects_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/page_walk.h"
#include "network/extensions/environment_type.h"
#include "network/extensions/error_callbacks.h"
#include "network/extensions/projects/projects_endpoints.h"

#include <boost/json.hpp>

#include <QDebug>
#include <QUrlQuery>

#include <stdexcept>

namespace json = boost::json;
using namespace model;

namespace {

const QString kCreateScreen = QStringLiteral("CreateScreenBloc");

// The experimental GraphQL features the persisted calendar query was recorded with.
const char *const kCalendarExperimentalApis =
    "ariGraph,boardCardMove,deleteCard,JiraJqlBuilder,SoftwareCardTypeTransitions,jira-releases-v0,JiraDevOps,"
    "JiraDevOpsProviders,createCustomFilter,updateCustomFilter,deleteCustomFilter,customFilters,PermissionScheme,"
    "JiraIssue,projectStyle,startSprintPrototype,AddIssuesToFixVersion,JiraVersionResult,JiraIssueConnectionJql,"
    "JiraFieldOptionSearching,JiraIssueFieldMutations,JiraIssueDevInfoDetails,JiraIssueDevSummaryCache,"
    "JiraVersionWarningConfig,JiraReleaseNotesConfiguration,JiraUpdateReleaseNotesConfiguration,ReleaseNotes,"
    "ReleaseNotesOptions,DeploymentsFeaturePrecondition,UpdateVersionWarningConfig,UpdateVersionName,"
    "UpdateVersionDescription,UpdateVersionStartDate,UpdateVersionReleaseDate,VersionsForProject,RelatedWork,"
    "SuggestedRelatedWorkCategories,setIssueMediaVisibility,toggleBoardFeature,DevOpsProvider,"
    "DevOpsSummarisedDeployments,JiraProject,DevOpsSummarisedEntities,RoadmapsMutation,RoadmapsQuery,"
    "JiraApplicationProperties,JiraIssueSearch,JiraFilter,featureGroups,setBoardEstimationType,devOps,"
    "softwareBoards,name,AddRelatedWorkToVersion,RemoveRelatedWorkFromVersion,admins,canAdministerBoard,jql,"
    "globalCardCreateAdditionalFields,GlobalTimeTrackingSettings,ReleaseNotesOptions,search-experience,"
    "MoveOrRemoveIssuesToFixVersion,compass-beta,JiraIssueSearchStatus,Townsquare,JiraNavigationItems,"
    "JiraVersionsForProjects,columnConfigs";

// Converts to UTF-8 for a JSON value; a null QString becomes an empty JSON string, not a JSON
// null.
json::string text(const QString &value)
{
    return json::string(value.toStdString());
}

// Writes the date without a time, month and day padded to two digits. An invalid QDate gives an
// empty text, so the caller has to pass a valid one.
json::string dateText(const QDate &date)
{
    return text(date.toString(QStringLiteral("yyyy-MM-dd")));
}

std::optional<ApiResponse> unchanged(const ApiResponse &response)
{
    return response;
}

// Reader for calls where only success or failure counts; it ignores the answer, so an unexpected
// body cannot make the reading fail.
std::monostate noValue(const json::value &)
{
    return {};
}

// Gives the array under the key, or null when the body is no object, the key is missing or its
// value is of another kind. The pointer leads into body, so body must stay alive while it is used.
const json::array *arrayIn(const json::value &body, std::string_view key)
{
    const auto *object = body.if_object();
    const auto *member = object ? object->if_contains(key) : nullptr;
    return member ? member->if_array() : nullptr;
}

// Parses each element with T::fromJson in the order of the array. A null pointer gives an empty
// list, so the result of arrayIn can go in unchecked; a missing array and an empty one then look
// alike.
template<typename T>
QList<T> listOf(const json::array *array)
{
    QList<T> items;
    if (array)
        for (const auto &item : *array)
            items.append(T::fromJson(item));
    return items;
}

// A text member of an answer object; empty when missing or of another kind.
QString memberText(const json::value &answer, const char *key)
{
    const auto *object = answer.if_object();
    const auto *member = object ? object->if_contains(key) : nullptr;
    return member && member->is_string() ? QString::fromUtf8(member->as_string().data(), qsizetype(member->as_string().size()))
                                         : QString();
}

// The body names the operation but holds no query text, so the variable names must stay as the
// persisted query declares them. The cloud id goes into two places, the top level and the project
// scope, and both must agree.
json::value calendarBody(const QString &cloudId, const QString &projectKey)
{
    json::object configuration{{"date", "2025-08-23T00:00:00.000Z"}, {"mode", "MONTH"},
                               {"weekStart", "SUNDAY"},           {"startDateField", "startdate"},
                               {"endDateField", "duedate"},       {"viewId", nullptr}};
    json::object variables;
    variables["cloudId"] = text(cloudId);
    variables["scopeInput"] = json::object{
        {"projectKeys", json::object{{"cloudId", text(cloudId)}, {"keys", json::array{text(projectKey)}}}}};
    variables["configurationInput"] = std::move(configuration);
    variables["issuesPageSize"] = 200;
    variables["issuesSearchInput"] = json::object{{"additionalFilterQuery", ""}};
    variables["unscheduledIssuesSearchInput"] = json::object{{"additionalFilterQuery", ""}};
    variables["versionsSearchInput"] =
        json::object{{"versionStatuses", json::array{"RELEASED", "UNRELEASED"}}, {"includeSharedReleases", true}};
    variables["sprintsSearchInput"] = nullptr;
    variables["skipSprintSearch"] = true;
    variables["viewId"] = nullptr;
    variables["schedulePermissionsEnabled"] = false;
    variables["pageLoadMoreEnabled"] = true;
    variables["skipVersionsV2Search"] = false;
    variables["includeRecurrenceIndicator"] = true;
    variables["pageLoadMoreEnabledViewSettings"] = true;
    variables["skipUserPreferences"] = false;
    variables["hasSavedViewCapability"] = false;
    return json::object{{"operationName", "ui_jiraCalendarQuery"}, {"variables", std::move(variables)}};
}

} // namespace

// The methods are coroutines that use m_api through this object, so it must live until its running
// tasks have finished. Their parameters are taken by value, which keeps them in the coroutine
// frame across each wait.
ProjectsApiCalls::ProjectsApiCalls(ApiService &api)
    : m_api(api)
{
}

QCoro::Task<Result<QList<Project>>> ProjectsApiCalls::getProjects()
{
    TypedOptions options;
    options.queryParameters.addQueryItem(QStringLiteral("expand"), QStringLiteral("description,lead,url,projectKeys"));
    co_return co_await m_api.getList<Project>(getStringPresentation(ProjectsEndpoints::getProjects, m_api.currentBaseUrl(), m_api.currentEnvironment()),
                                              &Project::fromJson, std::move(options));
}

QCoro::Task<Result<Project>> ProjectsApiCalls::getProjectUsingNewApiService(QString projectIdOrKey)
{
    ProjectsEndpointValues values;
    values.projectId = projectIdOrKey;
    co_return co_await m_api.getRequest<Project>(
        getStringPresentation(ProjectsEndpoints::getProject, m_api.currentBaseUrl(), m_api.currentEnvironment(), values), &Project::fromJson);
}

// Asks the same address as getProjectUsingNewApiService, but hands back the response itself
// instead of a parsed Project.
QCoro::Task<std::optional<ApiResponse>> ProjectsApiCalls::getProject(QString projectIdOrKey)
{
    ProjectsEndpointValues values;
    values.projectId = projectIdOrKey;
    CallOptions<std::optional<ApiResponse>> options;
    options.onErrorCallbackFunction = ErrorCallbacks::returningResponse<std::optional<ApiResponse>>();
    const SuccessCallback<std::optional<ApiResponse>> onSuccess = &unchanged;
    const QString url = getStringPresentation(ProjectsEndpoints::getProject, m_api.currentBaseUrl(), m_api.currentEnvironment(), values);
    const auto answer = co_await m_api.get<std::optional<ApiResponse>>(url, onSuccess, std::move(options));
    // answer is an optional within an optional: the outer one is empty when get gives nothing, the
    // inner one when a callback gives nothing. Both cases become nullopt.
    co_return answer.value_or(std::nullopt);
}

QCoro::Task<Result<QList<ProjectType>>> ProjectsApiCalls::getProjectsTypes()
{
    co_return co_await m_api.getList<ProjectType>(
        getStringPresentation(ProjectsEndpoints::getProjectsTypes, m_api.currentBaseUrl(), m_api.currentEnvironment()), &ProjectType::fromJson);
}

// Each turn asks from walk.offset(), appends the projects not seen yet and lets PageWalk decide
// whether to go on. With 120 projects in pages of 50 the offsets asked are 0, 50 and 100; the
// third page holds 20 and ends the walk by its isLast mark. A list cut at PageWalk's ceiling is
// still returned as a success, and just the logged warning tells of it.
QCoro::Task<Result<QList<Project>>> ProjectsApiCalls::getListOfProjectsInCloud()
{
    struct Page
    {
        QList<Project> projects;
        PageFacts facts;
    };
    // Built before co_await: GCC 12 destroys temporaries made inside one too early.
    const AnswerReader<Page> readPage = [](const json::value &body) {
        Page read;
        read.projects = listOf<Project>(arrayIn(body, "values"));
        const json::object &object = body.get_object();
        // Gives nothing for a missing member or one that is not an integer; without startAt,
        // PageWalk counts on from the offset it asked for.
        const auto number = [&object](const char *key) -> std::optional<qint64> {
            const auto *value = object.if_contains(key);
            return value && value->is_int64() ? std::optional(value->get_int64()) : std::nullopt;
        };
        // A mark that is not a boolean counts as true, like a missing one. isLast is thus set for
        // each page, and PageWalk goes by it rather than by total.
        const auto *isLast = object.if_contains("isLast");
        // Without a mark of its own the answer is the last page.
        read.facts = {number("startAt"), number("total"), !isLast || !isLast->is_bool() || isLast->get_bool()};
        return read;
    };
    // The search answers 50 at a time; a site with more projects needs more pages.
    PageWalk walk(QStringLiteral("Cloud projects"));
    QList<Project> projects;
    ProjectsEndpointValues values;
    bool more = true;
    while (more) {
        // take moves the offset on, so it has to be read again before each request; a fixed one
        // would fetch the first page again.
        values.startAt = walk.offset();
        auto page = co_await m_api.getRequest<Page>(
            getStringPresentation(ProjectsEndpoints::getListOfProjectsInCloud, m_api.currentBaseUrl(), m_api.currentEnvironment(), values),
            readPage);
        // An error on a later page discards the projects collected so far; the caller gets the
        // error, not a partial list.
        if (page.isError())
            co_return page.error();
        // Projects are told apart by id, so one that shifts onto the next page during the walk is
        // added once.
        more = walk.take(projects, page.value().projects, page.value().facts,
                         [](const Project &project) { return PageWalk::key(project.id); });
    }
    co_return projects;
}

// Turns the ids into repeated query parameters: 10001 and 10002 give id=10001&id=10002. The ids
// are checked before anything is sent, and as this is a coroutine, the exception reaches the
// caller at co_await, not at the call.
QCoro::Task<std::optional<ApiResponse>> ProjectsApiCalls::getListOfProjectsInCloudUsingIds(QList<QString> projectIds)
{
    QString query;
    for (const QString &id : projectIds) {
        bool ok = false;
        const qint64 number = id.toLongLong(&ok);
        if (!ok)
            throw std::invalid_argument("a project id is not a decimal integer: " + id.toStdString());
        // Written from the parsed number, not from the given text, so only digits and a possible
        // minus sign enter the query; 007 becomes id=7.
        query += (query.isEmpty() ? QStringLiteral("id=") : QStringLiteral("&id=")) + QString::number(number);
    }
    ProjectsEndpointValues values;
    values.listOfIdsInQueryParameter = query;
    CallOptions<std::optional<ApiResponse>> options;
    options.className = QStringLiteral("Tempo Timesheets Screen");
    options.onErrorCallbackFunction = ErrorCallbacks::returningResponse<std::optional<ApiResponse>>();
    const SuccessCallback<std::optional<ApiResponse>> onSuccess = &unchanged;
    const QString url =
        getStringPresentation(ProjectsEndpoints::getListOfProjectsInCloudUsingIds, m_api.currentBaseUrl(), m_api.currentEnvironment(), values);
    const auto answer = co_await m_api.get<std::optional<ApiResponse>>(url, onSuccess, std::move(options));
    co_return answer.value_or(std::nullopt);
}

// There is no Result here: a call that gives nothing and a project without issue types both end as
// an empty list.
QCoro::Task<QList<project_picker::Issuetypes>> ProjectsApiCalls::getProjectIssueTypes(QString projectId)
{
    using List = QList<project_picker::Issuetypes>;
    ProjectsEndpointValues values;
    values.projectId = projectId;
    CallOptions<List> options;
    options.className = kCreateScreen;
    options.onErrorCallbackFunction = ErrorCallbacks::returningNothing<List>();
    const SuccessCallback<List> onSuccess = [](const ApiResponse &response) {
        const json::value body = response.bodyValue();
        return listOf<project_picker::Issuetypes>(arrayIn(body, "values"));
    };
    const QString url = getStringPresentation(ProjectsEndpoints::getProjectIssueTypes, m_api.currentBaseUrl(), m_api.currentEnvironment(), values);
    const auto types = co_await m_api.get<List>(url, onSuccess, std::move(options));
    co_return types.value_or(List{});
}

QCoro::Task<QList<project_picker::ProjectMetaData>> ProjectsApiCalls::getProjectsTypesMetaDataV9()
{
    using List = QList<project_picker::ProjectMetaData>;
    CallOptions<List> options;
    options.className = kCreateScreen;
    options.onErrorCallbackFunction = ErrorCallbacks::builtTextError<List>();
    const SuccessCallback<List> onSuccess = [](const ApiResponse &response) {
        const json::value body = response.bodyValue();
        // The projects are the top-level array here, not a member named values. The check must
        // come before get_array, which does not test the kind itself; an empty array passes and
        // gives an empty list.
        if (!body.is_array())
            throw std::runtime_error("the project list is not a JSON list");
        return listOf<project_picker::ProjectMetaData>(&body.get_array());
    };
    const QString url = getStringPresentation(ProjectsEndpoints::getProjectsTypesMetaDataV9, m_api.currentBaseUrl(), m_api.currentEnvironment());
    const auto projects = co_await m_api.get<List>(url, onSuccess, std::move(options));
    co_return projects.value_or(List{});
}

// Reads editHtml from the first entry of fields; later entries are not looked at. The optional is
// empty when the request gives nothing or the answer lacks that text, while an empty editHtml
// still counts as a value.
QCoro::Task<std::optional<QString>> ProjectsApiCalls::getProjectEditHtml()
{
    using Html = std::optional<QString>;
    CallOptions<Html> options;
    options.className = kCreateScreen;
    options.onErrorCallbackFunction = ErrorCallbacks::returningNothing<Html>();
    const SuccessCallback<Html> onSuccess = [](const ApiResponse &response) -> Html {
        const json::value body = response.bodyValue();
        const auto *fields = arrayIn(body, "fields");
        // The order of the tests matters: front needs an array that is not empty, and get_object
        // needs an object.
        if (!fields || fields->empty() || !fields->front().is_object())
            return std::nullopt;
        const auto *editHtml = fields->front().get_object().if_contains("editHtml");
        if (!editHtml || !editHtml->is_string())
            return std::nullopt;
        return QString::fromUtf8(editHtml->get_string().c_str());
    };
    const QString url = getStringPresentation(ProjectsEndpoints::getProjectEditHtml, m_api.currentBaseUrl(), m_api.currentEnvironment());
    const auto html = co_await m_api.get<Html>(url, onSuccess, std::move(options));
    co_return html.value_or(std::nullopt);
}

QCoro::Task<Result<QList<Component>>> ProjectsApiCalls::getProjectComponents(QString projectKey)
{
    ProjectsEndpointValues values;
    values.projectKey = projectKey;
    co_return co_await m_api.getList<Component>(
        getStringPresentation(ProjectsEndpoints::getProjectComponents, m_api.currentBaseUrl(), m_api.currentEnvironment(), values),
        &Component::fromJson);
}

// The address starts with the given baseUrl, but the environment is still the current one of
// m_api, so the site passed in must be of that same kind. This holds for each method here that
// takes a baseUrl.
QCoro::Task<Result<ComponentIssueCounts>> ProjectsApiCalls::getComponentRelatedIssueCounts(QString baseUrl,
                                                                                           QString componentId)
{
    ProjectsEndpointValues values;
    values.componentId = componentId;
    co_return co_await m_api.getRequest<ComponentIssueCounts>(
        getStringPresentation(ProjectsEndpoints::getComponentRelatedIssueCounts, baseUrl, m_api.currentEnvironment(), values),
        &ComponentIssueCounts::fromJson);
}

QCoro::Task<Result<Component>> ProjectsApiCalls::createComponent(QString baseUrl, QString description, QString name,
                                                                 QString projectKey)
{
    json::object body;
    body["name"] = text(name);
    body["project"] = text(projectKey);
    // A blank description is left out of the body, and any other goes in without its outer spaces;
    // the name is sent as given.
    if (const QString trimmed = description.trimmed(); !trimmed.isEmpty())
        body["description"] = text(trimmed);
    TypedOptions options;
    options.bodyData = std::move(body);
    co_return co_await m_api.postRequest<Component>(getStringPresentation(ProjectsEndpoints::createComponent, baseUrl, m_api.currentEnvironment()),
                                                    &Component::fromJson, std::move(options));
}

// Name and description come from the arguments, not from component; project, lead and archived
// come from component and are left out where they are not set. The description is sent even when
// empty, unlike in createComponent, so an edit can blank it. component.id must be set, as it
// addresses the component to change.
QCoro::Task<Result<Component>> ProjectsApiCalls::updateComponentDetails(Component component, QString description,
                                                                        QString name)
{
    json::object body;
    body["name"] = text(name);
    body["description"] = text(description);
    if (component.project)
        body["project"] = text(*component.project);
    // The lead may be present without an account id; no lead is sent then.
    if (component.lead && component.lead->accountId)
        body["leadAccountId"] = text(*component.lead->accountId);
    if (component.archived)
        body["archived"] = *component.archived;
    ProjectsEndpointValues values;
    values.componentId = component.id.value_or(QString());
    co_return co_await m_api.putRequest<Component>(
        getStringPresentation(ProjectsEndpoints::updateComponent, m_api.currentBaseUrl(), m_api.currentEnvironment(), values), &Component::fromJson,
        json::value(std::move(body)));
}

QCoro::Task<Result<std::monostate>> ProjectsApiCalls::deleteComponent(Component component)
{
    ProjectsEndpointValues values;
    values.componentId = component.id.value_or(QString());
    co_return co_await m_api.deleteRequest<std::monostate>(
        getStringPresentation(ProjectsEndpoints::deleteComponent, m_api.currentBaseUrl(), m_api.currentEnvironment(), values), &noValue);
}

QCoro::Task<Result<QList<VersionModel>>> ProjectsApiCalls::getProjectVersions(QString baseUrl, QString projectKey)
{
    ProjectsEndpointValues values;
    values.projectKey = projectKey;
    co_return co_await m_api.getList<VersionModel>(
        getStringPresentation(ProjectsEndpoints::getProjectVersions, baseUrl, m_api.currentEnvironment(), values), &VersionModel::fromJson);
}

// An optional argument that is not set leaves no member in the body, and a blank description
// counts as not set. With only a name, a project id and a start date given, the body holds
// projectId, name and startDate.
QCoro::Task<Result<VersionModel>> ProjectsApiCalls::createVersion(QString baseUrl, std::optional<QString> description,
                                                                  QString name, QString projectId,
                                                                  std::optional<QDate> releaseDate,
                                                                  std::optional<QDate> startDate)
{
    json::object body;
    // A version is created under the project's id, while createComponent and getProjectVersions
    // take the project's key.
    body["projectId"] = text(projectId);
    body["name"] = text(name);
    if (description && !description->trimmed().isEmpty())
        body["description"] = text(description->trimmed());
    if (startDate)
        body["startDate"] = dateText(*startDate);
    if (releaseDate)
        body["releaseDate"] = dateText(*releaseDate);
    TypedOptions options;
    options.bodyData = std::move(body);
    co_return co_await m_api.postRequest<VersionModel>(getStringPresentation(ProjectsEndpoints::createVersion, baseUrl, m_api.currentEnvironment()),
                                                       &VersionModel::fromJson, std::move(options));
}

// Only the members set in change go into the body. A set value is sent even when it is empty or
// false: released set to false differs from released not set, and an empty description is sent
// where createVersion drops it. A change with nothing set still sends the request, with {} as its
// body.
QCoro::Task<Result<VersionModel>> ProjectsApiCalls::updateVersion(QString baseUrl, QString versionId,
                                                                  VersionChange change)
{
    json::object body;
    if (change.name)
        body["name"] = text(*change.name);
    if (change.description)
        body["description"] = text(*change.description);
    if (change.releaseDate)
        body["releaseDate"] = dateText(*change.releaseDate);
    if (change.released)
        body["released"] = *change.released;
    if (change.archived)
        body["archived"] = *change.archived;
    ProjectsEndpointValues values;
    values.versionId = versionId;
    co_return co_await m_api.putRequest<VersionModel>(
        getStringPresentation(ProjectsEndpoints::updateVersion, baseUrl, m_api.currentEnvironment(), values), &VersionModel::fromJson,
        json::value(std::move(body)));
}

QCoro::Task<Result<std::monostate>> ProjectsApiCalls::deleteVersion(QString baseUrl, QString versionId)
{
    ProjectsEndpointValues values;
    values.versionId = versionId;
    co_return co_await m_api.deleteRequest<std::monostate>(
        getStringPresentation(ProjectsEndpoints::deleteVersion, baseUrl, m_api.currentEnvironment(), values), &noValue);
}

QCoro::Task<Result<QList<Priority>>> ProjectsApiCalls::getPriorities()
{
    co_return co_await m_api.getList<Priority>(getStringPresentation(ProjectsEndpoints::getPriorities, m_api.currentBaseUrl(), m_api.currentEnvironment()),
                                               &Priority::fromJson);
}

QCoro::Task<Result<QList<JiraUser>>> ProjectsApiCalls::getAssignableUsersInProject(QString projectId)
{
    ProjectsEndpointValues values;
    values.projectId = projectId;
    co_return co_await m_api.getList<JiraUser>(
        getStringPresentation(ProjectsEndpoints::getAssignableUsersInProject, m_api.currentBaseUrl(), m_api.currentEnvironment(), values),
        &JiraUser::fromJson);
}

// Sets the due date of several issues with one request. The answer is not read, so the caller
// learns only whether the request succeeded; bulkEditDate posts to the same resource and gives
// back a task id to follow the work with.
QCoro::Task<Result<std::monostate>> ProjectsApiCalls::bulkScheduleIssues(QDate dueDate, QList<Issue> issues)
{
    json::array keys;
    QStringList quotedKeys;
    for (const Issue &issue : issues) {
        keys.push_back(text(issue.key.value_or(QString())));
        quotedKeys.append(QLatin1Char('\'') + issue.key.value_or(QString()) + QLatin1Char('\''));
    }
    const json::object edited{
        {"datePickerFields",
         json::array{json::object{{"fieldId", "duedate"}, {"date", json::object{{"formattedDate", dateText(dueDate)}}}}}}};
    // This text serves the log alone; the request body is built separately below. Both values go
    // in with one arg call, as a second chained call would also replace a place marker that the
    // first value brought in.
    qDebug().noquote() << "data : "
                       << QStringLiteral("{selectedIssueIdsOrKeys: [%1], sendBulkNotification: false, "
                                         "editedFieldsInput: %2}")
                              .arg(quotedKeys.join(QStringLiteral(", ")),
                                   QString::fromStdString(json::serialize(edited)));
    json::object body;
    body["selectedIssueIdsOrKeys"] = std::move(keys);
    body["sendBulkNotification"] = false;
    // Names the same field as fieldId in edited; a change to one needs the other.
    body["selectedActions"] = json::array{"duedate"};
    body["editedFieldsInput"] = edited;
    TypedOptions options;
    options.bodyData = std::move(body);
    co_return co_await m_api.postRequest<std::monostate>(
        getStringPresentation(ProjectsEndpoints::bulkScheduleIssues, m_api.currentBaseUrl(), m_api.currentEnvironment()), &noValue, std::move(options));
}

// Sends the same kind of request as bulkScheduleIssues, but for a date field of the caller's
// choice. The result is the task id for getBulkOperationStatus; it is empty when the answer has no
// taskId text, so test for that before asking for the status.
QCoro::Task<Result<QString>> ProjectsApiCalls::bulkEditDate(QString fieldId, QDate date, QList<Issue> issues)
{
    json::array keys;
    for (const Issue &issue : issues)
        keys.push_back(text(issue.key.value_or(QString())));
    json::object body;
    body["selectedIssueIdsOrKeys"] = std::move(keys);
    body["sendBulkNotification"] = false;
    body["selectedActions"] = json::array{text(fieldId)};
    body["editedFieldsInput"] = json::object{
        {"datePickerFields",
         json::array{json::object{{"fieldId", text(fieldId)}, {"date", json::object{{"formattedDate", dateText(date)}}}}}}};
    TypedOptions options;
    options.bodyData = std::move(body);
    co_return co_await m_api.postRequest<QString>(
        getStringPresentation(ProjectsEndpoints::bulkScheduleIssues, m_api.currentBaseUrl(), m_api.currentEnvironment()),
        [](const json::value &answer) { return memberText(answer, "taskId"); }, std::move(options));
}

// Asks once and gives the status text as the site wrote it, or an empty text when the answer has
// none; waiting and asking again is left to the caller.
QCoro::Task<Result<QString>> ProjectsApiCalls::getBulkOperationStatus(QString taskId)
{
    ProjectsEndpointValues values;
    values.taskId = std::move(taskId);
    co_return co_await m_api.getRequest<QString>(
        getStringPresentation(ProjectsEndpoints::bulkOperationProgress, m_api.currentBaseUrl(), m_api.currentEnvironment(),
                              values),
        [](const json::value &answer) { return memberText(answer, "status"); });
}

// Needs both the feature header and the body from calendarBody, which belong to the same persisted
// query and have to change together. It is a POST because the query variables travel in the body.
QCoro::Task<Result<CloudProjectCalendarDates>> ProjectsApiCalls::getProjectStartEndDate(QString cloudId,
                                                                                        QString projectKey)
{
    TypedOptions options;
    options.extraHeaders.set(QStringLiteral("X-ExperimentalApi"), QString::fromLatin1(kCalendarExperimentalApis));
    options.bodyData = calendarBody(cloudId, projectKey);
    co_return co_await m_api.postRequest<CloudProjectCalendarDates>(
        getStringPresentation(ProjectsEndpoints::getCloudProjectCalendarDates, m_api.currentBaseUrl(), m_api.currentEnvironment()),
        &CloudProjectCalendarDates::fromJson, std::move(options));
}
