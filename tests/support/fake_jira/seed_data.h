#pragma once

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <QByteArray>
#include <QString>

namespace fake_jira {

/// The fake's Jira content: projects, issue types, statuses, priorities, users, issues
/// with their comments, and serverInfo for both deployments, loaded from the JSON files
/// under seed/ (shaped like Jira Cloud's version 3 answers). Tests may change it freely;
/// the seed routes read it at each request.
///
/// Links in the files are written "{baseUrl}/rest/api/{api}/..." and get the fake's own
/// base URL and the requested REST version when rendered.
class SeedData
{
public:
    /// Loads the bundled seed files.
    SeedData();

    boost::json::object serverInfoCloud;
    boost::json::object serverInfoServer;
    boost::json::object myself;
    boost::json::array users;
    boost::json::array projects;
    boost::json::array issueTypes;
    boost::json::array statuses;
    boost::json::array priorities;
    boost::json::array issues;

    /// The issue with this key or id, or nullptr.
    boost::json::object *issue(const QString &keyOrId);
    /// The project with this key or id, or nullptr.
    boost::json::object *project(const QString &keyOrId);

    /// Serialises a seed value for one REST version: version "2" turns rich-text documents
    /// into plain text, as the version 2 API does, then the placeholders are filled in.
    static QByteArray render(const boost::json::value &value, const QString &apiVersion, const QString &baseUrl);

    /// The plain text of a rich-text document: its text nodes, paragraphs joined by "\n".
    static QString plainText(const boost::json::value &document);
};

} // namespace fake_jira
