#pragma once

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include <QString>

#include <functional>

namespace fake_jira {

class SeedData;

/// Jira's renderer of wiki markup: the HTML of `renderedBody` and `renderedFields`
/// that Cloud and Data Center draw for a comment or a description written in version 2
/// markup (paragraphs, bold, italic, colour, lists, headings, quotes, code and noformat
/// panels, tables, rules, links, mentions, attachments, pictures, emoticons).
/// Addresses on the site are written "{baseUrl}..." for the seed's placeholders.
class WikiRenderer
{
public:
    struct Site
    {
        bool cloud = true;
        /// The issue the text belongs to: attachments are "attached to" it.
        QString issueKey;
        /// The user a mention names (account id or user name), or nullptr.
        std::function<const boost::json::object *(const QString &)> user;
        /// The issue's attachments, for their ids.
        boost::json::array attachments;
    };

    static QString toHtml(const QString &markup, const Site &site);
    /// The site of one stored issue: its key, its attachments and the seed's users.
    static Site siteOf(const SeedData &seed, const boost::json::object &issue);
    /// A stored rich text (an Atlassian document, or text) as Jira renders its markup.
    static QString render(const boost::json::value &stored, const Site &site);
};

} // namespace fake_jira
