#pragma once

#include "local_data/records/user.h"

#include <QString>

#include <functional>
#include <optional>

class AnalyticsManager;
class ApiService;
class Toasts;

/// What the comment components reach: the account's HTTP service, the toasts, the analytics,
/// the signed-in user's record (for the signature, the site and the deployment) and the
/// translations (a key and its English fallback).
struct CommentsServices
{
    ApiService &api;
    Toasts &toasts;
    AnalyticsManager &analytics;
    std::function<std::optional<User>()> currentUser;
    std::function<QString(const QString &key, const QString &english)> text;
};
