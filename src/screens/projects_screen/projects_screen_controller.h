#pragma once

// For now the projects page shows only the site's projects, each opening its
// project screen: the recent projects, the search and the type filter are to come.

#include "core/bloc/owned_tasks.h"
#include "model/project.h"

#include <QList>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

struct ProjectsScreenServices;
template<typename T>
class Result;

/// The projects of the active account's site, loaded when the page opens and
/// on each refresh; a tapped one becomes the Home page as its project screen.
class ProjectsScreenController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// "loading", "loaded", "empty" or "failed".
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    /// Per project: "key", "title" (styled text: the name and the key in italics) and "lead".
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    /// Why the projects could not be loaded; empty unless failed.
    Q_PROPERTY(QString message READ message NOTIFY changed)
public:
    explicit ProjectsScreenController(QObject *parent = nullptr);
    /// For tests: the services given, `start` called by the test.
    explicit ProjectsScreenController(ProjectsScreenServices &services, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;
    void start();

    Q_INVOKABLE void refresh();
    /// Opens the project of a row; a row out of the list does nothing.
    Q_INVOKABLE void openProject(int row);

    QString kind() const { return m_kind; }
    QVariantList rows() const;
    QString message() const { return m_message; }
    /// A row's title: the name, then " - " and the key in italics when there is one;
    /// both escaped, so that the site's text is never read as markup.
    static QString titleOf(const model::Project &project);

Q_SIGNALS:
    void changed();

private:
    void show(const Result<QList<model::Project>> &answer);

    ProjectsScreenServices *m_services = nullptr;
    QString m_kind = QStringLiteral("loading");
    QList<model::Project> m_projects;
    QString m_message;
    OwnedTasks m_tasks;
};
