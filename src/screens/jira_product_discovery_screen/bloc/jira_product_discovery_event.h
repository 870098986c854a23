#pragma once

#include <QString>

#include <optional>
#include <variant>

namespace jpd {

/// Loads the project: the configuration side, the view, the ideas and their cards. A reload
/// keeps the present cards on screen; a load for one idea shows that card loading meanwhile.
struct LoadJiraProductDiscovery
{
    std::optional<qint64> projectId;
    std::optional<QString> title;
    bool reload = false;
    std::optional<QString> loadingIdea;
    bool operator==(const LoadJiraProductDiscovery &) const = default;
};

/// Shows the view with the id and stores it as the project's chosen view.
struct ChangeView
{
    QString viewId;
    bool operator==(const ChangeView &) const = default;
};

/// Keeps the cards whose summary or key contains the text; the empty text shows every card.
struct SearchForIdea
{
    QString text;
    bool operator==(const SearchForIdea &) const = default;
};

using JiraProductDiscoveryEvent = std::variant<LoadJiraProductDiscovery, ChangeView, SearchForIdea>;

} // namespace jpd
