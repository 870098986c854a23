#pragma once

#include "model/version_model.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

struct ReleasesServices;

/// The page of one version's issues: its title, status strip and the issue
/// list of the version's JQL, the two panes while the window's shortest side
/// is above 600 (it follows the window), the one-pane list otherwise.
class ReleaseIssuesPage : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QVariantMap project MEMBER m_project NOTIFY inputsChanged)
    /// The version record as JSON text.
    Q_PROPERTY(QString version READ versionJson WRITE setVersionJson NOTIFY inputsChanged)
    Q_PROPERTY(QString title READ title NOTIFY inputsChanged)
    Q_PROPERTY(QString projectName READ projectName NOTIFY inputsChanged)
    Q_PROPERTY(QString statusLabel READ statusLabel NOTIFY inputsChanged)
    Q_PROPERTY(QString statusColorKey READ statusColorKey NOTIFY inputsChanged)
    Q_PROPERTY(QString dateLine READ dateLine NOTIFY inputsChanged)
    Q_PROPERTY(QUrl bodySource READ bodySource NOTIFY bodyChanged)
    Q_PROPERTY(QVariantMap bodyProperties READ bodyProperties NOTIFY bodyChanged)
public:
    explicit ReleaseIssuesPage(QObject *parent = nullptr);
    explicit ReleaseIssuesPage(ReleasesServices &services, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;
    void start();

    QString versionJson() const { return m_versionJson; }
    void setVersionJson(const QString &json);
    QString title() const { return m_version.name; }
    QString projectName() const { return m_project.value(QStringLiteral("name")).toString(); }
    QString statusLabel() const;
    QString statusColorKey() const;
    QString dateLine() const;
    QUrl bodySource() const;
    QVariantMap bodyProperties() const;
    /// The screen the body shows.
    QString bodyScreen() const;

    /// The back button.
    Q_INVOKABLE void back();

Q_SIGNALS:
    void inputsChanged();
    void bodyChanged();

private:
    ReleasesServices *m_services = nullptr;
    QVariantMap m_project;
    QString m_versionJson;
    model::VersionModel m_version;
    QString m_shownScreen;
};
