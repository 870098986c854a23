#pragma once

#include "support/fake_jira/attachment_routes.h"
#include "support/fake_jira/worklog_estimates.h"

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <QDateTime>
#include <QStringList>

namespace fake_jira {

class SeedData;

/// The result of a change: the status and body to answer, or Jira's error shape
/// ({"errorMessages":[...],"errors":{field: message}}).
struct WriteOutcome {
    int status = 204;
    boost::json::value body;
    QStringList errorMessages;
    boost::json::object errors;

    bool ok() const { return status < 400; }
    static WriteOutcome done(int status = 204, boost::json::value body = nullptr);
    static WriteOutcome failed(int status, const QString &message);
    static WriteOutcome fieldErrors(boost::json::object errors);
};

/// The changes people make to issues, as Jira checks and records them: each one updates
/// the issue, its `updated` time and its changelog, so the next read shows it.
/// Rich text arrives as a document (REST 3) or as wiki text (REST 2); both are kept as documents.
class IssueWrites
{
public:
    /// `actor` is the signed-in user making the changes.
    IssueWrites(SeedData &seed, const boost::json::object &actor, const QDateTime &now);

    /// {"fields":{...},"update":{...}}: answers 201 with the new id, key and self.
    WriteOutcome create(const boost::json::value &body);
    WriteOutcome edit(boost::json::object &issue, const boost::json::value &body);
    /// {"transition":{"id":...},"fields":...}: only a transition from the current status.
    WriteOutcome transition(boost::json::object &issue, const boost::json::value &body);
    /// {"accountId"|"name": user}, null to unassign, "-1" for the project's default assignee.
    WriteOutcome assign(boost::json::object &issue, const boost::json::value &body);
    WriteOutcome addComment(boost::json::object &issue, const boost::json::value &body);
    WriteOutcome editComment(boost::json::object &issue, const QString &id, const boost::json::value &body);
    WriteOutcome deleteComment(boost::json::object &issue, const QString &id);
    /// Worklogs move the remaining estimate as `change` says; on REST 3 (`document`) a comment must be a document.
    WriteOutcome addWorklog(boost::json::object &issue, const boost::json::value &body, const WorklogEstimates &estimates,
                            const EstimateChange &change, bool document);
    WriteOutcome updateWorklog(boost::json::object &issue, const QString &id, const boost::json::value &body,
                               const WorklogEstimates &estimates, const EstimateChange &change, bool document);
    WriteOutcome deleteWorklog(boost::json::object &issue, const QString &id, const WorklogEstimates &estimates,
                               const EstimateChange &change);
    /// Adds or removes a watcher (`user` empty: the actor).
    WriteOutcome watch(boost::json::object &issue, const QString &user, bool add);
    WriteOutcome vote(boost::json::object &issue, bool add);
    /// {"type":{"name"|"id"},"inwardIssue":{"key"},"outwardIssue":{"key"}}: the outward issue is
    /// the one the link goes from ("A blocks B" with A outward).
    WriteOutcome link(const boost::json::value &body);
    WriteOutcome unlink(const QString &linkId);
    WriteOutcome attach(boost::json::object &issue, const QList<UploadedFile> &files);
    /// Deletes the attachment from the issue that holds it, with its content.
    WriteOutcome detach(const QString &attachmentId);
    WriteOutcome remove(const QString &keyOrId, bool deleteSubtasks);

private:
    struct Change {
        QString field;
        bool custom = false;
        boost::json::value from;
        boost::json::value to;
    };
    std::optional<QString> setField(boost::json::object &issue, const QString &id, const boost::json::value &value,
                                    QList<Change> &changes);
    std::optional<QString> applyUpdate(boost::json::object &issue, const QString &id, const boost::json::value &operations,
                                       QList<Change> &changes);
    WriteOutcome applyFields(boost::json::object &issue, const boost::json::object &body, bool creating);
    void record(boost::json::object &issue, const QList<Change> &changes);
    boost::json::value resolveUser(const boost::json::value &reference, bool &known) const;
    boost::json::object *linkedIssue(const boost::json::value *reference);
    /// Reads a worklog body's seconds, start and comment into `worklog`; an error outcome when one is wrong.
    std::optional<WriteOutcome> readWorklog(const boost::json::value &body, boost::json::object &worklog,
                                            const WorklogEstimates &estimates, bool document) const;

    SeedData &m_seed;
    boost::json::object m_actor;
    QDateTime m_now;
};

} // namespace fake_jira
