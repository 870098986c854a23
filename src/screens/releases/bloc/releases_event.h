#pragma once

#include "model/version_model.h"
#include "screens/releases/helpers/releases_filter.h"

#include <QDate>
#include <QString>

#include <optional>
#include <variant>

/// Loads the project's versions (the screen's opening and pull to refresh).
struct LoadReleases
{
    QString projectKey;
    bool operator==(const LoadReleases &) const = default;
};

/// The search field's whole text, as typed.
struct SearchReleases
{
    QString query;
    bool operator==(const SearchReleases &) const = default;
};

/// The statuses chosen in the filter sheet.
struct UpdateReleasesFilters
{
    ReleasesStatusSet statusFilters;
    bool operator==(const UpdateReleasesFilters &) const = default;
};

/// The create sheet's version; dates are calendar days.
struct CreateVersion
{
    QString projectId;
    QString name;
    std::optional<QString> description;
    std::optional<QDate> startDate;
    std::optional<QDate> releaseDate;
    bool operator==(const CreateVersion &) const = default;
};

/// A change of a shown version: only what is given changes.
struct UpdateVersion
{
    /// The version as shown, before the change.
    model::VersionModel version;
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<QDate> releaseDate;
    std::optional<bool> released;
    std::optional<bool> archived;
    bool operator==(const UpdateVersion &) const = default;
};

struct DeleteVersion
{
    model::VersionModel version;
    bool operator==(const DeleteVersion &) const = default;
};

using ReleasesEvent =
    std::variant<LoadReleases, SearchReleases, UpdateReleasesFilters, CreateVersion, UpdateVersion, DeleteVersion>;
