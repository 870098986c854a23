#pragma once

#include <QList>
#include <QString>
#include <QUrl>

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
/// The target of a link text for an account whose site answers at `sites`
/// (the base URL and a custom domain). The link's scheme, host and port must
/// be one site's; a text without a host passes, one whose host cannot be
/// read is nothing.
JiraLinkTarget resolve(const QString &text, const QList<QUrl> &sites);
/// Percent-decoding that leaves "+" as it is; none for a malformed sequence.
std::optional<QString> percentDecoded(const QString &text);
} // namespace JiraLinkRules
