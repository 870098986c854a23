/*
 * Backs the page of one version: its status and date texts, and an embedded issue list chosen by
 * window size. The version comes in as JSON text, and the services come from the constructor or,
 * in QML, from the engine's scope once the component is complete. start() then follows the window
 * size. Until there are services, the status label, body source and body properties are empty.
 */
#include "screens/releases/view/release_issues_page.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "model/read_error.h"
#include "screens/issues_list_screen/issue_list_screens.h"
#include "screens/releases/releases_services.h"
#include "screens/releases/view/version_texts.h"

#include <QQmlEngine>

#include <boost/json.hpp>

ReleaseIssuesPage::ReleaseIssuesPage(QObject *parent)
    : QObject(parent)
{
}

ReleaseIssuesPage::ReleaseIssuesPage(ReleasesServices &services, QObject *parent)
    : QObject(parent)
    , m_services(&services)
{
}

void ReleaseIssuesPage::componentComplete()
{
    // Without a QML engine the page keeps the services its constructor was given; start() needs
    // them in either case.
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<ReleasesServices>().get();
    start();
}

void ReleaseIssuesPage::start()
{
    m_shownScreen = bodyScreen();
    connect(&m_services->navigator, &Navigator::windowSizeChanged, this, [this] {
        // The body is made again only when the window crosses the tablet size.
        if (bodyScreen() == m_shownScreen)
            return;
        m_shownScreen = bodyScreen();
        Q_EMIT bodyChanged();
    });
    // The body source was empty before the services came, so it has to be read again.
    Q_EMIT bodyChanged();
}

void ReleaseIssuesPage::setVersionJson(const QString &json)
{
    if (json == m_versionJson)
        return;
    m_versionJson = json;
    // With an error code, bad JSON is reported here instead of thrown; a record that cannot be
    // read throws ReadError. Both end in an empty version.
    boost::system::error_code error;
    const boost::json::value parsed = boost::json::parse(json.toStdString(), error);
    try {
        m_version = error ? model::VersionModel{} : model::VersionModel::fromJson(parsed);
    } catch (const model::ReadError &) {
        m_version = {};
    }
    Q_EMIT inputsChanged();
}

QString ReleaseIssuesPage::statusLabel() const
{
    // Only the label needs translating; the colour key and date line work without services.
    return m_services ? version_texts::statusLabel(m_version, m_services->translate) : QString();
}

QString ReleaseIssuesPage::statusColorKey() const
{
    return version_texts::statusColorKey(m_version);
}

QString ReleaseIssuesPage::dateLine() const
{
    return version_texts::dateLine(m_version);
}

QString ReleaseIssuesPage::bodyScreen() const
{
    // The && binds before the ?:, so without services the plain list is chosen.
    return m_services && m_services->navigator.isDesktopOrTablet() ? issue_list_screens::listAndDetailsScreenName
                                                                   : issue_list_screens::screenName;
}

QUrl ReleaseIssuesPage::bodySource() const
{
    return m_services ? m_services->navigator.screenSource(bodyScreen()) : QUrl();
}

QVariantMap ReleaseIssuesPage::bodyProperties() const
{
    if (!m_services)
        return {};
    // A key missing from m_project gives empty text here, not an error.
    return m_services->navigator.screenProperties(
        bodyScreen(), {{QStringLiteral("jql"), version_texts::issuesJql(m_project.value(QStringLiteral("key")).toString(),
                                                                         m_version.name)},
                       {QStringLiteral("title"), m_version.name},
                       {QStringLiteral("projectId"), m_project.value(QStringLiteral("id")).toString()},
                       {QStringLiteral("isEmbedded"), true}});
}

void ReleaseIssuesPage::back()
{
    m_services->navigator.pop();
}
