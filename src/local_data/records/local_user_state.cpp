/*
 * Gives each start-up state its qualified text name through a switch that covers the four
 * enumerators.
 */
#include "local_data/records/local_user_state.h"

QString toString(LocalUserState state)
{
    switch (state) {
    case LocalUserState::IsLoggedIn:
        return QStringLiteral("LocalUserState.IsLoggedIn");
    case LocalUserState::MultiAccount:
        return QStringLiteral("LocalUserState.MultiAccount");
    case LocalUserState::IsFirstTime:
        return QStringLiteral("LocalUserState.IsFirstTime");
    case LocalUserState::IsLoggedOut:
        return QStringLiteral("LocalUserState.IsLoggedOut");
    }
    // Reached for a value outside the enumerators, which yields a null QString.
    return {};
}
