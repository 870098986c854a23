#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

/// An issue (or, from the project picker, a project) the Tempo forms can pick.
/// Pickers and lists hold one entry per key: the other members take no part in
/// equality.
struct TempoLogTimeIssue
{
    QString key;
    std::optional<QString> summary;
    std::optional<QString> iconUrl;
    /// Empty for issues found by Jira's issue picker; looked up on submission.
    std::optional<QString> id;
    bool isFavorite = false;

    bool operator==(const TempoLogTimeIssue &other) const { return key == other.key; }
};

inline size_t qHash(const TempoLogTimeIssue &issue, size_t seed = 0)
{
    return qHash(issue.key, seed);
}

/// One named section of the issue picker.
struct TempoLogTimeFilter
{
    QList<TempoLogTimeIssue> issues;
    std::optional<QString> filterName;

    bool operator==(const TempoLogTimeFilter &) const = default;
};
