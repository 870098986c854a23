#pragma once

#include <QString>
#include <QTimeZone>

#include <functional>

class ApiService;
class Navigator;
class SharedPreferenceWrapper;

/// What the work-log history reaches: the site, the tip's preference, the
/// screens it opens and the account's time zone.
struct LogWorkHistoryServices
{
    ApiService &api;
    SharedPreferenceWrapper &preferences;
    Navigator &navigator;
    std::function<QTimeZone()> zone;
    std::function<QString(const QString &key, const QString &english)> translate;
};
