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

/// The filter, sort or swimlane choices changed: they go into the current view and, with its
/// auto-save on, to the site.
struct FilterFieldsJiraProductDiscovery
{
    bool operator==(const FilterFieldsJiraProductDiscovery &) const = default;
};

/// Flips the current view's auto-save and saves the view.
struct ToggleAutoEnableSave
{
    bool operator==(const ToggleAutoEnableSave &) const = default;
};

/// Opens the idea's details, on its insights with the flag set, else on its overview.
struct OpenIssueDetails
{
    QString ideaKey;
    bool openInsights = false;
    bool operator==(const OpenIssueDetails &) const = default;
};

using JiraProductDiscoveryEvent = std::variant<LoadJiraProductDiscovery, ChangeView, SearchForIdea,
                                               FilterFieldsJiraProductDiscovery, ToggleAutoEnableSave, OpenIssueDetails>;

} // namespace jpd
