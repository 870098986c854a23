#pragma once

#include <QString>

/// The navigator names of the login screens.
namespace LoginScreenNames {
inline const QString url = QStringLiteral("url");
inline const QString credentials = QStringLiteral("credentials");
inline const QString generateToken = QStringLiteral("generateToken");
inline const QString webView = QStringLiteral("ssoLogin");
} // namespace LoginScreenNames
