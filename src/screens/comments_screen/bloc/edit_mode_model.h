#pragma once

#include <QString>

#include <optional>

/// The comment the composer edits, as its row shows it.
struct EditModeModel
{
    /// The comment's HTML as Jira rendered it.
    QString renderedBody;
    QString issueKey;
    QString commentId;
    std::optional<QString> projectTypeKey;
    bool isRestricted = false;
    /// The label the row shows: the restriction's value or the internal-note label.
    std::optional<QString> visibilityValue;
    bool isInternal = false;

    bool operator==(const EditModeModel &) const = default;
};
