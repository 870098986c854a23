/*
 * Maps each state kind to its fixed name; without a default case, compilers can warn when a new
 * kind is not handled.
 */
#include "app/app_state.h"

const char *appStateName(AppStateKind kind)
{
    switch (kind) {
    case AppStateKind::AppStateInitial:
        return "AppStateInitial";
    case AppStateKind::FirstTime:
        return "FirstTime";
    case AppStateKind::LoggedIn:
        return "LoggedIn";
    case AppStateKind::LogOut:
        return "LogOut";
    case AppStateKind::MultiAccount:
        return "MultiAccount";
    }
    // Reached only by a value outside the enum, which is undefined behaviour in release builds.
    Q_UNREACHABLE();
}
