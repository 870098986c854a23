/*
 * Defines the states of the notifications page as plain values, gathered in one variant that holds
 * exactly one of them. The comparisons cover the payload, so two loaded states are equal only when
 * groups, pane and selection all match.
 */
#pragma once

#include "screens/notification_screen/notification_days.h"

#include <QString>

#include <optional>
#include <variant>

/// The issue details beside the list on a wide layout; every new pane is
/// built afresh.
struct NotificationPane
{
    QString issueKey;
    int tab = 0;
    // Part of the comparison: two panes with the same issue and tab still differ when this number
    // does.
    quint64 identity = 0;
    bool operator==(const NotificationPane &) const = default;
};

struct NotificationInitial
{
    bool operator==(const NotificationInitial &) const = default;
};

struct LoadingNotification
{
    bool operator==(const LoadingNotification &) const = default;
};

struct NotificationLoaded
{
    NotificationGroups groups;
    std::optional<NotificationPane> secondPane;
    qint64 selectedTimestamp = 0;
    QString selectedText;
    bool operator==(const NotificationLoaded &) const = default;
};

struct NotificationEmpty
{
    bool operator==(const NotificationEmpty &) const = default;
};

struct NotificationError
{
    QString message;
    bool operator==(const NotificationError &) const = default;
};

using NotificationState =
    std::variant<NotificationInitial, LoadingNotification, NotificationLoaded, NotificationEmpty, NotificationError>;
