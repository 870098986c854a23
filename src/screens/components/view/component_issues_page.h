#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

struct ComponentsServices;

/// The page of one component's issues on a narrow window: the component's
/// name as its title over the issue list of the component's JQL.
class ComponentIssuesPage : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString componentName MEMBER m_componentName NOTIFY inputsChanged)
    Q_PROPERTY(QString projectKey MEMBER m_projectKey NOTIFY inputsChanged)
    /// The project the list belongs to, as its project context.
    Q_PROPERTY(QString projectId MEMBER m_projectId NOTIFY inputsChanged)
    Q_PROPERTY(QUrl bodySource READ bodySource NOTIFY inputsChanged)
    Q_PROPERTY(QVariantMap bodyProperties READ bodyProperties NOTIFY inputsChanged)
public:
    explicit ComponentIssuesPage(QObject *parent = nullptr);
    explicit ComponentIssuesPage(ComponentsServices &services, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    QUrl bodySource() const;
    QVariantMap bodyProperties() const;

    Q_INVOKABLE void back();

Q_SIGNALS:
    void inputsChanged();

private:
    ComponentsServices *m_services = nullptr;
    QString m_componentName;
    QString m_projectKey;
    QString m_projectId;
};
