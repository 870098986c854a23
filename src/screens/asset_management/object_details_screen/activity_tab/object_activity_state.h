#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <variant>

/// One entry as the list shows it.
struct ActivityEntryView
{
    /// "comment" or "history".
    QString kind;
    QString actorName;
    QString avatarUrl;
    /// A comment's markdown, or a history entry's sentence.
    QString text;
    /// A comment's relative time, taken when its view was made; empty for history, whose
    /// relative time is taken at each redraw from `createdAt`.
    QString timeAgo;
    QDateTime createdAt;
    /// The absolute creation text shown after a tap on the time.
    QString createdText;

    bool operator==(const ActivityEntryView &) const = default;
};

struct ObjectActivityInitial
{
    bool operator==(const ObjectActivityInitial &) const = default;
};

struct ObjectActivityLoading
{
    bool operator==(const ObjectActivityLoading &) const = default;
};

struct ObjectActivityLoaded
{
    /// Newest first.
    QList<ActivityEntryView> entries;
    bool loadingMore = false;

    bool operator==(const ObjectActivityLoaded &) const = default;
};

struct ObjectActivityLoadingError
{
    QString message;

    bool operator==(const ObjectActivityLoadingError &) const = default;
};

using ObjectActivityState =
    std::variant<ObjectActivityInitial, ObjectActivityLoading, ObjectActivityLoaded, ObjectActivityLoadingError>;
