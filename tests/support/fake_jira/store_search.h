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
    /// standardIssueTypes() and subTaskIssueTypes().
    std::optional<QStringList> functionValues(const QString &function, const QStringList &arguments,
                                              const jql::FieldInfo &field) const override;

private:
    const SeedData &m_seed;
    QString m_caller;
};

/// One stored issue as the query engine reads it.
class StoreSubject : public jql::Subject
{
public:
    StoreSubject(const SeedData &seed, const boost::json::object &issue) : m_seed(&seed), m_issue(&issue) {}
    jql::FieldValue value(const jql::FieldInfo &field) const override;
    const boost::json::object &issue() const { return *m_issue; }

private:
    const SeedData *m_seed;
    const boost::json::object *m_issue;
};

} // namespace fake_jira
