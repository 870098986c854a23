#pragma once

#include "support/fake_jira/jql/jql_engine.h"

#include <boost/json/object.hpp>

namespace fake_jira {

class SeedData;

/// The store as the query engine sees it: its fields by id, name and clause name, the
/// values that exist, and the sprints. Built for one caller, so that a project the caller
/// cannot browse does not exist, as in Jira.
class StoreCatalog : public jql::Catalog
{
public:
    StoreCatalog(const SeedData &seed, QString caller) : m_seed(seed), m_caller(std::move(caller)) {}

    std::optional<jql::FieldInfo> field(const QString &typed) const override;
    bool knowsValue(const jql::FieldInfo &field, const QString &value) const override;
    QStringList openSprints() const override;
    QStringList futureSprints() const override;
    QStringList closedSprints() const override;
    /// standardIssueTypes(), subTaskIssueTypes() and projectsWhereUserHasPermission(permission).
    std::optional<QStringList> functionValues(const QString &function, const QStringList &arguments,
                                              const jql::FieldInfo &field) const override;
    std::optional<jql::SavedQuery> savedFilter(const QString &idOrName) const override;
    /// What the engine makes of one of the store's fields (an entry of SeedData::fields).
    static jql::FieldInfo describe(const boost::json::object &field);

private:
    QStringList sprintsIn(const char *state) const;
    bool visible(const boost::json::object &project) const;

    const SeedData &m_seed;
    QString m_caller;
};

/// One stored issue as the query engine reads it, for one caller (whose views give `lastViewed`).
class StoreSubject : public jql::Subject
{
public:
    StoreSubject(const SeedData &seed, const boost::json::object &issue, QString caller = {})
        : m_seed(&seed), m_issue(&issue), m_caller(std::move(caller)) {}
    jql::FieldValue value(const jql::FieldInfo &field) const override;
    const boost::json::object &issue() const { return *m_issue; }

private:
    const SeedData *m_seed;
    const boost::json::object *m_issue;
    QString m_caller;
};

/// A query run over the store as Jira runs a search for one caller: the issues the caller
/// may browse that match, in the query's order; or Jira's error for the query. The search
/// routes page this; queues and boards count and list with it.
class StoreSearch
{
public:
    struct Caller {
        QString name;    ///< the user name
        bool cloud = true;
        QDateTime now;
    };
    static std::variant<std::vector<StoreSubject>, jql::Error> run(const SeedData &seed, const QString &jql,
                                                                   const Caller &caller);
};

} // namespace fake_jira
