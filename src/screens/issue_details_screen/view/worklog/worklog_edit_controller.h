#pragma once

#include "core/bloc/owned_tasks.h"
#include "network/extensions/worklog/worklog_endpoints.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <optional>

struct WorklogEditServices;

/// What the worklog edit and delete screens share: the worklog they act on,
/// the two boxes for how the remaining estimate follows (each can change only
/// while the other is off), and the services they reach Jira through.
class WorklogEditController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString issueKey MEMBER m_issueKey NOTIFY inputsChanged)
    Q_PROPERTY(QString worklogId MEMBER m_worklogId NOTIFY inputsChanged)
    Q_PROPERTY(bool adjustAutomatically READ adjustAutomatically NOTIFY changed)
    Q_PROPERTY(bool useExistingEstimate READ useExistingEstimate NOTIFY changed)
public:
    void classBegin() override {}
    /// Under QML the services come from the engine's scope; then the screen starts.
    void componentComplete() override;
    virtual void start() {}

    Q_INVOKABLE void toggleAdjustAutomatically();
    Q_INVOKABLE void toggleUseExistingEstimate();
    Q_INVOKABLE void back();

    bool adjustAutomatically() const { return m_adjustAutomatically; }
    bool useExistingEstimate() const { return m_useExistingEstimate; }

Q_SIGNALS:
    void inputsChanged();
    void changed();

protected:
    explicit WorklogEditController(WorklogEditServices *services, QObject *parent);

    /// The adjustment the boxes ask for, else a new estimate when one is given;
    /// none when the person chose nothing.
    std::optional<EstimateAdjustment> chosenAdjustment(const QString &newEstimate) const;

    WorklogEditServices *m_services = nullptr;
    OwnedTasks m_tasks;
    QString m_issueKey;
    QString m_worklogId;

private:
    bool m_adjustAutomatically = false;
    bool m_useExistingEstimate = false;
};
