/*
 * Fetches what the create and edit screens need and posts new issues, as coroutines over one
 * ApiService. A call builds its address from the endpoint values, hands the service a reader for
 * the answer and an error callback, and awaits the result. The paged and the edit metadata go
 * through wrappedMeta, so they reach the screens in the same project and issue type nesting as a
 * plain create-meta answer. The ApiService is held by reference and must outlive this object and
 * its running calls.
 */
#include "network/extensions/create/create_api_calls.h"

#include "model/field_meta/issuetypes.h"
#include "model/field_meta/projects.h"
#include "model/project_picker/projects_meta_data_model.h"
#include "network/app_service/api_service.h"
#include "network/extensions/comments/comments_endpoints.h"
#include "network/extensions/create/create_endpoints.h"
#include "network/extensions/environment_type.h"
#include "network/extensions/error_callbacks.h"
#include "network/extensions/issues/issues_api_calls.h"
#include "network/extensions/json_body.h"

#include <boost/json.hpp>

#include <stdexcept>

using model::field_meta::ScreenMetaResponsePtr;

namespace {
const QString createClass = QStringLiteral("CreateScreenBloc");
// Far more field pages than any real issue type has; a server still paging
// past this is not going to end.
constexpr int maxFieldPages = 100;

// Reads the base URL anew at each call, so in a page loop it is looked up again for each page.
QString url(const ApiService &api, const CreateEndpointValues &values, CreateEndpoints endpoint)
{
    return getStringPresentation(endpoint, api.currentBaseUrl(), values);
}

template<typename R>
CallOptions<R> standardOptions(QString className = createClass)
{
    CallOptions<R> options;
    options.className = std::move(className);
    options.onErrorCallbackFunction = ErrorCallbacks::builtTextError<R>();
    return options;
}

// The answer's object, taken from it: a screen's metadata may be megabytes.
boost::json::object objectOf(ApiResponse &&response)
{
    boost::json::value body = response.json ? std::move(*response.json) : response.bodyValue();
    if (!body.is_object())
        throw std::runtime_error("the answer is not a JSON object");
    // get_object() gives an lvalue here, so without the move the whole object would be copied.
    return std::move(body.get_object());
}
} // namespace

CreateApiCalls::CreateApiCalls(ApiService &api)
    : m_api(api)
{
}

// Both lists in the record hold exactly one entry. The id is empty for edit metadata, where the
// issue type is not known to the caller. The fields are moved down into the record, so pass a
// large map with std::move.
ScreenMetaResponsePtr CreateApiCalls::wrappedMeta(const QString &key, const std::optional<QString> &id,
                                                  boost::json::object fields)
{
    auto issueType = std::make_shared<model::field_meta::Issuetypes>();
    issueType->id = id;
    issueType->fields = std::make_shared<model::field_meta::IssueTypesFields>(
        std::make_shared<boost::json::object>(std::move(fields)));
    auto project = std::make_shared<model::field_meta::Projects>();
    project->key = key;
    project->issuetypes = QList<model::field_meta::IssuetypesPtr>{issueType};
    auto meta = std::make_shared<model::field_meta::ScreenMetaResponse>();
    meta->projects = QList<model::field_meta::ProjectsPtr>{project};
    return meta;
}

// Also reads the answer of RequestTypesApiCalls::createRequest. A missing status counts as 0 and
// throws, as 302 does; 200, 201 and 299 pass the check.
boost::json::value CreateApiCalls::createdBody(const ApiResponse &response)
{
    // Every 2xx means created; anything else reaching here is no creation.
    const int status = response.statusCode.value_or(0);
    if (status < 200 || status > 299)
        throw ApiException(QStringLiteral("Error ") + response.statusMessage + QStringLiteral(" response : ")
                           + response.bodyText());
    return response.bodyValue();
}

QCoro::Task<std::optional<QList<model::project_picker::ProjectMetaData>>> CreateApiCalls::getProjectsTypesMetaData()
{
    using Projects = QList<model::project_picker::ProjectMetaData>;
    auto options = standardOptions<Projects>();
    const SuccessCallback<Projects> onSuccess = [](const ApiResponse &response) {
        // An answer without a project list gives an empty list, not a failure.
        return model::project_picker::ProjectsMetaDataModel::fromJson(response.bodyValue()).projects.value_or(Projects());
    };
    const QString target = url(m_api, {}, CreateEndpoints::getProjectsTypesMetaData);
    co_return co_await m_api.get<Projects>(target, onSuccess, std::move(options));
}

