#pragma once

#include "core/bloc/owned_tasks.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

struct ProfileServices;

/// The password page: checks the three texts, asks, sends the change and
/// then signs the account out; a refused change says why and keeps the
/// page with its texts.
class ChangePasswordController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
public:
    explicit ChangePasswordController(QObject *parent = nullptr);
    explicit ChangePasswordController(ProfileServices &services, QObject *parent = nullptr);

    void classBegin() override;
    void componentComplete() override;

    bool busy() const { return m_busy; }
    int runningCount() const { return m_tasks.runningCount(); }

    Q_INVOKABLE void update(const QString &currentPassword, const QString &newPassword,
                            const QString &confirmPassword);
    Q_INVOKABLE void back();

Q_SIGNALS:
    void changed();

private:
    ProfileServices *m_services = nullptr;
    bool m_busy = false;
    OwnedTasks m_tasks;
};
