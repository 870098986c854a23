/*
 * Bundles what the notifications page is handed. Bloc, navigator and clock are references, so they
 * must outlive every copy of the struct.
 */
#pragma once

#include "local_data/records/user.h"

#include <QString>

#include <functional>
#include <optional>

class Clock;
class Navigator;
class NotificationBloc;

/// What the notifications page works with.
struct NotificationScreenServices
{
    NotificationBloc &bloc;
    Navigator &navigator;
    const Clock &clock;
    std::function<std::optional<User>()> currentUser;
    std::function<QString(const QString &key, const QString &english)> translate;
};
