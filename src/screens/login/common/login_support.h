#pragma once

#include "core/bloc/owned_tasks.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class AnalyticsManager;
class QJSEngine;
class QQmlEngine;
class SupportMail;

/// The login screens' way to support: "Not able to login?" opens the support
/// mail without the site's versions, since nobody is signed in to ask.
class LoginSupport : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    LoginSupport(SupportMail &mail, AnalyticsManager &analytics, QObject *parent = nullptr);

    static LoginSupport *create(QQmlEngine *, QJSEngine *engine);

    Q_INVOKABLE void notAbleToLogin();

private:
    SupportMail &m_mail;
    AnalyticsManager &m_analytics;
    OwnedTasks m_tasks;
};
