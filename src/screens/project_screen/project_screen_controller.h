#pragma once

// For now the project screen shows only the project's name, a way back and its
// issues (with a service desk's queues): the tabs, boards and their tools are to come.

#include <QObject>
#include <QQmlParserStatus>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

struct ProjectScreenServices;

/// One project: its name in the bar and, below, the issue list of the
/// project embedded on the app-wide list component.
class ProjectScreenController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// The inputs are read when the screen is built.
    Q_PROPERTY(QString projectId MEMBER m_projectId NOTIFY inputsChanged)
    Q_PROPERTY(QString projectKey MEMBER m_projectKey NOTIFY inputsChanged)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY inputsChanged)
    /// The embedded issue list: its view and the view's properties.
    Q_PROPERTY(QUrl issueListSource READ issueListSource NOTIFY inputsChanged)
    Q_PROPERTY(QVariantMap issueListProperties READ issueListProperties NOTIFY inputsChanged)
public:
    explicit ProjectScreenController(QObject *parent = nullptr);
    /// For tests: the services given, the inputs set as properties.
    explicit ProjectScreenController(ProjectScreenServices &services, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    /// The JQL of a project's issues, its key quoted.
    static QString issuesJql(const QString &projectKey);

    QUrl issueListSource() const;
    QVariantMap issueListProperties() const;
    /// A pushed screen goes back to the one below it; the Home page's project
    /// goes back to the projects page.
    Q_INVOKABLE void back();

Q_SIGNALS:
    void inputsChanged();

private:
    ProjectScreenServices *m_services = nullptr;
    QString m_projectId;
    QString m_projectKey;
    QString m_name;
};
