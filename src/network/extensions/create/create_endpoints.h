/*
 * Names the create-screen and request-type resources and the values their addresses take. The
 * values are optional because each resource needs only some of them; a caller sets those and
 * passes the struct to the matching getStringPresentation overload.
 */
#pragma once

#include "network/extensions/environment_type.h"

#include <QString>

#include <optional>

/// The create-screen resources of CreateApiCalls.
enum class CreateEndpoints {
    createIssue,
    getCreateIssueFieldsOrder,
    getCreateMetaData,
    getCreateMetaDataV9,
    getProjectsTypesMetaData,
    getEditMeta,
};

struct CreateEndpointValues
{
    std::optional<QString> issueKey;
    // Sent as a query value by the field order and create-meta resources, but as a path segment by
    // the paged one.
    std::optional<QString> issueTypeId;
    /// The parent issue of a sub-task, sent only when there is one.
    std::optional<QString> parentIssueId;
    std::optional<QString> project;
    std::optional<QString> projectId;
    std::optional<QString> projectKeys;
    // Index of the first field wanted; left unset for the first page.
    std::optional<qint64> startAt;
};

QString getStringPresentation(CreateEndpoints endpoint, const QString &baseUrl, const CreateEndpointValues &values);

/// The service-desk request-type resources.
enum class RequestTypesEndpoints {
    getRequestTypes,
    addRequestType,
    getCloudRequestTypes,
    getRequestTypeFields,
    createRequestType,
    getServiceDeskRequestTypes,
};

struct RequestTypesEndpointValues
{
    std::optional<QString> issueId;
    std::optional<QString> requestTypeId;
    std::optional<QString> serviceDeskId;
};

QString getStringPresentation(RequestTypesEndpoints endpoint, const QString &baseUrl, EnvironmentType environment,
                              const RequestTypesEndpointValues &values = {});
