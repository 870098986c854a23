#pragma once

#include <QString>

#include <functional>
#include <optional>

class AnalyticsManager;
class AppDatabase;
class HomeScreenBloc;
class Navigator;
class SharedPreferenceWrapper;

/// What the home sheet works with.
struct HomeSheetServices
{
    HomeScreenBloc &bloc;
    AppDatabase &database;
    SharedPreferenceWrapper &preferences;
    AnalyticsManager &analytics;
    Navigator &navigator;
    /// The signed-in account's row id; none while nobody is signed in.
    std::function<std::optional<qint64>()> userId;
    std::function<QString(const QString &key, const QString &english)> translate;
    /// Opens the QR scanner and follows the link it reads; the sheet has
    /// closed by then, so whatever runs it outlives the sheet.
    std::function<void()> scanAndFollow;
    /// Whether a screen's feature has landed: a home page choice of a screen that has
    /// not is not offered.
    std::function<bool(const QString &screen)> screenLanded;
};
