#pragma once

#include <QString>

#include <optional>

/// The product-discovery resources of a Cloud site: the GraphQL gateway, the internal GraphQL
/// endpoint, the polaris REST resources, the tenant information and the platform and agile calls.
enum class JpdEndpoints {
    createView,
    createViewSet,
    updateView,
    updateViewSet,
    deleteView,
    deleteViewSet,
    getPolarisProjectConfiguration,
    getPolarisPlays,
    getInsightData,
    getIssueInsights,
    archiveIdea,
    unArchiveIdea,
    getIssues,
    getIssueDetails,
    getDeliveryData,
    getProjectFields,
    getTenantInfo,
    getJPDIssueDetails,
    getIssue,
    getIssueHistory,
    rankIssue,
    createIdea,
};

/// The site URL followed by the member's path; the issue key and project id are
/// percent-encoded where they go.
QString getStrinRepresentation(JpdEndpoints endpoint, const QString &siteUrl,
                               const std::optional<QString> &issueKey = std::nullopt,
                               const std::optional<QString> &projectId = std::nullopt);
