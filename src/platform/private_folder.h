#pragma once

#include <QString>

/// Folders only this user may enter, for files that must not be read or
/// planted by another local user.
namespace PrivateFolder {
/// Whether `path` is a folder (not a link) this user owns that no one else may enter.
bool isPrivate(const QString &path);
/// Makes `path` (0700, its parents as needed) or takes the one there when it
/// passes `isPrivate`; empty otherwise (a link, another's, open to others).
QString ensure(const QString &path);
/// `ensure` for the folder `name` inside the app's cache folder.
QString inCache(const QString &name);
} // namespace PrivateFolder