QCoro::Task<std::optional<ScreenMetaResponsePtr>> CreateApiCalls::getCreateMetaData(QString projectKeys,
                                                                                   QString issueTypeIds)
{
    auto options = standardOptions<ScreenMetaResponsePtr>();
    const SuccessCallback<ScreenMetaResponsePtr> onSuccess = [](const ApiResponse &response) {
        return model::field_meta::ScreenMetaResponse::fromJson(response.bodyValue());
    };
    CreateEndpointValues values;
    values.projectKeys = std::move(projectKeys);
    values.issueTypeId = std::move(issueTypeIds);
    const QString target = url(m_api, values, CreateEndpoints::getCreateMetaData);
    co_return co_await m_api.get<ScreenMetaResponsePtr>(target, onSuccess, std::move(options));
}

// Asks for pages until one shows an end sign, gathering their "values" in the first page's object.
// With a total of 120 and pages of 50, the requests carry no start, then 50, then 100, and reading
// stops at 120 entries. The parameters are taken by value because they are used again after the
// awaits, when a caller's string could be gone.
QCoro::Task<std::optional<ScreenMetaResponsePtr>> CreateApiCalls::getCreateMetaDataV9(QString project,
                                                                                     QString issueTypeId)
{
    CreateEndpointValues values;
    values.project = project;
    values.issueTypeId = issueTypeId;
    const SuccessCallback<boost::json::object> onSuccess = &objectOf;
    std::optional<boost::json::object> all;
    // The server pages the fields; a form needs every one of them.
    for (int pages = 0;; ++pages) {
        // Checked before the request, so at most 100 pages are fetched and the next round throws.
        if (pages == maxFieldPages)
            throw ApiException(QStringLiteral("The field list did not end after %1 pages").arg(maxFieldPages));
        auto options = standardOptions<boost::json::object>();
        const QString target = url(m_api, values, CreateEndpoints::getCreateMetaDataV9);
        // An empty result for one page drops all pages read so far instead of handing over part of
        // the list.
        auto page = co_await m_api.get<boost::json::object>(target, onSuccess, std::move(options));
        if (!page)
            co_return std::nullopt;
        // The pages' entries are moved, never copied: a screen may hold thousands of fields.
        boost::json::value *listed = page->if_contains("values");
        // These flags are worked out now, as plain bools, because the first page is moved into all
        // further down and must not be read through page afterwards.
        const bool pageEmpty = !listed || !listed->is_array() || listed->get_array().empty();
        // A page with no start, or one that is not an integer, is accepted. If 50 was asked for
        // and the page says 0, its entries are left out and the loop ends.
        const auto *pageStart = page->if_contains("startAt");
        // A server that ignores the start index would send the same page forever.
        const bool answeredAsAsked = !pageStart || !pageStart->is_int64()
                                     || pageStart->get_int64() == values.startAt.value_or(0);
        const auto *last = page->if_contains("isLast");
        const bool pageLast = last && last->is_bool() && last->get_bool();
        const bool pageHasLast = last != nullptr;
        // The first page is kept whole, so its total is the goal that later counts are measured
        // against.
        if (!all) {
            all = std::move(*page);
        } else if (answeredAsAsked && !pageEmpty) {
            auto &collected = (*all)["values"];
            if (!collected.is_array())
                collected = boost::json::array();
            for (auto &entry : listed->get_array())
                collected.get_array().push_back(std::move(entry));
        }
        const auto *collected = all->if_contains("values");
        const qint64 read = collected && collected->is_array() ? qint64(collected->get_array().size()) : 0;
        const auto *total = all->if_contains("total");
        // Any one of these signs is enough. An answer with neither isLast nor total says nothing
        // of further pages, so it is taken as complete. With isLast false and no total, reading
        // goes on until an empty page or the page bound.
        const bool isLast = pageLast || pageEmpty || !answeredAsAsked
                            || (total && total->is_int64() && read >= total->get_int64())
                            || (!pageHasLast && !total);
        if (isLast)
            break;
        // The next start is the number of entries held, not a page number times a size, so pages
        // shorter than expected leave no gaps.
        values.startAt = read;
    }
    // The merged object must read as one complete page, so the first page's paging members are
    // replaced: with 120 fields, isLast becomes true, startAt 0 and maxResults 120.
    all->erase("isLast");
    (*all)["isLast"] = true;
    (*all)["startAt"] = 0;
    const auto *collected = all->if_contains("values");
    (*all)["maxResults"] = collected && collected->is_array() ? qint64(collected->get_array().size()) : 0;
    co_return wrappedMeta(project, issueTypeId, std::move(*all));
}

