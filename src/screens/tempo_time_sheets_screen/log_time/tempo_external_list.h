#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

/// The options of a work attribute that its own address serves, an address on the
/// account's site naming the issue by "{IssueKey}".
namespace tempo_external_list {

/// The address to ask: the attribute's path after the site's address, the issue's key
/// (encoded) in place of "{IssueKey}". None when the path names no issue key, or when
/// the address would leave the site (another host, port or scheme, or above its path):
/// the request carries the account's credentials.
std::optional<QUrl> requestUrl(const QString &externalUrl, const QString &issueKey, const QString &baseUrl);
/// The "value" of each record of the answer's "values", the answer read with or without
/// its "fn(...);" wrapper; none when it holds no such list.
std::optional<QStringList> optionsOf(const QByteArray &body);

} // namespace tempo_external_list
