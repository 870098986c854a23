#pragma once

#include <QString>

#include <optional>

/// The attachment resources. `formAttachmentContent` is a Jira form file's bytes, which
/// only Cloud has (forms are a Cloud feature), by its attachment id.
enum class AttachmentsEndpoints { deleteAttachment, uploadAttachment, formAttachmentContent };

struct AttachmentsEndpointValues
{
    std::optional<QString> id;
    std::optional<QString> issueKey;
};

QString getStringPresentation(AttachmentsEndpoints endpoint, const QString &baseUrl,
                              const AttachmentsEndpointValues &values);

/// The issue-link resources.
enum class IssueLinksEndpoints { getIssueLinkTypes, addIssueLink, deleteIssueLink };

QString getStringPresentation(IssueLinksEndpoints endpoint, const QString &baseUrl,
                              const std::optional<QString> &id = std::nullopt);
