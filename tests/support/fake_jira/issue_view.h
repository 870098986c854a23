#pragma once

#include "support/fake_jira/recorded_request.h"

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

namespace fake_jira {

class SeedData;

/// What a reader asked of an issue: which fields (`*all`, `*navigable`, ids, `-id` to leave
/// one out) and which expansions (names, schema, renderedFields, changelog, transitions,
/// editmeta).
struct IssueQuery {
    QStringList fields;
    QStringList expand;
    /// Entity property keys asked for ("*all" for every one).
    QStringList properties;
    QString caller;   ///< user name of the reader, for isWatching and hasVoted

    /// From a GET's query items or a POST's body; `defaultFields` when none are named.
    static IssueQuery fromRequest(const RecordedRequest &request, const boost::json::object *body,
                                  const QString &defaultFields, const QString &caller);
    bool expands(const QString &what) const { return expand.contains(what); }
};

/// An issue as Jira answers it: the asked fields, the expansions, and none of the store's
/// own bookkeeping (watcher and voter lists, the kept changelog).
class IssueView
{
public:
    explicit IssueView(const SeedData &seed) : m_seed(seed) {}

    boost::json::object render(const boost::json::object &issue, const IssueQuery &query) const;
    /// The ids of the fields `query` selects on this issue, in the store's order.
    QStringList selectedFields(const boost::json::object &issue, const IssueQuery &query) const;
    boost::json::object names(const QStringList &fieldIds) const;
    boost::json::object schema(const QStringList &fieldIds) const;
    /// The workflow's transitions from the issue's current status.
    boost::json::array transitions(const boost::json::object &issue) const;
    boost::json::object editMeta(const boost::json::object &issue) const;
    /// A value of the issue as the reader sees it (watches and votes for that reader).
    boost::json::value fieldValue(const boost::json::object &issue, const QString &id, const QString &caller) const;

private:
    boost::json::value rendered(const boost::json::value &value, const QString &id, const boost::json::object &issue) const;
    /// The site's field by id. A view lives for one request and renders whole pages of issues
    /// against the same fields, so they are indexed once, on first use.
    const boost::json::object *siteField(const QString &id) const;
    /// The site's field ids in the store's order.
    const QStringList &fieldIds() const;
    void indexFields() const;

    const SeedData &m_seed;
    mutable bool m_indexed = false;
    mutable QStringList m_fieldIds;
    mutable QHash<QString, const boost::json::object *> m_fields;
};

} // namespace fake_jira
