#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <optional>

/// The app's own screen for a link of a Jira page: its navigator name and arguments.
struct LinkScreen
{
    QString screen;
    QVariantMap arguments;

    bool operator==(const LinkScreen &) const = default;
};

namespace dashboard_links {

/// Whether the address is on one of the account's sites (base URL or custom
/// domain): http or https, the same scheme, host and port.
bool isOwnSite(const QUrl &address, const QList<QUrl> &sites);

/// The screen an address of the account's own site opens in place of the
/// page: an issue's details, the issues of a JQL search or of a project; none
/// for any other address, which the page keeps. `title` names the page the
/// link is on; `tablet` picks the list beside the details.
std::optional<LinkScreen> checkIfIssueOrJQLAndNavigate(const QString &title, const QString &address,
                                                       const QList<QUrl> &sites, bool tablet);

} // namespace dashboard_links
