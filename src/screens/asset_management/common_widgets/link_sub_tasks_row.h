#pragma once

#include <QString>

#include <optional>

/// The fill of a linked row's lozenge: a fixed ARGB value, or else the theme's colour of that key.
struct LozengeColour
{
    std::optional<quint32> argb;
    QString themeKey;

    bool operator==(const LozengeColour &) const = default;
};

/// One linked item of an Assets object: a Jira issue connected to it, or an object of a
/// reference, drawn as an issue is.
struct LinkSubTasksRow
{
    QString issueKey;
    QString summary;
    QString typeIconUrl;
    /// Empty: no priority icon.
    QString priorityIconUrl;
    QString statusName;
    LozengeColour statusColour;
    /// The theme key of the lozenge's text; empty: the text style's own.
    QString statusTextColourKey;

    bool operator==(const LinkSubTasksRow &) const = default;
};
