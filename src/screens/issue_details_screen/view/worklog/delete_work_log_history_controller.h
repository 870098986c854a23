#pragma once

#include "core/bloc/owned_tasks.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

struct WorklogEditServices;

/// The worklog delete screen: how the remaining estimate changes, then the
/// delete; closes with true once Jira deleted it (204). A failed delete says
/// so and can be sent again.
class DeleteWorkLogHistoryController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString issueKey MEMBER m_issueKey NOTIFY inputsChanged)
    Q_PROPERTY(QString worklogId MEMBER m_worklogId NOTIFY inputsChanged)
    Q_PROPERTY(QString setTo READ setTo NOTIFY changed)
    Q_PROPERTY(QString increaseBy READ increaseBy NOTIFY changed)
    Q_PROPERTY(bool adjustAutomatically READ adjustAutomatically NOTIFY changed)
    Q_PROPERTY(bool useExistingEstimate READ useExistingEstimate NOTIFY changed)
    Q_PROPERTY(bool isDeleting READ isDeleting NOTIFY changed)
public:
    explicit DeleteWorkLogHistoryController(QObject *parent = nullptr);
    explicit DeleteWorkLogHistoryController(WorklogEditServices &services, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;
    void start();

    Q_INVOKABLE void setSetTo(const QString &text);
    Q_INVOKABLE void setIncreaseBy(const QString &text);
    Q_INVOKABLE void clearSetTo();
    Q_INVOKABLE void clearIncreaseBy();
    Q_INVOKABLE void toggleAdjustAutomatically();
    Q_INVOKABLE void toggleUseExistingEstimate();
    Q_INVOKABLE void deleteLogWork();
    Q_INVOKABLE void back();

    QString setTo() const { return m_setTo; }
    QString increaseBy() const { return m_increaseBy; }
    bool adjustAutomatically() const { return m_adjustAutomatically; }
    bool useExistingEstimate() const { return m_useExistingEstimate; }
    bool isDeleting() const { return m_isDeleting; }

Q_SIGNALS:
    void inputsChanged();
    void changed();

private:
    WorklogEditServices *m_services = nullptr;
    OwnedTasks m_tasks;
    QString m_issueKey;
    QString m_worklogId;
    QString m_setTo;
    QString m_increaseBy;
    bool m_adjustAutomatically = false;
    bool m_useExistingEstimate = false;
    bool m_isDeleting = false;
};
