#pragma once

#include "network/extensions/environment_type.h"

#include <QString>
#include <QStringList>

#include <optional>

/// JQL autocompletion data and the value suggestions of one field.
enum class AutocompleteEndpoints { getFilterSearch, getOtherFields };

QString getStringPresentation(AutocompleteEndpoints endpoint, const QString &baseUrl,
                              const std::optional<QString> &fieldName = std::nullopt);

/// The instance-wide lists of the advanced search.
enum class AdvancedSearchEndpoints { getFields, getIssueTypes, getStatuses, getProjects };

QString getStringPresentation(AdvancedSearchEndpoints endpoint, const QString &baseUrl);

/// The field list offered as sort keys.
enum class FieldsEndpoints { getSorters };

QString getStringPresentation(FieldsEndpoints endpoint, const QString &baseUrl);

/// The issues that can be linked to an issue.
enum class IssuePickerEndpoints { getIssuePicker };

/// On Cloud the search is narrowed to open issues of projects where the user may link.
QString getStringPresentation(IssuePickerEndpoints endpoint, const QString &baseUrl, EnvironmentType environment,
                              const QString &currentIssueKey, const QString &query);

/// The add-ons behind issue fields: Assets objects, the server's GraphQL
/// field configuration and Elements Connect.
enum class ElementConnectEndpoints { getInsight, getInsightFieldsData, getOptions, getConfiguration };

struct ElementConnectEndpointValues
{
    std::optional<QString> id;
    std::optional<QString> insightKey;
    std::optional<QString> workspaceId;
    /// The external-data fields whose edit configuration is asked for.
    QStringList fieldIds;
};

QString getStringPresentation(ElementConnectEndpoints endpoint, const QString &baseUrl, EnvironmentType environment,
                              const ElementConnectEndpointValues &values = {});
