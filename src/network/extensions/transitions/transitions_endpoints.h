/*
 * Names four transition resources and the optional values their URLs take, which
 * getStringPresentation joins to a base URL.
 */
#pragma once

#include <QString>

#include <optional>

/// The workflow transition resources (REST version 2 on every deployment).
enum class TransitionsEndpoints {
    getTransitionHasScreen,
    putTransitionsIssueDestinations,
    getTransitionsIssueDestinations,
    getJSURequiredFields,
};

// A caller fills just the fields that the chosen endpoint's URL reads.
struct TransitionsEndpointValues
{
    std::optional<QString> issueId;
    std::optional<QString> issueKey;
    std::optional<QString> transitionId;
};

QString getStringPresentation(TransitionsEndpoints endpoint, const QString &baseUrl,
                              const TransitionsEndpointValues &values);
