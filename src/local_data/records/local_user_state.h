#pragma once

#include <QString>

/// The four states the app can start in, in this order.
enum class LocalUserState { IsLoggedIn, MultiAccount, IsFirstTime, IsLoggedOut };

/// "LocalUserState." and the value's name.
QString toString(LocalUserState state);
