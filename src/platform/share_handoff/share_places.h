#pragma once

#include <QString>

/// Where a hand-off lies: the group's container of copies and the file of the
/// group's defaults. Both are this desktop user's alone: folders 0700, files 0600.
namespace SharePlaces {
/// "group." and the app id.
QString groupId(const QString &appId);
/// `$XDG_DATA_HOME/Trelliq/<flavor>/group.<app id>`.
QString containerPath(const QString &appId, const QString &flavor);
/// `$XDG_CONFIG_HOME/Trelliq/group.<app id>.conf`.
QString defaultsPath(const QString &appId);

/// Makes `path` and every missing folder above it with mode 0700 and gives
/// `path` itself that mode. False when it is not a folder of this user's (or a link).
bool makePrivateFolder(const QString &path);
/// Gives an existing file mode 0600; false when that cannot be done.
bool makePrivateFile(const QString &path);
} // namespace SharePlaces
