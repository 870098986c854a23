#pragma once

#include "screens/home_screen/home_page.h"

#include <QDateTime>
#include <QString>

#include <variant>

struct SetHomeScreen
{
    HomePage page;
    bool operator==(const SetHomeScreen &) const = default;
};

/// Reads the stored home page; with `clearOnly` only goes back to loading
/// (an account switch, right before the root view is built anew).
struct GetHomePageSelection
{
    bool clearOnly = false;
    bool operator==(const GetHomePageSelection &) const = default;
};

struct SetHomeScreenLoading
{
    bool operator==(const SetHomeScreenLoading &) const = default;
};

struct ShowHomeBottomSheet
{
    bool operator==(const ShowHomeBottomSheet &) const = default;
};

struct MakeNotificationCountZero
{
    bool operator==(const MakeNotificationCountZero &) const = default;
};

struct AddNotificationCountByOne
{
    bool operator==(const AddNotificationCountByOne &) const = default;
};

struct StartIssueTracking
{
    QString key;
    QString description;
    QDateTime startTime;
    bool operator==(const StartIssueTracking &) const = default;
};

struct PauseIssueTracking
{
    QString key;
    QString description;
    QDateTime pausedAt;
    bool operator==(const PauseIssueTracking &) const = default;
};

/// Accepted; a stopped stopwatch is neither resumed nor removed.
struct ResumeIssueTracking
{
    bool operator==(const ResumeIssueTracking &) const = default;
};

struct DeleteIssueTracking
{
    bool operator==(const DeleteIssueTracking &) const = default;
};

using HomeScreenEvent =
    std::variant<SetHomeScreen, GetHomePageSelection, SetHomeScreenLoading, ShowHomeBottomSheet,
                 MakeNotificationCountZero, AddNotificationCountByOne, StartIssueTracking, PauseIssueTracking,
                 ResumeIssueTracking, DeleteIssueTracking>;
