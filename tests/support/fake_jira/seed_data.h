#pragma once

#include "support/fake_jira/project_tools.h"
#include "support/fake_jira/saved_filters.h"

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>

namespace fake_jira {

/// The fake's Jira content, one store per site: projects, issue types, statuses,
/// priorities, users, fields with their schema, the workflow, link types and issues with
/// their comments, worklogs, watchers, votes and changelog, and serverInfo for both
/// deployments. The hand-written part comes from the JSON files under seed/ (shaped like
/// Jira Cloud's version 3 answers); `Generation` adds issues made from a number, the same
/// ones every time. Routes read and change it at each request; tests may change it too.
///
/// Links in the files are written "{baseUrl}/rest/api/{api}/..." and get the fake's own
/// base URL and the requested REST version when rendered.
class SeedData
{
public:
    struct Generation {
        int issues = 0;        ///< total issues including the hand-written ones; fewer keeps those
        quint32 seed = 1;      ///< the same number gives the same issues
        QDateTime now;         ///< generated dates lie before this
    };

    /// Loads the bundled seed files.
    SeedData();
    /// Loads them and generates issues up to `generation.issues`.
    explicit SeedData(const Generation &generation);

    boost::json::object serverInfoCloud;
    boost::json::object serverInfoServer;
    boost::json::object myself;
    boost::json::array users;
    boost::json::array projects;
    /// The project types; those marked "cloudOnly" only a Cloud site serves.
    boost::json::array projectTypes;
    /// Beside the site's own, Cloud's team-managed projects bring issue types and statuses of
    /// their own ("scope"), whose names repeat the site's (seed/team_managed.json).
    boost::json::array issueTypes;
    boost::json::array statuses;
    boost::json::array priorities;
    boost::json::array fields;
    boost::json::object workflow;
    boost::json::array linkTypes;
    boost::json::array issues;
    /// The agile side (seed/boards.json): boards, sprints, epics, quick filters and the older
    /// board resources' answers; the sprint states are what openSprints() and the like read.
    boost::json::object agile;
    /// Components and versions of the projects, and the saved filters and dashboards with each
    /// user's favourites; their routes hold them too.
    std::shared_ptr<ProjectTools> tools = ProjectTools::fromSeed();
    std::shared_ptr<SavedFilters> savedFilters = SavedFilters::fromSeed();
    /// Whether the store is a Jira Cloud site's: field ids that differ between the deployments
    /// follow it.
    bool cloud = true;
    /// Attachment bytes by attachment id, with their content type.
    struct Content {
        QByteArray type;
        QByteArray bytes;
    };
    QHash<QString, Content> attachmentContent;
    /// Users who are only customers of a service-desk portal (user name -> the name the portal
    /// gives them): Jira answers their REST user lookups with the portal's web page.
    QHash<QString, QString> portalCustomers;
    /// When each user (by name) last viewed each issue (by key), for `issueHistory()` and
    /// `lastViewed`; later views always get later times, even on a clock that stands still.
    QHash<QString, QHash<QString, QDateTime>> issueViews;
    void recordView(const QString &userName, const QString &issueKey, const QDateTime &now);
    /// The keys the user viewed, the latest first.
    QStringList viewedIssues(const QString &userName) const;

    /// The issue types or statuses the site lists: Data Center has no team-managed projects, so
    /// it leaves out those scoped to one project, which only Cloud has.
    boost::json::array listed(const boost::json::array &items) const;

    /// The issue with this key or id, or nullptr.
    boost::json::object *issue(const QString &keyOrId);
    /// The project with this key or id, or nullptr.
    boost::json::object *project(const QString &keyOrId);
    /// The user with this account id, user name or user key, or nullptr.
    const boost::json::object *user(const QString &reference) const;
    /// The field with this id, or nullptr.
    const boost::json::object *field(const QString &id) const;
    const boost::json::object *status(const QString &id) const;
    /// Whether the user (by name) may see the project's issues.
    bool canBrowse(const QString &userName, const QString &projectKey) const;
    /// A new id for an issue, comment, worklog, link, attachment or history entry.
    QString nextId();

    /// Serialises a seed value for one REST version and deployment: version "2" turns
    /// documents into wiki text as the version 2 API does; users get the shape of the
    /// deployment (Cloud: account id, no name or key; Data Center: name and key, no
    /// account id); then the placeholders are filled in.
    static QByteArray render(boost::json::value value, const QString &apiVersion, const QString &baseUrl,
                             bool cloud = true);

private:
    /// A copy whose documents are in `storage`; it names every member.
    SeedData(const SeedData &from, const boost::json::storage_ptr &storage);
    static const SeedData &generated(const Generation &generation);

    qint64 m_nextId = 20000;
};

} // namespace fake_jira
