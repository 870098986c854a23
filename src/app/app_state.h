#pragma once

#include <QtGlobal>

/// What AppBloc knows about who is signed in; the root view shows the first
/// screen of the state.
enum class AppStateKind {
    AppStateInitial,
    FirstTime,
    LoggedIn,
    LogOut,
    MultiAccount,
};

/// One emission of AppBloc. Every emission is new, also when the kind
/// repeats, so listeners hear each one: `serial` tells them apart.
struct AppState
{
    AppStateKind kind = AppStateKind::AppStateInitial;
    quint64 serial = 0;

    bool operator==(const AppState &) const = default;
};

/// The state's name, as QML and logs show it ("LoggedIn").
const char *appStateName(AppStateKind kind);
