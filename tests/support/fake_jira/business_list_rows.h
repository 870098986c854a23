#pragma once

#include <QDateTime>
#include <QString>

#include <boost/json/object.hpp>

namespace fake_jira {

class SeedData;



/// The business list view read from the store: the rows a query finds, each
/// field in the gateway's typed shape, and the fields and filter values the
/// project's issues hold.
class BusinessListRows
{
public:
    /// One page of the rows `variables`' "jql" finds for the caller, from the
    /// cursor "after" (the offset of the page, as text) with "first" rows,
    /// each with the fields "fieldIds" names that the issue holds; a query
    /// the engine refuses is the list's QueryError.
    static boost::json::object page(const SeedData &seed, const boost::json::object &variables, const QString &caller,
                                    const QDateTime &now);
    /// The system fields the list offers, once per issue type of the project.
    static boost::json::object availableFields(const SeedData &seed, const QString &projectKey);
    /// The users, priorities, statuses, issue types and labels a filter can pick;
    /// a term with a blank is written as Jira writes it, in double quotes.
    static boost::json::object filterValues(const SeedData &seed, const QString &projectKey);
    /// Adds `count` issues to the project, made after its first one, each of its own key,
    /// summary and rank, ranked after the issues it had.
    static void addRows(SeedData &seed, const QString &projectKey, int count);
};

} // namespace fake_jira
