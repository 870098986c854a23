#pragma once

#include <QString>

/// The pickers of a Data Center service desk's request fields.
enum class RequestFieldsEndpoints {
    /// The request participants a project's customers may add; the typed text goes after "query=".
    getRequestParticipants,
    /// A project's customer organisations; the typed text goes after "query=".
    getCustomerOrganizations,
    /// The request types a project offers for an issue type.
    getRequestTypes,
};

/// The member's URL; the project's and the issue type's ids are percent-encoded.
QString getStringPresentation(RequestFieldsEndpoints endpoint, const QString &baseUrl, const QString &projectId,
                              const QString &issueTypeId = {});
