/*
 * Groups what the history screen uses; it owns none of the referenced objects, which must outlive
 * it.
 */
#pragma once

#include <QString>

#include <functional>

class AnalyticsManager;
class ApiService;
class Clock;
class CrashReporter;

/// What the history screen reaches.
struct IssueHistoryServices
{
    ApiService &api;
    Clock &clock;
    CrashReporter &crashes;
    AnalyticsManager &analytics;
    std::function<QString(const QString &key, const QString &english)> translate;
};
