#pragma once

#include <QString>

/// What a tap on a link in rendered Jira text does.
struct LinkAction
{
    enum class Kind {
        Ignore,   ///< not a web address: nothing opens
        Download, ///< a Jira attachment of the account's site, fetched by its id
        OpenPage, ///< the in-app web page
    };
    Kind kind = Kind::Ignore;
    QString url;
    /// Download: the attachment's id and file name: the path's, else the link's text,
    /// else "file".
    QString attachmentId;
    QString fileName;
    /// OpenPage: the page is on the account's own site and may get its header.
    bool sendsCredentials = false;

    bool operator==(const LinkAction &) const = default;
};

namespace link_taps {

/// The action for a tapped link. Relative links resolve on the account's site (its context
/// path once); only http(s) opens. An attachment link of the site ("/secure/attachment/ID",
/// Cloud's "/attachment/content/ID") downloads by its id; a link to another host opens
/// without the account's credentials.
LinkAction actionFor(const QString &link, const QString &baseUrl, const QString &linkText = {});

} // namespace link_taps
