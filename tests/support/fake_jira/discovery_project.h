#pragma once

#include <QSet>
#include <QString>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

namespace fake_jira {

/// The Cloud product-discovery project PD: its field list, its view sets (kept as the view
/// mutations leave them), its ideas with their users, statuses and issue types, and the insights,
/// plays and delivery data of the ideas. Made from seed/discovery_project.json; the ideas are
/// generated, the same ones for the same number.
struct DiscoveryProject
{
    QString cloudId;
    qint64 projectId = 0;
    QString key;
    QString name;
    QString rankField;
    boost::json::array fields;
    boost::json::array viewsets;
    /// Ideas as the ideas search shows them, in creation order.
    boost::json::array ideas;
    boost::json::object users;
    boost::json::object statuses;
    boost::json::object issueTypes;
    boost::json::array insights;
    boost::json::array plays;
    boost::json::object deliveryProgress;
    /// Gateway operations the site answers with "success": false and an error, for tests.
    QSet<QString> failingOperations;
    /// Where the next created view, section or idea gets its number.
    int nextView = 100;
    int nextIdea = 0;

    /// The project with `ideas` ideas and what they refer to.
    static DiscoveryProject make(int ideas);

    /// A JSON text as QString; the empty text for anything else or nothing.
    static QString textOf(const boost::json::value *value);

    QString sitePrefix() const { return QStringLiteral("ari:cloud:jira:") + cloudId; }
    QString projectAri() const { return sitePrefix() + QStringLiteral(":project/") + QString::number(projectId); }
    QString ideaAri(const QString &ideaId) const { return sitePrefix() + QStringLiteral(":issue/") + ideaId; }

    /// The idea with the key or id; null when there is none.
    boost::json::object *idea(const QString &keyOrId);
    /// The view or view set (top-level or nested) with the id; null when there is none.
    boost::json::object *view(const QString &id);
    boost::json::object *viewSet(const QString &id);
    /// Adds an idea with the summary, ranked last; gives it.
    boost::json::object &addIdea(const QString &summary, const QString &reporterAccountId);
    /// Puts the ideas with the keys, in that order, right before the idea `beforeKey`, and ranks
    /// every idea anew in that order.
    bool rankBefore(const QStringList &keys, const QString &beforeKey);
    /// The project's entry of the site's project list.
    boost::json::object projectEntry(const boost::json::object &model) const;
};

} // namespace fake_jira
