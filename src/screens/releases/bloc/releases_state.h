#pragma once

#include "model/version_model.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>

// Every state carries the search text of the moment it was made.

struct ReleasesInitial
{
    QString searchQuery;
    bool operator==(const ReleasesInitial &) const = default;
};

struct ReleasesLoading
{
    QString searchQuery;
    bool operator==(const ReleasesLoading &) const = default;
};

/// A version is being created.
struct ReleasesCreating
{
    QString searchQuery;
    bool operator==(const ReleasesCreating &) const = default;
};

/// A version is being deleted.
struct ReleasesUpdating
{
    QString searchQuery;
    bool operator==(const ReleasesUpdating &) const = default;
};

/// The list is ready. A message key is set only by the state that ends a
/// successful create, change or delete; a create error only by the one that
/// ends a failed create.
struct ReleasesLoaded
{
    QString searchQuery;
    QList<model::VersionModel> versions;
    QList<model::VersionModel> filteredVersions;
    /// A change of a version runs.
    bool isUpdating = false;
    std::optional<QString> updatingVersionId;
    std::optional<QString> actionMessageKey;
    std::optional<QString> actionVersionName;
    /// The site's message when a create failed; the list is the one before it.
    std::optional<QString> createError;

    /// Every field that is given replaces the old one; the message is cleared
    /// unless it is given.
    struct Changes
    {
        std::optional<QString> searchQuery = std::nullopt;
        std::optional<QList<model::VersionModel>> versions = std::nullopt;
        std::optional<QList<model::VersionModel>> filteredVersions = std::nullopt;
        std::optional<bool> isUpdating = std::nullopt;
        std::optional<std::optional<QString>> updatingVersionId = std::nullopt;
        std::optional<QString> actionMessageKey = std::nullopt;
        std::optional<QString> actionVersionName = std::nullopt;
        std::optional<QString> createError = std::nullopt;
    };
    ReleasesLoaded copyWith(Changes changes) const
    {
        ReleasesLoaded copy = *this;
        if (changes.searchQuery)
            copy.searchQuery = *changes.searchQuery;
        if (changes.versions)
            copy.versions = *changes.versions;
        if (changes.filteredVersions)
            copy.filteredVersions = *changes.filteredVersions;
        if (changes.isUpdating)
            copy.isUpdating = *changes.isUpdating;
        if (changes.updatingVersionId)
            copy.updatingVersionId = *changes.updatingVersionId;
        copy.actionMessageKey = changes.actionMessageKey;
        copy.actionVersionName = changes.actionVersionName;
        copy.createError = changes.createError;
        return copy;
    }

    bool operator==(const ReleasesLoaded &) const = default;
};

/// The last load or delete failed, or a create while no list was shown.
struct ReleasesError
{
    QString searchQuery;
    QString message;
    bool operator==(const ReleasesError &) const = default;
};

using ReleasesState =
    std::variant<ReleasesInitial, ReleasesLoading, ReleasesCreating, ReleasesUpdating, ReleasesLoaded, ReleasesError>;
