#pragma once

#include <QString>

/// The sign-in methods a brand offers on the URL screen, in this order.
enum class LoginType { BASIC, SSO, BOTH };

/// "LoginType." followed by the name.
QString toString(LoginType type);
