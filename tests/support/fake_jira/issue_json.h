#pragma once

#include "support/fake_jira/seed_files.h"

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <QDateTime>
#include <QString>

namespace fake_jira {

class SeedData;

/// The pieces of an issue as Jira writes them, shared by the generator and the writes.
class IssueJson
{
public:
    /// Jira's time stamp: "2024-03-04T09:15:27.000+0000".
    static QString timestamp(const QDateTime &time);
    static QDateTime parseTimestamp(const QString &text);
    /// {"startAt":0,"maxResults":0,"total":0,"<items>":[]}.
    static boost::json::object emptyPage(const char *items);
    static void appendToPage(boost::json::object &page, const char *items, boost::json::value item);
    /// The `watches` field with the watchers kept beside it (the issue view leaves them out).
    static boost::json::object watches(const QString &issueId, boost::json::array watchers);
    static boost::json::object votes(const QString &issueId, boost::json::array voters);
    static boost::json::object comment(SeedData &seed, const QString &issueId, const boost::json::object &author,
                                       boost::json::value body, const QDateTime &at);
    static boost::json::object sprint(int id);
    static boost::json::object requestType(const boost::json::object &type);
    static boost::json::object sla(const QDateTime &created, bool done);
    /// Stores the bytes and adds the attachment's entry to the issue; returns that entry.
    static boost::json::object addAttachment(SeedData &seed, boost::json::object &issue, const SeedFiles::File &file,
                                             const boost::json::object &author, const QDateTime &at);
    static QString string(const boost::json::value *value);
};

} // namespace fake_jira
