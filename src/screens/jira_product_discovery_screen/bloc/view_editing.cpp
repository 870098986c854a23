/*
 * Carries out view events: creating a view or a section, and renaming a view. A creation waits for
 * the server and then checks that its load is still current before it touches the view sets or
 * shows a toast. A rename works the other way round: the local record and the screen change first
 * and the request follows.
 */
#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_bloc.h"

#include "app/analytics/analytics_manager.h"
#include "core/navigation/toasts.h"
#include "network/extensions/graphql/graphql_request.h"
#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/jpd_view_kinds.h"

#include <boost/json.hpp>

using namespace jpd;
using model::jpd_views::ViewPtr;

void JiraProductDiscoveryBloc::logEvent(AnalyticsEventKey key)
{
    if (m_services.analytics)
        m_services.analytics->logEvent(key);
}

std::optional<QString> JiraProductDiscoveryBloc::firstViewSetId()
{
    const QList<model::jpd_views::Viewsets> *sets = viewSets();
    // The checks run from the outside in, since each makes the next dereference valid. A returned
    // id is therefore never empty.
    if (!sets || sets->isEmpty() || !sets->front().id || sets->front().id->isEmpty())
        return std::nullopt;
    return sets->front().id;
}

QCoro::Task<> JiraProductDiscoveryBloc::createNewView(CreateNewView event)
{
    // Without a view set there is nowhere to put the view: nothing goes out.
    if (event.viewSetId.isEmpty())
        co_return;
    // Taken before the await, so the check after it is about the load this event began under. An
    // answer that superseded() rejects changes nothing and shows no toast.
    const quint64 load = m_load;
    if (event.kind == JiraProductDiscoveryViewEnum::section) {
        const auto answer = co_await m_calls.createJPDViewSet(event.viewSetId);
        if (superseded(load))
            co_return;
        if (!answer || !GraphQl::mutationSucceeded(*answer, "createPolarisViewSet")) {
            m_services.toasts.show(viewNotCreatedMessage, Toasts::Kind::Error);
            co_return;
        }
        // A section's answer names only its id: the picker reads the new tree.
        add(LoadJiraProductDiscovery{projectId, projectName, true, std::nullopt});
        co_return;
    }
    const auto answer = co_await m_calls.createJPDView(jpd_view_kinds::visualizationType(event.kind), event.viewSetId);
    if (superseded(load))
        co_return;
    // Fetched only after the await, because sets looked up earlier might have been replaced while
    // the call ran.
    QList<model::jpd_views::Viewsets> *sets = viewSets();
    if (!answer || !sets || !GraphQl::mutationSucceeded(*answer, "createPolarisView")) {
        m_services.toasts.show(viewNotCreatedMessage, Toasts::Kind::Error);
        co_return;
    }
    // An exception from any set ends the loop and is reported like a refused call; the loaded
    // state is then not emitted.
    try {
        for (model::jpd_views::Viewsets &set : *sets)
            set.insertCreatedView(event.viewSetId, *answer);
    } catch (const std::exception &) {
        m_services.toasts.show(viewNotCreatedMessage, Toasts::Kind::Error);
        co_return;
    }
    emitLoaded();
}

QCoro::Task<> JiraProductDiscoveryBloc::editView(EditView event)
{
    // The trim only serves the blank test: " Plan " passes and is stored and sent with its spaces,
    // while "   " is dropped.
    const ViewPtr view = findView(event.viewId);
    if (!view || event.action != u"rename" || event.name.trimmed().isEmpty())
        co_return;
    view->name = event.name;
    if (view == currentView) {
        viewName = event.name;
        emitLoaded();
        // The current view sends whatever getGraphQLData builds around the new name. When that
        // yields nothing no request goes out, though the name has already changed locally.
        if (auto input = getGraphQLData(event.name))
            co_await updateView(std::move(*input));
        co_return;
    }
    // Another view's choices are not held here: only its name goes.
    emitLoaded();
    co_await updateView(boost::json::object{{"name", event.name.toStdString()}}, view);
}
