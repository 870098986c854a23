#pragma once

#include "screens/jira_product_discovery_screen/bloc/group_by_bloc/group_by_container.h"
#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_card.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>

namespace jpd {

/// The first load is under way: the screen shows its progress view.
struct JiraProductDiscoveryInitial
{
    bool operator==(const JiraProductDiscoveryInitial &) const = default;
};

/// The cards of the shown view. `revision` tells one evaluation from the next, so that a view
/// evaluated again is emitted even when it shows the same cards.
struct JiraProductDiscoveryLoadedState
{
    QList<JiraProductDiscoveryCard> cards;
    QList<GroupByContainer> swimlanes;
    QString viewName;
    QString viewEmoji;
    std::optional<QString> loadingIdea;
    bool refreshing = false;
    quint64 revision = 0;
    bool operator==(const JiraProductDiscoveryLoadedState &) const = default;
};

/// The project could not be read (its configuration or its ideas); the screen offers Retry.
struct JiraProductDiscoveryFailed
{
    QString message;
    bool operator==(const JiraProductDiscoveryFailed &) const = default;
};

using JiraProductDiscoveryState =
    std::variant<JiraProductDiscoveryInitial, JiraProductDiscoveryLoadedState, JiraProductDiscoveryFailed>;

} // namespace jpd
