#pragma once

#include "core/bloc/owned_tasks.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

struct BacklogScreenServices;

/// The actions sheet of one backlog sprint: its issues in a list, start (the edit form in start
/// mode, then the start), edit, delete after a confirmation, its JQL copied, and the QR code of
/// its issue list. A delete runs one at a time; the actions that leave the sheet close it first
/// and go on without it.
class SprintActionsController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int boardId MEMBER m_boardId NOTIFY changed)
    Q_PROPERTY(QString boardName MEMBER m_boardName NOTIFY changed)
    Q_PROPERTY(int sprintId MEMBER m_sprintId NOTIFY changed)
    Q_PROPERTY(QString sprintName MEMBER m_sprintName NOTIFY changed)
    Q_PROPERTY(QString sprintGoal MEMBER m_sprintGoal NOTIFY changed)
    Q_PROPERTY(QString sprintStartDate MEMBER m_sprintStartDate NOTIFY changed)
    Q_PROPERTY(QString sprintEndDate MEMBER m_sprintEndDate NOTIFY changed)
    /// The rows in their order: "action" and "title".
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    /// A delete runs: the rows are off.
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
public:
    explicit SprintActionsController(QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;
    void start(BacklogScreenServices &services);

    QVariantList rows() const;
    bool busy() const { return m_busy; }

    /// The row's action by its "action" name.
    Q_INVOKABLE void run(const QString &action);
    Q_INVOKABLE void viewIssues();
    Q_INVOKABLE void startSprint();
    Q_INVOKABLE void editSprint();
    Q_INVOKABLE void deleteSprint();
    Q_INVOKABLE void copyJql();
    Q_INVOKABLE void showQrCode();

Q_SIGNALS:
    void changed();

private:
    QVariantMap formArguments(bool isStartSprint) const;
    /// Closes the sheet.
    void close();

    BacklogScreenServices *m_services = nullptr;
    int m_boardId = 0;
    QString m_boardName;
    int m_sprintId = 0;
    QString m_sprintName;
    QString m_sprintGoal;
    QString m_sprintStartDate;
    QString m_sprintEndDate;
    bool m_busy = false;
    bool m_closed = false;
    OwnedTasks m_tasks;
};
