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

/// The kinds of view the site has; a section is a view set nested in another.
enum class JiraProductDiscoveryViewEnum { table, board, matrix, timeline, section };

/// Creates a view of the kind, named "New View", in the view set; a section kind creates a
/// section in it instead. The new view joins the picker.
struct CreateNewView
{
    JiraProductDiscoveryViewEnum kind = JiraProductDiscoveryViewEnum::table;
    QString viewSetId;
    bool operator==(const CreateNewView &) const = default;
};

/// Renames the view with the id to the name, or clears its emoji ("remove emoji").
struct EditView
{
    QString action;
    QString viewId;
    QString name;
    bool operator==(const EditView &) const = default;
};

/// A tap asked for the idea's status change or its card options: counted for the site's
/// analytics.
struct EditStatus
{
    QString ideaKey;
    bool operator==(const EditStatus &) const = default;
};
struct ShowCardOptions
{
    QString ideaKey;
    bool operator==(const ShowCardOptions &) const = default;
};

using JiraProductDiscoveryEvent = std::variant<LoadJiraProductDiscovery, ChangeView, SearchForIdea,
                                               FilterFieldsJiraProductDiscovery, ToggleAutoEnableSave, OpenIssueDetails,
                                               CreateNewView, EditView, EditStatus, ShowCardOptions>;

} // namespace jpd
