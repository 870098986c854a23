#pragma once

#include <QtGlobal>

#include <optional>

/// What AppBloc knows about who is signed in; the root view shows the first
/// screen of the state.
enum class AppStateKind {
    AppStateInitial,
    FirstTime,
    LoggedIn,
    LogOut,
    MultiAccount,
};

/// One state of AppBloc: the kind, and while signed in the active account's
/// row id. A read that finds the same is not a new state; another account is.
struct AppState
{
    AppStateKind kind = AppStateKind::AppStateInitial;
    std::optional<qint64> userId;

    bool operator==(const AppState &) const = default;
};

/// The state's name, as QML and logs show it ("LoggedIn").
const char *appStateName(AppStateKind kind);
