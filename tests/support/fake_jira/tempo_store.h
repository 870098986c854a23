#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

namespace fake_jira {

/// The worklogs and plans of a Tempo installation, one seeded week of the demo user,
/// written in the shape of either back end.
class TempoStore
{
public:
    struct Worklog
    {
        qint64 id = 0;
        QString issueKey;
        qint64 issueId = 0;
        QString summary;
        QDate date;
        QString startTime;
        qint64 seconds = 0;
        qint64 billableSeconds = 0;
        QString description;
        /// The author: an account id on Cloud, a user key on Server.
        QString worker;
    };
    struct Plan
    {
        qint64 id = 0;
        QString itemType;
        QString itemKey;
        qint64 itemId = 0;
        QString itemName;
        QDate start;
        QDate end;
        QString startTime;
        qint64 secondsPerDay = 0;
        QString description;
        QString assignee;
    };

    /// The seed: the week from `weekStart` (a Monday) of `worker`, with a holiday on its Friday.
    TempoStore(QDate weekStart, QString worker);

    QDate weekStart() const { return m_weekStart; }
    QList<Worklog> &worklogs() { return m_worklogs; }
    QList<Plan> &plans() { return m_plans; }
    /// Adds `count` more worklogs of the worker, spread over the seed week.
    void addWorklogs(int count);

    QList<Worklog> worklogsOf(const QString &worker, QDate from, QDate to) const;
    QList<Plan> plansOf(const QString &assignee, QDate from, QDate to) const;
    /// Made from a posted or put body (either shape); the id is given.
    Worklog worklogFrom(const boost::json::object &body, qint64 id) const;
    Plan planFrom(const boost::json::object &body, qint64 id) const;
    qint64 nextId() { return ++m_lastId; }

    /// The schedule from `from` to `to`: 8 hours on working days, none at the weekend
    /// and on the seed week's Friday, a holiday.
    boost::json::array schedule(QDate from, QDate to) const;
    static boost::json::array workAttributes(bool cloud);
    static boost::json::object globalConfiguration();

    static boost::json::object cloudWorklog(const Worklog &worklog, const QString &host);
    static boost::json::object serverWorklog(const Worklog &worklog);
    static boost::json::object cloudPlan(const Plan &plan, const QString &host);
    static boost::json::object serverPlan(const Plan &plan, QDate day);

private:
    QDate m_weekStart;
    QString m_worker;
    QList<Worklog> m_worklogs;
    QList<Plan> m_plans;
    qint64 m_lastId = 1000;
};

} // namespace fake_jira
