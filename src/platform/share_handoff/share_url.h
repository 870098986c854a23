#pragma once

#include "platform/share_handoff/shared_media_type.h"

#include <QString>

#include <optional>

/// The URL by which the share program wakes the app:
/// "ShareMedia-<app id>://dataUrl=ShareKey#<form>".
namespace ShareUrl {
/// The key of the group's defaults under which the hand-off waits.
inline const QString sharedKey = QStringLiteral("ShareKey");

/// "ShareMedia-" and the app id; the app claims it as its URL scheme.
QString scheme(const QString &appId);
QString openingUrl(const QString &appId, RedirectType type);
/// The form a URL announces. The scheme and the key are matched in any case (a
/// desktop may lower a scheme's case); any other key, fragment or trailing text
/// gives none.
std::optional<RedirectType> parse(const QString &appId, const QString &url);
} // namespace ShareUrl
