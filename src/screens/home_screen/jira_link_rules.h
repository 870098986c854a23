#pragma once

#include <QString>
#include <QStringList>

#include <optional>

/// What a link into the signed-in Jira site points to, before any request.
struct JiraLinkTarget
{
    enum class Kind {
        Nothing,
        /// The link's host is not the account's site: offer the account switch.
        OtherSite,
        IssueList,
        Board,
        Backlog,
        /// A dashboard by its id, looked up in the dashboard list.
        Dashboard,
        /// A saved filter by its id, read from the site.
        SavedFilter,
        /// An issue key, checked against the site.
        Issue,
    };
    Kind kind = Kind::Nothing;
    /// OtherSite: the link's host. IssueList: the title.
    QString text;
    /// IssueList: the JQL.
    QString jql;
    /// Board, Backlog and SavedFilter: the id. Dashboard and Issue use `text`.
    qint64 id = 0;

    bool operator==(const JiraLinkTarget &) const = default;
};

namespace JiraLinkRules {
/// The target of a link text for an account whose site answers under
/// `siteHosts` (the base URL's host and a custom domain's). Hosts are
/// compared whole, without letter case; a text without a host passes.
JiraLinkTarget resolve(const QString &text, const QStringList &siteHosts);
/// Percent-decoding that leaves "+" as it is; none for a malformed sequence.
std::optional<QString> percentDecoded(const QString &text);
} // namespace JiraLinkRules
