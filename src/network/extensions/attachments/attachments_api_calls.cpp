/*
 * Turns an upload or a deletion into one ApiService call, with the address built by
 * getStringPresentation from the current base URL. Both methods return the service's task directly
 * and keep no state besides the service reference.
 */
#include "network/extensions/attachments/attachments_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/attachments/attachments_endpoints.h"
#include "network/extensions/environment_type.h"

#include <boost/json.hpp>

AttachmentsApiCalls::AttachmentsApiCalls(ApiService &api)
    : m_api(api)
{
}

QCoro::Task<Result<QString>> AttachmentsApiCalls::uploadAttachments(boost::json::object fileEntry, QString issueKey)
{
    const auto *data = fileEntry.if_contains("data");
    // An entry without "data" gives an empty path, and upload is still called with it.
    const QString path = data ? JsonBody::text(*data) : QString();
    // The same function fills both text callbacks of upload, so the text reaches the caller
    // unchanged in either case.
    const auto passThrough = [](const QString &text) { return text; };
    // Jira refuses uploads without the header that turns off its form-token check.
    return m_api.upload<QString>(path, HeaderMap{{QStringLiteral("X-Atlassian-Token"), QStringLiteral("nocheck")}},
                                 passThrough, passThrough,
                                 getStringPresentation(AttachmentsEndpoints::uploadAttachment, m_api.currentBaseUrl(),
                                                       {std::nullopt, std::move(issueKey)}));
}

QCoro::Task<Result<Nothing>> AttachmentsApiCalls::deleteAttachment(QString attachmentId)
{
    // The issue key stays unset, because the deletion address is built from the attachment id
    // alone.
    return m_api.deleteRequest<Nothing>(
        getStringPresentation(AttachmentsEndpoints::deleteAttachment, m_api.currentBaseUrl(),
                              {std::move(attachmentId), std::nullopt}),
        &ignoreBody);
}
