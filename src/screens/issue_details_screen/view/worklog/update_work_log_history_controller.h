#pragma once

#include "core/bloc/owned_tasks.h"

#include <QDateTime>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

struct WorklogEditServices;

/// The worklog edit screen: its start, time spent, description, how the
/// remaining estimate follows, and one update at a time; closes with true
/// once Jira took the change (200).
class UpdateWorkLogHistoryController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString timeSpent MEMBER m_givenTimeSpent NOTIFY inputsChanged)
    Q_PROPERTY(QString started MEMBER m_givenStarted NOTIFY inputsChanged)
    Q_PROPERTY(QString issueKey MEMBER m_issueKey NOTIFY inputsChanged)
    Q_PROPERTY(QString worklogId MEMBER m_worklogId NOTIFY inputsChanged)
    Q_PROPERTY(QString comment MEMBER m_givenComment NOTIFY inputsChanged)
    Q_PROPERTY(QString timeSpentValue READ timeSpentValue NOTIFY changed)
    Q_PROPERTY(QString remainingEstimate READ remainingEstimate NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QDateTime startAt READ startAt NOTIFY changed)
    Q_PROPERTY(QString startText READ startText NOTIFY changed)
    Q_PROPERTY(bool adjustAutomatically READ adjustAutomatically NOTIFY changed)
    Q_PROPERTY(bool useExistingEstimate READ useExistingEstimate NOTIFY changed)
    Q_PROPERTY(bool isUpdating READ isUpdating NOTIFY changed)
public:
    explicit UpdateWorkLogHistoryController(QObject *parent = nullptr);
    explicit UpdateWorkLogHistoryController(WorklogEditServices &services, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;
    void start();

    Q_INVOKABLE void setTimeSpent(const QString &text);
    Q_INVOKABLE void setRemainingEstimate(const QString &text);
    Q_INVOKABLE void setDescription(const QString &text);
    /// A day from the picker (at local midnight): the start moves to it, keeping its time of day.
    Q_INVOKABLE void pickDay(const QDateTime &day);
    /// A box changes only while the other one is off.
    Q_INVOKABLE void toggleAdjustAutomatically();
    Q_INVOKABLE void toggleUseExistingEstimate();
    Q_INVOKABLE void update();
    Q_INVOKABLE void back();

    QString timeSpentValue() const { return m_timeSpent; }
    QString remainingEstimate() const { return m_remainingEstimate; }
    QString description() const { return m_description; }
    QDateTime startAt() const { return m_start; }
    QString startText() const;
    bool adjustAutomatically() const { return m_adjustAutomatically; }
    bool useExistingEstimate() const { return m_useExistingEstimate; }
    bool isUpdating() const { return m_isUpdating; }

Q_SIGNALS:
    void inputsChanged();
    void changed();

private:
    WorklogEditServices *m_services = nullptr;
    OwnedTasks m_tasks;
    QString m_givenTimeSpent;
    QString m_givenStarted;
    QString m_issueKey;
    QString m_worklogId;
    QString m_givenComment;
    QString m_timeSpent;
    QString m_remainingEstimate;
    QString m_description;
    QDateTime m_start;
    bool m_adjustAutomatically = false;
    bool m_useExistingEstimate = false;
    bool m_isUpdating = false;
};
