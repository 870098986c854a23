#pragma once

#include "model/version_model.h"
#include "screens/releases/helpers/releases_filter.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

/// The texts and colours the releases views show, by rule.
namespace version_texts {

using Translate = std::function<QString(const QString &key, const QString &english)>;

/// The status text of a version.
QString statusLabel(const model::VersionModel &version, const Translate &translate);
/// The theme colour key of a version's status, or empty for released, which is a fixed green.
QString statusColorKey(const model::VersionModel &version);
/// The fixed green of released versions.
inline const QString releasedGreen = QStringLiteral("#4caf50");

QString statusFilterName(ReleasesFilter value, const Translate &translate);
/// "All status" for none or three and more; one name; two names sorted as texts, joined by ", ".
QString statusChipLabel(const ReleasesStatusSet &set, const Translate &translate);

/// "Start: " and "Release: " with their dates, each when present, joined by " • "; empty for neither.
QString dateLine(const model::VersionModel &version);

/// The message bar's text: the key's translation (the key without one), each "%s"
/// replaced by a non-empty name; the key itself when that leaves only blanks.
QString actionMessage(const QString &key, const std::optional<QString> &name, const Translate &translate);

/// The JQL of a version's issues: key and name each a quoted literal.
QString issuesJql(const QString &projectKey, const QString &versionName);

/// The rows of a version's action sheet, by their action names, in order.
QStringList actions(const model::VersionModel &version);

} // namespace version_texts
