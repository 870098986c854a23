#pragma once

#include <QString>
#include <QVariantMap>

#include <boost/json/fwd.hpp>

/// What an editor's mention panel shows for the search of the word typed after
/// "@": "kind" ("Loading", "Failed", "Loaded", or empty before any search),
/// "users" (Jira's user records, at most the four the panel offers), "message"
/// (the failure's own text) and "offered" (the panel has something to show:
/// a search running, its failure, or a user found).
namespace MentionResults {
inline constexpr qsizetype kOffered = 4;

QVariantMap none();
QVariantMap loading();
QVariantMap failed(const QString &message);
/// The users of a search's answer; anything but an array offers nobody.
QVariantMap loaded(const boost::json::value &users);
} // namespace MentionResults
