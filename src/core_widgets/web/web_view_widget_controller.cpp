/*
 * Keeps the loading state and progress of an embedded web view and decides when its owner's
 * scripts run. Progress reports start the scripts at several points, and a stopped load starts
 * them again through the clock when there is one. The clock comes from the constructor or, for an
 * object made by QML, from the engine's scope once the component is complete.
 */
#include "core_widgets/web/web_view_widget_controller.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core_widgets/core_widget_services.h"

#include <QQmlEngine>

WebViewWidgetController::WebViewWidgetController(QObject *parent)
    : QObject(parent)
{
}

WebViewWidgetController::WebViewWidgetController(Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(&clock)
{
}

void WebViewWidgetController::componentComplete()
{
    // Without an engine the clock given to the constructor, or null, stays in place.
    if (QQmlEngine *engine = qmlEngine(this))
        m_clock = &scopeOf(engine).get<CoreWidgetServices>()->clock();
}

void WebViewWidgetController::viewCreated()
{
    Q_EMIT load(true);
}

void WebViewWidgetController::loadStarted()
{
    // The last progress is kept, so after a full load showsProgress stays false until a report
    // below 100 arrives.
    setState(true, m_progress);
}

void WebViewWidgetController::progressChanged(int percent)
{
    // Starts the scripts at 40, 50, 60, 70, 80 and 90; 45 starts nothing, and 100 is handled
    // below.
    if (percent >= 40 && percent <= 90 && percent % 10 == 0)
        startScripts();
    if (percent >= 100) {
        setState(false, 1.0);
        startScripts();
        return;
    }
    setState(m_loading, percent / 100.0);
}

void WebViewWidgetController::loadStopped()
{
    // Pages that build themselves after loading get the scripts once more a second later.
    if (m_clock) {
        // Loading ends inside this delayed call, unless a report of 100 has already ended it.
        m_afterStop = m_clock->schedule(1000, this, [this] {
            startScripts();
            setState(false, m_progress);
        });
    } else {
        setState(false, m_progress);
    }
}

void WebViewWidgetController::historyUpdated(const QUrl &url)
{
    if (m_handleLinks)
        Q_EMIT jiraLink(url);
}

void WebViewWidgetController::startScripts()
{
    if (!m_scripts.isEmpty())
        Q_EMIT runScripts(m_scripts);
}

void WebViewWidgetController::setState(bool loading, double progress)
{
    if (m_loading != loading || m_progress != progress) {
        m_loading = loading;
        m_progress = progress;
        Q_EMIT changed();
    }
}

void WebViewWidgetController::setScripts(const QStringList &scripts)
{
    if (m_scripts != scripts) {
        m_scripts = scripts;
        Q_EMIT changed();
    }
}

void WebViewWidgetController::setIsMobileView(bool mobile)
{
    if (m_mobile != mobile) {
        m_mobile = mobile;
        Q_EMIT changed();
    }
}

void WebViewWidgetController::setHandleJiraLinks(bool handle)
{
    if (m_handleLinks != handle) {
        m_handleLinks = handle;
        Q_EMIT changed();
    }
}