QCoro::Task<std::optional<model::screen_order::ScreenFieldOrderResponse>> CreateApiCalls::getCreateIssueFieldsOrder(
    QString projectId, QString issueTypeId, bool subTask, QString parentIssueId)
{
    using Order = model::screen_order::ScreenFieldOrderResponse;
    auto options = standardOptions<Order>();
    const SuccessCallback<Order> onSuccess = [](const ApiResponse &response) {
        return response.json ? Order::fromJson(*response.json) : Order::fromJson(response.bodyValue());
    };
    CreateEndpointValues values;
    values.projectId = std::move(projectId);
    values.issueTypeId = std::move(issueTypeId);
    // A sub-task with an empty parent id is sent like an ordinary issue: the value stays unset and
    // the address gets no parentIssueId at all.
    if (subTask && !parentIssueId.isEmpty())
        values.parentIssueId = std::move(parentIssueId);
    const QString target = url(m_api, values, CreateEndpoints::getCreateIssueFieldsOrder);
    co_return co_await m_api.get<Order>(target, onSuccess, std::move(options));
}

QCoro::Task<std::optional<ScreenMetaResponsePtr>> CreateApiCalls::getEditMeta(QString issueKey)
{
    CallOptions<ScreenMetaResponsePtr> options;
    options.className = QStringLiteral("EditScreenBloc");
    // A failure becomes a null record here, which the last line of the method turns into an empty
    // result, so callers need to test only the optional.
    options.onErrorCallbackFunction = [](const ApiFailure &) { return ScreenMetaResponsePtr(); };
    const SuccessCallback<ScreenMetaResponsePtr> onSuccess = [issueKey](const ApiResponse &response) {
        const auto body = response.bodyValue();
        const auto *fields = JsonBody::member(body, "fields");
        if (!fields || !fields->is_object())
            throw std::runtime_error("the edit metadata has no fields map");
        // Issue "ABC-12" gives a record for project "ABC" with no issue type id. The fields are
        // copied, as body is const.
        return wrappedMeta(projectKeyOf(issueKey), std::nullopt, fields->get_object());
    };
    CreateEndpointValues values;
    values.issueKey = issueKey;
    const QString target = url(m_api, values, CreateEndpoints::getEditMeta);
    auto meta = co_await m_api.get<ScreenMetaResponsePtr>(target, onSuccess, std::move(options));
    co_return meta && *meta ? meta : std::nullopt;
}

QCoro::Task<std::optional<boost::json::value>> CreateApiCalls::createIssue(boost::json::object body)
{
    CallOptions<boost::json::value> options;
    options.className = createClass;
    options.data = boost::json::value(std::move(body));
    options.headers.set(QStringLiteral("Accept"), QStringLiteral("application/json"));
    // Prefers the text made from the answer's field errors and falls back to the general failure
    // text. It throws in both cases, so a failed creation is not mistaken for a created issue.
    const ErrorCallback<boost::json::value> onError = [](const ApiFailure &failure) -> boost::json::value {
        throw ApiException(IssuesApiCalls::fieldErrorsText(failure).value_or(QStringLiteral("Error ") + failure.text()));
    };
    const SuccessCallback<boost::json::value> onSuccess = &CreateApiCalls::createdBody;
    const QString target = url(m_api, {}, CreateEndpoints::createIssue);
    co_return co_await m_api.post<boost::json::value>(target, onError, onSuccess, std::move(options));
}
