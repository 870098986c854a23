#pragma once

#include "screens/issue_details_screen/view/worklog/worklog_edit_controller.h"

#include <QDateTime>

/// The worklog edit screen: its start, time spent, description, how the
/// remaining estimate follows, and one update at a time; closes with true
/// once Jira took the change (200).
class UpdateWorkLogHistoryController : public WorklogEditController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString timeSpent MEMBER m_givenTimeSpent NOTIFY inputsChanged)
    Q_PROPERTY(QString started MEMBER m_givenStarted NOTIFY inputsChanged)
    Q_PROPERTY(QString comment MEMBER m_givenComment NOTIFY inputsChanged)
    Q_PROPERTY(QString timeSpentValue READ timeSpentValue NOTIFY changed)
    Q_PROPERTY(QString remainingEstimate READ remainingEstimate NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QDateTime startAt READ startAt NOTIFY changed)
    Q_PROPERTY(QString startText READ startText NOTIFY changed)
    Q_PROPERTY(bool isUpdating READ isUpdating NOTIFY changed)
public:
    explicit UpdateWorkLogHistoryController(QObject *parent = nullptr);
    explicit UpdateWorkLogHistoryController(WorklogEditServices &services, QObject *parent = nullptr);

    void start() override;

    Q_INVOKABLE void setTimeSpent(const QString &text);
    Q_INVOKABLE void setRemainingEstimate(const QString &text);
    Q_INVOKABLE void setDescription(const QString &text);
    /// A day from the picker (at local midnight): the start moves to it, keeping its time of day.
    Q_INVOKABLE void pickDay(const QDateTime &day);
    Q_INVOKABLE void update();

    QString timeSpentValue() const { return m_timeSpent; }
    QString remainingEstimate() const { return m_remainingEstimate; }
    QString description() const { return m_description; }
    QDateTime startAt() const { return m_start; }
    QString startText() const;
    bool isUpdating() const { return m_isUpdating; }

private:
    QString m_givenTimeSpent;
    QString m_givenStarted;
    QString m_givenComment;
    QString m_timeSpent;
    QString m_remainingEstimate;
    QString m_description;
    QDateTime m_start;
    bool m_isUpdating = false;
};
